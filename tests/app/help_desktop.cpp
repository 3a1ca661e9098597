// SPDX-License-Identifier: GPL-3.0-or-later
// 帮助 on a real desktop platform (X11, under Xvfb) whose opener of documents fails: the
// manual still shows, in the program's own window, without asking the desktop; only
// 在浏览器中打开 hands it to the desktop (xdg-open, a stand-in that fails), and the manual
// stays. Run by help_desktop.sh, which puts the stand-in first on PATH.
//   help_desktop CALLS   (CALLS: the file the stand-in xdg-open writes its arguments to)
#include "app/catalogue.h"
#include "app/manual_window.h"
#include "common/core/window_names.h"
#include "common/interaction.h"
#include "common/windows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "help_desktop: %s\n", what);
    ++failures;
}

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_desktop CALLS\n");
        return 2;
    }
    const QString calls = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "help_desktop: needs the X11 platform, has %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 77;
    }
    // A message box waiting for a person would hang the test.
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "help_desktop: timed out (a dialog waiting?)\n");
        std::_Exit(1);
    });
    qelvan::DesktopInteraction io;
    qelvan::Windows windows(io);
    qelvan::addAllWindows(windows);
    QWidget* menu = windows.show(qelvan::names::mainMenu);
    settle(200);
    menu->findChild<QAction*>(QStringLiteral("munh"))->trigger();
    settle(500);
    auto* manual = qobject_cast<qelvan::ManualWindow*>(windows.find(qelvan::names::manual));
    check(manual != nullptr && manual->isVisible(), "帮助 showed no manual");
    if (!manual) return 1;
    check(manual->findChild<QTextBrowser*>()->toPlainText().contains(
              QStringLiteral("Qelvan 使用手册")),
          "the manual's window is empty");
    check(!QFile::exists(calls), "帮助 asked the desktop to open the manual");

    manual->findChild<QPushButton*>(QStringLiteral("cmdBrowser"))->click();
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(calls) && waited.elapsed() < 20000)
        settle(100);
    settle(300);
    QFile called(calls);
    check(called.open(QIODevice::ReadOnly), "在浏览器中打开 did not reach xdg-open");
    const QByteArray arguments = called.readAll();
    check(arguments.contains("help.html"), "xdg-open was not given the manual");
    check(manual->isVisible(), "the manual closed when the desktop failed to open it");
    return failures == 0 ? 0 : 1;
}
