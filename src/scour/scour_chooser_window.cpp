#include "scour/scour_chooser_window.h"

#include "ui_scour_chooser_window.h"

namespace qelvan {

ScourChooserWindow::ScourChooserWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram), form_(std::make_unique<Ui::ScourChooserWindow>()) {
    form_->setupUi(this);
    finishLayout();
    setBackground(192, 255, 192);

    const std::pair<QPushButton*, const char*> scourWindows[] = {
        {form_->Command1, "Form6"},  // railway code
        {form_->Command4, "Form12"}, // highway code
        {form_->Command5, "Form19"}, // levee code
        {form_->Command2, "Form1"},  // 返回: the main menu
    };
    for (const auto& [button, target] : scourWindows) {
        const QString name = QString::fromUtf8(target);
        connect(button, &QPushButton::clicked, this, [this, name] { backTo(name); });
    }
    connect(form_->Command3, &QPushButton::clicked, this, &ScourChooserWindow::quit);
}

ScourChooserWindow::~ScourChooserWindow() = default;

} // namespace qelvan
