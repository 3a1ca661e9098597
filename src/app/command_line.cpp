// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/project_keeper.h"
#include "app/translations.h"
#include "common/core/window_names.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "flow/core/section_file.h"
#include "flow/natural_section_window.h"
#include "qelvan_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

namespace qelvan {

namespace {

// Qt's own options for a program with windows (-platform xcb, -style fusion, -reverse, …):
// the QApplication made after the reading takes them, so they are no usage error here.
const char* const qtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "display",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "name",
                                          "visual",
                                          "qmljsdebugger"};
// Qt flags that take no value; like the ones above, they are registered hidden so that the parser
// accepts them instead of failing.
const char* const qtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Flushes at once so that text written to standard output and standard error comes out in the
// order it was put.
void put(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
    std::fflush(to);
}

// The 2 is used directly as the exit status, the one the help text gives for a usage error.
int usageError(const QString& what) {
    put(stderr, QStringLiteral("qelvan: ") + what +
                    QStringLiteral("\n用法：qelvan [选项] [文件]\n") +
                    QStringLiteral("“qelvan --help”列出全部选项。\n"));
    return 2;
}

// The bytes of the script's name as given (the last --script counts, as for the parser), so
// that a name that is not UTF-8 still names its file.
QByteArray scriptBytes(int argc, char** argv) {
    QByteArray bytes;
    // Scanning stops at "--", where the parser's options also end. For example, "--script a.qs
    // --script=b.qs" yields b.qs, with mid(9) and mid(8) cutting off "--script=" and "-script=". A
    // trailing --script with nothing after it leaves the earlier value.
    for (int k = 1; k < argc; ++k) {
        const QByteArray arg(argv[k]);
        if (arg == "--") break;
        if ((arg == "--script" || arg == "-script") && k + 1 < argc)
            bytes = argv[++k];
        else if (arg.startsWith("--script="))
            bytes = arg.mid(9);
        else if (arg.startsWith("-script="))
            bytes = arg.mid(8);
    }
    return bytes;
}

// What --help prints: the options, laid out by the width a terminal gives each character (a
// Chinese character takes two columns).
QString helpText() {
    // Written out by hand rather than taken from the parser, so that the columns line up for
    // double-width characters and the batch commands can be listed.
    return QStringLiteral(
        "用法：qelvan [选项] [文件]\n"
        "Qelvan " QELVAN_VERSION "：河道内建设项目防洪评价水力计算程序组"
        "（壅水、冲刷、浪高、均匀流、堰闸流量）。\n"
        "\n"
        "选项：\n"
        "  -h, --help             显示本帮助并退出。\n"
        "  -v, --version          显示版本并退出。\n"
        "  --script 脚本文件      脚本方式：不显示窗口，逐行执行脚本文件中的操作，\n"
        "                         并打印窗口显示的内容（“-”读标准输入）。\n"
        "\n"
        "批量计算（不需要显示器）：\n"
        "  qelvan batch 计算名 输入.csv [-o 输出.csv|输出.xlsx] [-j 线程数]\n"
        "                         按工况表逐行计算；输出各输入、结果、中间值和说明\n"
        "  qelvan batch --list    列出各计算的英文名和中文名称\n"
        "  qelvan batch --template 计算名\n"
        "                         打印该计算的输入文件表头行\n"
        "\n"
        "参数：\n"
        "  文件                   要打开的工程文件（.qelvan），或断面数据文件\n"
        "                         （在“天然断面 均匀流”窗口中打开）。\n"
        "\n"
        "例如：\n"
        "  qelvan 大桥.qelvan     打开工程\n"
        "  qelvan 断面.txt        在天然断面均匀流窗口中打开断面数据文件\n"
        "  qelvan --script 记录.qs\n"
        "                         按脚本计算，不显示窗口\n"
        "\n"
        "退出状态：0 正常；1 批量计算中有算不出的工况；2 用法错误或脚本错误。\n"
        "在程序中按 F1 打开当前窗口的使用手册；另见 man qelvan。\n");
}

} // namespace

