#include "cases/cases_offer.h"

#include "cases/case_book.h"
#include "cases/cases_window.h"
#include "cases/core/case_columns.h"
#include "common/bindings.h"
#include "common/sheet_offer.h"
#include "common/window.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace qelvan {

namespace {

// Placed when the window is first shown, after the buttons placed then (计算书…), so that
// those keep their places.
class PlaceAfterShow : public QObject {
  public:
    PlaceAfterShow(QPushButton* button, QAbstractButton* anchor)
        : QObject(button), button_(button), anchor_(anchor) {
        button->window()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == button_->window()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                placeNear(button_, anchor_);
                deleteLater();
            });
        }
        return false;
    }

  private:
    QPushButton* button_;
    QAbstractButton* anchor_;
};

} // namespace

QString casesWindowName(const Bindings& bindings, int group) {
    return QString::fromUtf8(bindings.calculator().name.data(),
                             qsizetype(bindings.calculator().name.size())) +
           QStringLiteral("Cases") + QString::number(group);
}

void offerCases(Window& window, Bindings& bindings, int group, QAbstractButton* compute,
                std::vector<const Method*> methods, std::function<const Method*()> chosen) {
    std::erase_if(methods, [](const Method* m) { return !cases::offersCases(*m); });
    if (methods.empty()) return;
    auto* book = window.findChild<CaseBook*>();
    if (!book) book = new CaseBook(&window, bindings.calculator());
    const QString name = casesWindowName(bindings, group);
    Windows& windows = window.windows();
    CasesWindow::Group g{methods, std::move(chosen),
                         [&bindings](const Method& m) {
                             const project::WindowInputs in = bindings.inputs();
                             const auto it = in.texts.find(std::string(m.name));
                             return it == in.texts.end() ? std::map<std::string, std::string>()
                                                         : it->second;
                         },
                         &window};
    if (!windows.has(name))
        windows.add(name, [book, g](Windows& w) { return new CasesWindow(w, *book, g); });

    auto* button = new QPushButton(QStringLiteral("多工况…"), compute->parentWidget());
    button->setObjectName(compute->objectName() + QStringLiteral("Cases"));
    button->setFont(compute->font());
    button->setToolTip(QStringLiteral("用一张工况表按本组的计算方法计算多个工况"));
    button->setGeometry(compute->geometry().translated(0, compute->height() + 4));
    button->setVisible(compute->isVisibleTo(compute->parentWidget()));
    new PlaceAfterShow(button, compute);
    QObject::connect(button, &QPushButton::clicked, &window,
                     [&windows, name] { static_cast<CasesWindow*>(windows.get(name))->open(); });
}

} // namespace qelvan
