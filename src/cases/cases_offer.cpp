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
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <optional>

namespace qelvan {

namespace {

// A table drawn small, for a button with no room for its words.
QIcon tableIcon(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    const int m = size / 6, w = size - 2 * m;
    painter.fillRect(m, m, w, w / 3, QColor(150, 190, 230));
    painter.drawRect(m, m, w - 1, w - 1);
    for (int k = 1; k < 3; ++k) {
        painter.drawLine(m, m + k * w / 3, m + w - 1, m + k * w / 3);
        painter.drawLine(m + k * w / 3, m, m + k * w / 3, m + w - 1);
    }
    return QIcon(p);
}

// Whether the button may stand at `r` of `parent`: free there, and inside the window as it
// is shown (a form may be larger than its window).
bool fits(QWidget* parent, const QRect& r, const QWidget* button) {
    QWidget* window = parent->window();
    const QRect shown(parent->mapTo(window, r.topLeft()), r.size());
    return isFreePlace(parent, r, button) && window->rect().contains(shown);
}

void makeSmall(QPushButton* button, int side) {
    button->setText(QString());
    button->setIcon(tableIcon(side - 8));
    button->setIconSize(QSize(side - 8, side - 8));
}

// Stands the button beside its 计算 where it fits with its words: below, right, left or
// above, one place away, then two, then three; else square with the table's picture beside
// it, as large as the room lets it be (at least 20 pixels); else square at the free place
// nearest to it.
void place(QPushButton* button, QAbstractButton* anchor) {
    QWidget* parent = anchor->parentWidget();
    const QRect a = anchor->geometry();
    const int gap = 4;
    for (int step = 1; step <= 3; ++step)
        for (const QPoint by : {QPoint(0, a.height() + gap), QPoint(a.width() + gap, 0),
                                QPoint(-a.width() - gap, 0), QPoint(0, -a.height() - gap)})
            if (fits(parent, a.translated(by * step), button))
                return button->setGeometry(a.translated(by * step));
    for (int side = a.height(); side >= 20; --side)
        for (const QRect r : {QRect(a.right() + 1 + gap, a.top(), side, side),
                              QRect(a.left() - gap - side, a.top(), side, side),
                              QRect(a.left(), a.bottom() + 1 + gap / 2, side, side),
                              QRect(a.left(), a.top() - gap / 2 - side, side, side)}) {
            if (!fits(parent, r, button)) continue;
            makeSmall(button, side);
            return button->setGeometry(r);
        }
    const int side = std::max(20, std::min(a.height(), 28));
    std::optional<QRect> nearest;
    long best = 0;
    for (int y = 0; y + side <= parent->height(); y += 2)
        for (int x = 0; x + side <= parent->width(); x += 2) {
            const QRect r(x, y, side, side);
            const QPoint d = r.center() - a.center();
            const long distance = long(d.x()) * d.x() + long(d.y()) * d.y();
            if ((!nearest || distance < best) && fits(parent, r, button)) {
                nearest = r;
                best = distance;
            }
        }
    if (!nearest) return placeNear(button, anchor);
    makeSmall(button, side);
    button->setGeometry(*nearest);
}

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
    button->setToolTip(QStringLiteral("多工况：用一张工况表按本组的计算方法计算多个工况"));
    button->setGeometry(compute->geometry().translated(0, compute->height() + 4));
    button->setVisible(compute->isVisibleTo(compute->parentWidget()));
    // after 计算书…, which keeps its place
    placeWhenShown(button->window(), 1, [button, compute] { place(button, compute); });
    QObject::connect(button, &QPushButton::clicked, &window,
                     [&windows, name] { static_cast<CasesWindow*>(windows.get(name))->open(); });
}

} // namespace qelvan