CommandLine readCommandLine(int argc, char** argv) {
    // A core application only: it needs no display, and the QApplication made afterwards
    // still gets every argument (Qt's own included).
    // (It is given a copy of the arguments: Qt takes its own out of the list it is given.)
    int count = argc;
    // The +1 also copies argv[argc], the null pointer that ends the list, so that the copy is
    // terminated as argv is.
    std::vector<char*> arguments(argv, argv + argc + 1);
    // count is a copy too, because the application may lower it as it takes arguments out.
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("Qelvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QELVAN_VERSION));
    installChineseTranslations(core); // the parser's own words in Chinese

    QCommandLineParser parser;
    // Makes "-script x" and "-platform xcb" read as long options, which is how Qt spells its own
    // options; scriptBytes accepts "-script" for the same reason.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("显示本帮助并退出。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("显示版本并退出。"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("脚本方式：不显示窗口，逐行执行脚本文件中的操作并打印窗口显示的内容"
                       "（“-”读标准输入）。"),
        QStringLiteral("脚本文件"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(script);
    for (const char* name : qtOptionsWithValue) {
        // The value name makes "-platform xcb" take "xcb" as its value, so it is not left over as
        // a file to open.
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : qtOptionsAlone) {
        QCommandLineOption qt(QString::fromLatin1(name), QString());
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    parser.addPositionalArgument(
        QStringLiteral("文件"),
        QStringLiteral("要打开的工程文件（.qelvan）或断面数据文件（在天然断面均匀流窗口中打开）。"),
        QStringLiteral("[文件]"));

    CommandLine line;
    // parse() rather than process(): the error is reported by usageError with exit status 2, and
    // the program does not exit from inside the parser.
    if (!parser.parse(QCoreApplication::arguments())) {
        line.exitStatus = usageError(parser.errorText());
        return line;
    }
    // Help is checked first, so "--help --version" prints only the help.
    if (parser.isSet(help)) {
        put(stdout, helpText());
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        put(stdout, QStringLiteral("Qelvan " QELVAN_VERSION "\n"));
        line.exitStatus = 0;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.exitStatus = usageError(QStringLiteral("只能给出一个要打开的文件。"));
        return line;
    }
    // The script name is read from the raw arguments and not from parser.value, so that a name
    // that is not UTF-8 keeps its bytes.
    if (parser.isSet(script)) {
        if (!files.isEmpty()) {
            line.exitStatus =
                usageError(QStringLiteral("脚本方式（--script）不打开文件：") + files.front());
            return line;
        }
        line.script = scriptBytes(argc, argv);
        // "--script=" with nothing after it gives empty bytes and ends up here.
        if (line.script->isEmpty()) {
            line.exitStatus = usageError(QStringLiteral("--script 缺少脚本文件。"));
            return line;
        }
    }
    // No exitStatus set means the program goes on, with or without a file.
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

// Example: a file starting with EF BB BF, two spaces, a newline and then "{" gives at = 3, skips
// to the brace and is taken for a project. Only the first 4096 bytes are looked at, so a brace
// after more blanks than that counts as a section.
GivenFile kindOfGivenFile(const QString& path) {
    if (path.endsWith(QStringLiteral(".qelvan"), Qt::CaseInsensitive)) return GivenFile::Project;
    QFile file(path);
    // An unreadable file is taken for a section, so the section reader below reports why it failed
    // in its message box.
    if (!file.open(QIODevice::ReadOnly)) return GivenFile::Section;
    const QByteArray start = file.read(4096);
    qsizetype at = start.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < start.size() &&
           (start[at] == ' ' || start[at] == '\t' || start[at] == '\r' || start[at] == '\n'))
        ++at;
    return at < start.size() && start[at] == '{' ? GivenFile::Project : GivenFile::Section;
}

void openGivenFile(Windows& windows, ProjectKeeper& project, const QString& path) {
    if (kindOfGivenFile(path) == GivenFile::Project) {
        project.open(path);
        return;
    }
    // The absolute path is encoded by QFile::encodeName into the local file-name bytes that the
    // std::string reader expects, and the same path is passed on to the window.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const section::SectionRead read =
        section::readSectionFile(QFile::encodeName(absolute).toStdString(), false);
    // read.error becomes the box's detail text, and the box is parented to the main menu, which is
    // left as it is.
    if (!read.section) {
        windows.ui().message(windows.find(QString::fromUtf8(names::mainMenu)),
                             QStringLiteral("错误"),
                             QStringLiteral("无法打开断面数据文件：") + path, MessageIcon::Critical,
                             QString::fromStdString(read.error));
        return;
    }
    QWidget* menu = windows.find(QString::fromUtf8(names::mainMenu));
    // Switching from the menu makes the window if it does not exist yet, so the find below can
    // return it; the cast skips the call when the window is not a NaturalSectionWindow.
    windows.switchTo(menu, QString::fromUtf8(names::naturalSection));
    if (auto* natural = qobject_cast<NaturalSectionWindow*>(
            windows.find(QString::fromUtf8(names::naturalSection))))
        natural->openSectionFile(absolute);
}

} // namespace qelvan
