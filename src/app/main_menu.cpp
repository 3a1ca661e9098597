// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include "app/manual_window.h"
#include "common/core/window_names.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "ui_main_menu.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace qelvan {

MainMenu::MainMenu(Windows& windows) : FormWindow(windows, Closing::EndsProgram) {
    // The buttons that open the calculators are wired by the catalogue, whose rows name
    // them.
    connect(form_->Cand2, &QPushButton::clicked, this, &MainMenu::quit);
    connect(form_->munh, &QAction::triggered, this, &MainMenu::openHelp);
    connect(form_->muna, &QAction::triggered, this, [this] { this->windows().show(names::about); });
}

void MainMenu::paintEvent(QPaintEvent* e) {
    // The landscape fills the client area below the menu bar.
    QPainter painter(this);
    static QSvgRenderer background(QStringLiteral(":/assets/menu_background.svg"));
    background.render(&painter, QRectF(form_->client->geometry()));
    Window::paintEvent(e);
}

void MainMenu::openHelp() {
    // The manual in a window of the program, at its top: no browser is needed. When the
    // manual is missing nothing happens.
    if (ManualWindow::manualPath().isEmpty()) return;
    if (auto* manual = qobject_cast<ManualWindow*>(windows().get(QString::fromUtf8(names::manual))))
        manual->showAt(QString());
}

} // namespace qelvan
