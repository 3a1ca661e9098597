#include "app/main_menu.h"

#include "common/interaction.h"
#include "common/windows.h"
#include "ui_main_menu.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace qelvan {

MainMenu::MainMenu(Windows& windows)
    : Window(windows, Closing::EndsProgram), form_(std::make_unique<Ui::MainMenu>()) {
    form_->setupUi(this);
    finishLayout();

    const std::pair<QPushButton*, const char*> calculators[] = {
        {form_->Command1, "Form2"}, {form_->Command4, "Form5"}, {form_->Command2, "Form3"},
        {form_->Command8, "Tcjyl"}, {form_->Command6, "jyl"},   {form_->Command3, "Form4"},
        {form_->Cand1__0, "浪高"},  {form_->Command7, "ylzhF"}, {form_->Command5, "Form20"},
    };
    for (const auto& [button, target] : calculators) {
        const QString name = QString::fromUtf8(target);
        connect(button, &QPushButton::clicked, this, [this, name] { backTo(name); });
    }
    connect(form_->Cand2, &QPushButton::clicked, this, &MainMenu::quit);
    connect(form_->munh, &QAction::triggered, this, &MainMenu::openHelp);
    connect(form_->muna, &QAction::triggered, this,
            [this] { this->windows().show(QStringLiteral("frmAbout")); });
}

MainMenu::~MainMenu() = default;

void MainMenu::paintEvent(QPaintEvent* e) {
    // The landscape fills the client area below the menu bar.
    QPainter painter(this);
    static QSvgRenderer background(QStringLiteral(":/assets/menu_background.svg"));
    background.render(&painter, QRectF(form_->client->geometry()));
    Window::paintEvent(e);
}

void MainMenu::openHelp() {
    // The help document beside the program; when it is missing nothing happens.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/help.html");
    if (QFileInfo::exists(path)) ui().shellOpen(path);
}

} // namespace qelvan
