// The reference-table viewers in script mode, before the calculators that open them.
//
//   viewers_smoke SCRIPT.qs     runs a golden script and compares its output with
//                               SCRIPT.out, its exit status with SCRIPT.rc (0 when missing)
//                               and its "script line" messages with SCRIPT.err. A stand-in
//                               calculator `Opener` is shown first; its buttons open the
//                               tables as the scour and wave windows do
//                               (`click Opener.tableG` shows 表G, page 1).
//   viewers_smoke --pages [DIR] draws every page at its size, checks that its content fits
//                               and that the window has its client size, and writes
//                               DIR/WINDOW.png when DIR is given.
#include "app/catalogue.h"
#include "app/fonts.h"
#include "app/offscreen.h"
#include "app/script_interaction.h"
#include "app/script_runner.h"
#include "common/window.h"
#include "common/windows.h"
#include "tables/core/reference_pages.h"
#include "tables/reference_page_window.h"
#include "tables/reference_tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace qelvan;

namespace {

// Stands in for the calculators: a window whose closing ends the program, with one button
// per table, as "Vh1值选取", "B1、Kξ值选取", "μ值选取" and "取值" will be.
class Opener : public Window {
  public:
    explicit Opener(Windows& windows) : Window(windows, Closing::EndsProgram) {
        const std::pair<const char*, ReferenceTable> buttons[] = {
            {"tableF", ReferenceTable::RailwayNonScourVelocity},
            {"tableG", ReferenceTable::RailwayPierShape},
            {"table7311", ReferenceTable::PierContraction},
            {"table7313", ReferenceTable::HighwayNonScourVelocity},
            {"tableB", ReferenceTable::HighwayPierShape},
            {"tableKA", ReferenceTable::SlopeRoughness},
        };
        int top = 8;
        for (const auto& [name, table] : buttons) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            b->setGeometry(8, top, 100, 24);
            top += 28;
            connect(b, &QPushButton::clicked, this,
                    [this, table] { showReferenceTable(this->windows(), table); });
        }
        resize(116, top);
        finishLayout();
    }
};

QString readText(const QString& path, bool& ok) {
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    return ok ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray readAll(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(n));
    std::fclose(file);
    return bytes;
}

int runScript(const QString& path) {
    bool ok = false;
    const QString script = readText(path, ok);
    if (!ok) return std::fprintf(stderr, "cannot read %s\n", qPrintable(path)), 2;
    QString expectedPath = path;
    expectedPath.replace(QRegularExpression(QStringLiteral("\\.qs$")), QStringLiteral(".out"));
    const QString expected = readText(expectedPath, ok);
    if (!ok) return std::fprintf(stderr, "cannot read %s\n", qPrintable(expectedPath)), 2;

    const QString base = expectedPath.chopped(4);
    const QString expectedStatus = readText(base + QStringLiteral(".rc"), ok).trimmed();
    const int wantStatus = ok ? expectedStatus.toInt() : 0;
    const QString expectedErrors = readText(base + QStringLiteral(".err"), ok);
    const bool checkErrors = ok;

    // Standard error goes to a file while the script runs, for its "script line" messages.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fflush(stderr);
    const int savedStderr = dup(2);
    dup2(fileno(err), 2);
    int status = 0;
    {
        ScriptInteraction io(out);
        Windows windows(io);
        addAllWindows(windows);
        windows.add(QStringLiteral("Opener"), [](Windows& w) { return new Opener(w); });
        windows.show(QStringLiteral("Opener"));
        status = ScriptRunner(windows, io).run(script.split(QLatin1Char('\n')));
    }
    std::fflush(stderr);
    dup2(savedStderr, 2);
    close(savedStderr);
    const QString printed = QString::fromUtf8(readAll(out));
    QString errors;
    for (const QString& line : QString::fromUtf8(readAll(err)).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("script line"))) errors += line + '\n';

    int failures = 0;
    if (status != wantStatus) {
        std::fprintf(stderr, "exit status %d, expected %d\n", status, wantStatus);
        ++failures;
    }
    if (printed != expected) {
        std::fprintf(stderr, "output differs from %s\n--- expected\n%s--- printed\n%s",
                     qPrintable(expectedPath), qPrintable(expected), qPrintable(printed));
        ++failures;
    }
    if (checkErrors ? errors != expectedErrors : !errors.isEmpty()) {
        std::fprintf(stderr, "script errors differ\n--- expected\n%s--- written\n%s",
                     qPrintable(expectedErrors), qPrintable(errors));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int drawPages(const QString& folder) {
    int failures = 0;
    const auto fail = [&](const tables::Page& page, const char* what) {
        std::fprintf(stderr, "%s: %s\n", page.window.c_str(), what);
        ++failures;
    };
    ScriptInteraction io(stdout);
    Windows windows(io);
    addAllWindows(windows);
    for (const tables::Page& page : tables::referencePages()) {
        const QString name = QString::fromStdString(page.window);
        QWidget* w = windows.show(name);
        if (!w) {
            fail(page, "not in the catalogue");
            continue;
        }
        if (w->size() != QSize(tables::clientWidth(page), tables::clientHeight(page)))
            fail(page, "client area differs from the layout");
        const QSize drawn(tables::drawnWidth(page), tables::drawnHeight(page));
        const QSize content = referencePageContentSize(page);
        if (content.width() > drawn.width() || content.height() > drawn.height())
            fail(page, qPrintable(QStringLiteral("content %1x%2 does not fit %3x%4")
                                      .arg(content.width())
                                      .arg(content.height())
                                      .arg(drawn.width())
                                      .arg(drawn.height())));
        if (page.window != "KA") {
            auto* picture = w->findChild<QLabel*>(page.window == "Form7" ? "Image1" : "Picture1");
            if (!picture || picture->size() != drawn || picture->pixmap().isNull())
                fail(page, "page picture missing or of another size");
        }
        const QPixmap shot = w->grab();
        if (shot.isNull() || shot.size() != w->size()) fail(page, "grab failed");
        if (!folder.isEmpty() && !shot.save(QDir(folder).filePath(name + ".png"), "PNG"))
            fail(page, "cannot write the picture");
        w->hide();
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    chooseOffscreenPlatform();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    installFontFallbacks();
    if (argc >= 2 && std::strcmp(argv[1], "--pages") == 0)
        return drawPages(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (argc == 2) return runScript(QString::fromLocal8Bit(argv[1]));
    std::fprintf(stderr, "usage: viewers_smoke SCRIPT.qs | --pages [DIR]\n");
    return 2;
}
