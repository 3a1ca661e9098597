/*
 * Sets QT_QPA_PLATFORM so that the application made afterwards draws on Qt's off-screen platform,
 * with a screen described in a JSON file in the temporary folder. chooseOffscreenPlatform keeps an
 * off-screen setting already in the environment and otherwise asks useOffscreenScreen for 1920 ×
 * 1200. Both must run before the application object is created, since Qt reads the variable then.
 */
#include "app/offscreen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdio>

namespace qelvan {

void chooseOffscreenPlatform() {
    // Both "offscreen" and "offscreen:" followed by options are left as they stand.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) return;
    useOffscreenScreen(1920, 1200);
}

void useOffscreenScreen(int width, int height) {
    // Written whole under a name of this process, then renamed over the shared one of this
    // size, so that programs starting side by side never read a half-written file.
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    const QString path =
        QDir::temp().filePath(QStringLiteral("qelvan-offscreen-screen-%1.json").arg(size));
    // Example: 1920 × 1200 gives qelvan-offscreen-screen-1920x1200.json in the temporary folder,
    // and process 4242 first writes "qelvan-offscreen-screen-1920x1200.json.4242".
    const QString mine =
        path + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    QFile config(mine);
    const QByteArray screen = QStringLiteral(R"({"screens": [{"name": "Qelvan", "x": 0, "y": 0,)"
                                             R"( "width": %1, "height": %2, "logicalDpi": 96,)"
                                             R"( "logicalBaseDpi": 96, "dpr": 1}]})")
                                  .arg(width)
                                  .arg(height)
                                  .toUtf8();
    // A failed open, or a write of nothing, leaves written false.
    const bool written =
        config.open(QIODevice::WriteOnly | QIODevice::Truncate) && config.write(screen) > 0;
    config.close();
    if (written && std::rename(QFile::encodeName(mine).constData(),
                               QFile::encodeName(path).constData()) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    } else {
        // When writing or renaming fails, the private file is removed and the plain off-screen
        // platform is used, with no screen file.
        QFile::remove(mine);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace qelvan
