// SPDX-License-Identifier: GPL-3.0-or-later
// Qelvan: hydraulic calculators for the flood-impact assessment of works in river channels.
#include "app/batch_command.h"
#include "app/catalogue.h"
#include "app/command_line.h"
#include "app/fonts.h"
#include "app/manual_window.h"
#include "app/offscreen.h"
#include "app/program_icon.h"
#include "app/project_keeper.h"
#include "app/script_interaction.h"
#include "app/script_runner.h"
#include "app/translations.h"
#include "common/core/window_names.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "qelvan_version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The script file, or standard input for "-"; read as a stream.
std::FILE* openScript(const char* path) {
    if (std::strcmp(path, "-") == 0) return stdin;
    return std::fopen(path, "rb");
}

// Script mode runs where no desktop session may have made a runtime folder; Qt wants one,
// private to the user, and warns without it. One folder per user in the temporary folder,
// made once and used again by every later run, so that a run that ends abnormally leaves
// nothing new behind. A path that is not such a folder (another owner, a link, open to
// others) is not used: Qt then goes without.
void useRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given) return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string path =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/qelvan-runtime-" + std::to_string(::getuid());
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return;
    ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "batch") == 0) return qelvan::runBatch(argc, argv);
    // A write past the file-size limit (ulimit -f) then fails with EFBIG like one on a full
    // disk, and the file is left as it was, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // --help, --version and usage errors are answered here, before any window: they need no
    // display.
    const qelvan::CommandLine line = qelvan::readCommandLine(argc, argv);
    if (line.exitStatus) return *line.exitStatus;
    const char* script = nullptr;
    if (line.script) {
        script = line.script->constData();
        // Nothing is drawn on a screen in script mode.
        qelvan::chooseOffscreenPlatform();
        useRuntimeFolder();
    }
    QApplication app(argc, argv);
    // Where the settings kept across runs live (~/.config/Qelvan).
    QCoreApplication::setOrganizationName(QStringLiteral("Qelvan"));
    QCoreApplication::setApplicationName(QStringLiteral("Qelvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QELVAN_VERSION));
    // The desktop entry (qelvan.desktop) that names the program's windows on a desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("qelvan"));
    Q_INIT_RESOURCE(assets);
    QApplication::setWindowIcon(qelvan::programIcon());
    app.setQuitOnLastWindowClosed(false);
    qelvan::installFontFallbacks();
    qelvan::installChineseTranslations(app);
    qelvan::installChineseFileDialogs(app);

    if (script) {
        std::FILE* in = openScript(script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", script);
            return 2;
        }
        qelvan::ScriptInteraction io(stdout);
        qelvan::Windows windows(io);
        qelvan::addAllWindows(windows);
        // Script mode keeps no recovery copy and remembers nothing between runs: what it
        // prints follows from the script alone.
        qelvan::ProjectKeeper project(windows, QString(), false);
        windows.show(qelvan::names::mainMenu);
        qelvan::script::LineReader lines(in);
        return qelvan::ScriptRunner(windows, io, &project).run(lines);
    }

    // The first open dialog starts among the sample sections beside the manual.
    const QString manual = qelvan::ManualWindow::manualPath();
    qelvan::DesktopInteraction io(
        manual.isEmpty() ? QString() : QFileInfo(manual).dir().filePath(QStringLiteral("samples")));
    qelvan::Windows windows(io);
    qelvan::addAllWindows(windows);
    qelvan::ProjectKeeper project(
        windows, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), true);
    QObject::connect(&windows, &qelvan::Windows::programEnded, &app, &QApplication::quit);
    windows.show(qelvan::names::mainMenu);
    // `qelvan FILE` opens a project or a section file; otherwise a run that did not end
    // normally offers what it had typed.
    if (!line.file.isEmpty())
        qelvan::openGivenFile(windows, project, line.file);
    else
        project.offerRecovery();
    return app.exec();
}
