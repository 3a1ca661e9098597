// The bridge-scour windows as laid out from their frame declarations, checked as a user
// would look at them: the client area, no control overlapping another or leaving its
// frame, every caption fitting its control, the tab order frame by frame, and the hint of
// every text box, including the read-only result boxes that a script cannot hover.
//
//   scour_layout WINDOW [PNG]   checks WINDOW (Form12, Form6); writes a picture twice the size
//                               to PNG when given, for a close look.
#include "../common/offscreen_application.h"
#include "app/catalogue.h"
#include "app/script_interaction.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace qelvan;

namespace {

int failures = 0;

void fail(const QString& what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    ++failures;
}

// What the frame declarations must give each window.
struct Expected {
    QSize client;
    std::vector<QString> frames; // in tab order
    // Hints of the read-only result boxes (the others are tested by hovering in scripts).
    std::map<QString, QString> resultHints;
};

// The read-only result boxes that both windows have, with their hints.
std::map<QString, QString> sharedResultHints() {
    return {{"Text25", "注释：一般冲刷后的最大水深"},
            {"Text19", "注释：非粘性土河槽一般冲刷深"},
            {"Text26", "注释：一般冲刷后的最大水深"},
            {"Text16", "注释：非粘性土滩地部分一般冲刷深度"},
            {"Text23", "注释：河床泥沙起动流速"},
            {"Text24", "注释：河床泥沙起冲流速"},
            {"Text27", "注释：河床颗粒影响系数"},
            {"Text28", "注释：指数"},
            {"Text36", "注释：一般冲刷后的最大水深"},
            {"Text37", "注释：粘性土河床河槽部分一般冲刷深度"},
            {"Text43", "注释：一般冲刷后的最大水深"},
            {"Text44", "注释：粘性土河滩部分一般冲刷深度"},
            {"Text51", "注释：粘性土河床桥墩局部冲刷深度"}};
}

// Form12 has the approach velocities and the 65-2 frame besides.
std::map<QString, QString> highwayResultHints() {
    std::map<QString, QString> hints = sharedResultHints();
    hints.insert({{"Text52", "注释：一般冲刷后墩前行进流速"},
                  {"Text53", "注释：一般冲刷后墩前行进流速"},
                  {"Text65", "注释：一般冲刷后墩前行进流速"},
                  {"Text67", "注释：一般冲刷后墩前行进流速"},
                  {"Text59", "注释：河床泥沙起动流速"},
                  {"Text60", "注释：河床泥沙起冲流速"},
                  {"Text61", "注释：河床颗粒影响系数"},
                  {"Text62", "注释：指数"}});
    return hints;
}

const std::map<QString, Expected>& expectations() {
    static const std::map<QString, Expected> e{
        {QStringLiteral("Form12"),
         {QSize(1054, 647),
          {"Frame1", "Frame7", "Frame8", "Frame5", "Frame2", "Frame3", "Frame4"},
          highwayResultHints()}},
        {QStringLiteral("Form6"),
         {QSize(899, 534),
          {"Frame1", "Frame7", "Frame8", "Frame2", "Frame3", "Frame4"},
          sharedResultHints()}},
    };
    return e;
}

// The direct children of `parent` that are widgets, the hint line's text aside.
std::vector<QWidget*> controls(QWidget* parent) {
    std::vector<QWidget*> out;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o)) out.push_back(w);
    return out;
}

void checkNoOverlap(QWidget* parent) {
    const std::vector<QWidget*> ws = controls(parent);
    for (std::size_t i = 0; i < ws.size(); ++i) {
        if (!parent->rect().contains(ws[i]->geometry()))
            fail(ws[i]->objectName() + " leaves " + parent->objectName());
        for (std::size_t j = i + 1; j < ws.size(); ++j)
            if (ws[i]->geometry().intersects(ws[j]->geometry()))
                fail(ws[i]->objectName() + " overlaps " + ws[j]->objectName());
    }
}

