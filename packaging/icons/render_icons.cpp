// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the PNG icons of the package at build time: render_icons SVG FOLDER writes
// FOLDER/NxN/apps/qelvan.png for each size of the icon theme, from the SVG icon, with the
// same code that draws the windows' icon (src/app/program_icon.cpp), in memory: no
// display and no application object are needed.
#include "app/program_icon.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icons SVG FOLDER\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (int size : qelvan::iconSizes()) {
        const QString name = QStringLiteral("%1x%1/apps").arg(size);
        const QImage image = qelvan::renderIcon(svg, size);
        if (image.isNull() || !folder.mkpath(name) ||
            !image.save(folder.filePath(name + QStringLiteral("/qelvan.png")), "PNG")) {
            std::fprintf(stderr, "render_icons: cannot draw %s at %d pixels into %s\n", argv[1],
                         size, argv[2]);
            return 1;
        }
    }
    return 0;
}
