// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include "common/interaction.h"
#include "qelvan_version.h"
#include "ui_about_box.h"

#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace qelvan {

AboutBox::AboutBox(Windows& windows) : FormWindow(windows, Closing::ClosesSelf) {
    // The version of this build (project(VERSION) in CMakeLists.txt), as the form wrote it.
    form_->lblVersion->setText(QStringLiteral(QELVAN_VERSION) + QStringLiteral("版"));

    // The icon is drawn at the screen's pixel density so that it stays crisp.
    const qreal ratio = devicePixelRatioF();
    QPixmap icon(form_->picIcon->size() * ratio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    QSvgRenderer(QStringLiteral(":/assets/about_icon.svg")).render(&painter);
    painter.end();
    icon.setDevicePixelRatio(ratio);
    form_->picIcon->setPixmap(icon);

    connect(form_->cmdOK, &QPushButton::clicked, this, &AboutBox::close);
    connect(form_->cmdSysInfo, &QPushButton::clicked, this, &AboutBox::startSysInfo);
}

QString findSystemInformationProgram() {
    for (const char* name : {"kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

void AboutBox::startSysInfo() {
    // The box stays open whether the program starts or not.
    const QString program = findSystemInformationProgram();
    if (!program.isEmpty() && ui().startProgram(program)) return;
    ui().message(this, QStringLiteral("Qelvan"),
                 QStringLiteral("System Information Is Unavailable At This Time"),
                 MessageIcon::None);
}

} // namespace qelvan
