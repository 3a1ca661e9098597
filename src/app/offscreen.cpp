#include "app/offscreen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdio>

namespace qelvan {

void chooseOffscreenPlatform() {
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) return;
    // Written whole under a name of this process, then renamed over the shared one, so that
    // programs starting side by side never read a half-written file.
    const QString path = QDir::temp().filePath(QStringLiteral("qelvan-offscreen-screen.json"));
    const QString mine =
        path + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    QFile config(mine);
    const bool written =
        config.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        config.write(R"({"screens": [{"name": "Qelvan", "x": 0, "y": 0, "width": 1920,)"
                     R"( "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0;
    config.close();
    if (written && std::rename(QFile::encodeName(mine).constData(),
                               QFile::encodeName(path).constData()) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    } else {
        QFile::remove(mine);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace qelvan