// A caption fits when its text, drawn in the control's font, needs no more room than the
// control gives it; buttons wrap their captions.
void checkCaptionFits(QWidget* w) {
    const QFontMetrics m(w->font());
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
        if (m.horizontalAdvance(l->text()) > l->width() || m.height() > l->height())
            fail("caption of " + l->objectName() + " clipped: " + l->text());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QRect area = b->rect().adjusted(2, 2, -2, -2);
        const QRect need = m.boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, b->text());
        if (need.width() > area.width() || need.height() > area.height())
            fail(QStringLiteral("caption of %1 clipped: %2 needs %3x%4 in %5x%6")
                     .arg(b->objectName(), b->text())
                     .arg(need.width())
                     .arg(need.height())
                     .arg(area.width())
                     .arg(area.height()));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (m.horizontalAdvance(g->title()) > g->width() - 16)
            fail("caption of " + g->objectName() + " clipped");
    }
}

void hover(QWidget* w) {
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void check(QWidget* window, const Expected& e) {
    if (window->size() != e.client)
        fail(QStringLiteral("client area %1x%2").arg(window->width()).arg(window->height()));
    checkNoOverlap(window);

    std::vector<QWidget*> frames;
    for (const QString& name : e.frames) {
        auto* frame = window->findChild<QGroupBox*>(name);
        if (!frame) {
            fail("no frame " + name);
            continue;
        }
        frames.push_back(frame);
        checkNoOverlap(frame);
        checkCaptionFits(frame);
        for (QWidget* w : controls(frame))
            checkCaptionFits(w);
    }
    for (QWidget* w : controls(window))
        checkCaptionFits(w);

    // Tab order: the text boxes frame by frame, top to bottom within a frame.
    std::vector<QWidget*> expectedOrder;
    for (QWidget* frame : frames) {
        std::vector<QWidget*> boxes;
        for (QWidget* w : controls(frame))
            if (qobject_cast<QLineEdit*>(w)) boxes.push_back(w);
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        expectedOrder.insert(expectedOrder.end(), boxes.begin(), boxes.end());
    }
    std::vector<QWidget*> chain;
    if (!expectedOrder.empty()) {
        QWidget* w = expectedOrder.front();
        do {
            if (qobject_cast<QLineEdit*>(w)) chain.push_back(w);
            w = w->nextInFocusChain();
        } while (w != expectedOrder.front() && chain.size() <= expectedOrder.size());
    }
    chain.resize(std::min(chain.size(), expectedOrder.size()));
    if (chain != expectedOrder) fail(QStringLiteral("tab order differs from frame by frame"));

    // Hints, every text box: results as expected, and every box some note.
    auto* hintLine = window->findChild<QLabel*>(QStringLiteral("Label121"));
    if (!hintLine) return fail(QStringLiteral("no Label121"));
    for (QWidget* box : expectedOrder) {
        hintLine->clear();
        hover(box);
        if (!hintLine->text().startsWith(QStringLiteral("注释：")))
            fail("no hint for " + box->objectName());
        const auto it = e.resultHints.find(box->objectName());
        if (it != e.resultHints.end() && hintLine->text() != it->second)
            fail("hint of " + box->objectName() + ": " + hintLine->text());
        // The longest hint must fit the hint line.
        const QRect need = QFontMetrics(hintLine->font())
                               .boundingRect(hintLine->rect(), Qt::TextWordWrap, hintLine->text());
        if (need.height() > hintLine->height())
            fail("hint of " + box->objectName() + " does not fit Label121");
    }
    for (const auto& [name, hint] : e.resultHints) {
        auto* box = window->findChild<QLineEdit*>(name);
        if (!box || !box->isReadOnly()) fail(name + " is not a read-only result box");
    }
}

} // namespace

int main(int argc, char** argv) {
    testing_support::OffscreenApplication app(argc, argv);
    if (argc < 2 || !expectations().count(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: scour_layout Form12|Form6 [PNG]\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    ScriptInteraction io(stdout);
    Windows windows(io);
    addAllWindows(windows);
    QWidget* window = windows.show(name);
    check(window, expectations().at(name));
    if (argc >= 3) {
        QPixmap big(window->size() * 2);
        big.setDevicePixelRatio(2);
        window->render(&big);
        big.setDevicePixelRatio(1);
        if (!big.save(QString::fromLocal8Bit(argv[2]), "PNG")) fail("cannot write the picture");
    }
    return failures == 0 ? 0 : 1;
}
