// Qelvan: hydraulic calculators for the flood-impact assessment of works in river channels.
#include "app/catalogue.h"
#include "app/fonts.h"
#include "app/offscreen.h"
#include "app/script_interaction.h"
#include "app/script_runner.h"
#include "app/translations.h"
#include "common/core/window_names.h"
#include "common/interaction.h"
#include "common/windows.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The text of a script file, or of standard input for "-", as UTF-8: a byte sequence that
// is not UTF-8 stands as U+FFFD.
bool readScript(const char* path, std::string& text) {
    QFile file;
    const bool ok = std::strcmp(path, "-") == 0 ? file.open(stdin, QIODevice::ReadOnly)
                                                : (file.setFileName(QString::fromLocal8Bit(path)),
                                                   file.open(QIODevice::ReadOnly));
    if (!ok) return false;
    text = QString::fromUtf8(file.readAll()).toStdString();
    return true;
}

// Script mode runs where no desktop session may have made a runtime folder; Qt wants one,
// private to the user, and warns without it. This one is removed when the program ends.
class RuntimeFolder {
  public:
    RuntimeFolder() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given) return;
        char pattern[] = "/tmp/qelvan-runtime-XXXXXX";
        if (::mkdtemp(pattern)) {
            path_ = pattern;
            ::setenv("XDG_RUNTIME_DIR", pattern, 1);
        }
    }
    ~RuntimeFolder() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) then fails with EFBIG like one on a full
    // disk, and the file is left as it was, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const char* script = nullptr;
    std::optional<RuntimeFolder> runtime;
    if (argc >= 3 && std::strcmp(argv[1], "--script") == 0) {
        script = argv[2];
        // Nothing is drawn on a screen in script mode.
        qelvan::chooseOffscreenPlatform();
        runtime.emplace();
    }
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(assets);
    app.setQuitOnLastWindowClosed(false);
    qelvan::installFontFallbacks();
    qelvan::installChineseTranslations(app);

    if (script) {
        std::string text;
        if (!readScript(script, text)) {
            std::fprintf(stderr, "cannot read script %s\n", script);
            return 2;
        }
        qelvan::ScriptInteraction io(stdout);
        qelvan::Windows windows(io);
        qelvan::addAllWindows(windows);
        windows.show(qelvan::names::mainMenu);
        return qelvan::ScriptRunner(windows, io).run(text);
    }

    qelvan::DesktopInteraction io;
    qelvan::Windows windows(io);
    qelvan::addAllWindows(windows);
    QObject::connect(&windows, &qelvan::Windows::programEnded, &app, &QApplication::quit);
    windows.show(qelvan::names::mainMenu);
    return app.exec();
}
