// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/window.h"

#include <QHideEvent>

#include "common/interaction.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>
#include <algorithm>

namespace qelvan {

namespace {
const QString commonErrorText = QStringLiteral(
    "请检查数据是否有误！\r\n如发现程序错误请联系软件制作人员！\r\n欢迎提出改进意见！\r\n谢谢！");

QRect availableArea(const QWidget* w) {
    return w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 800, 600);
}

// The title bar and borders around the window's client area.
QMargins frameMargins(const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The start of a span of length `length` moved as little as possible to lie within
// [from, to); at `from` when it is longer.
int clampSpan(int start, int length, int from, int to) {
    return std::max(from, std::min(start, to - length));
}

// How much of [a, a + n) lies in [b, b + m).
int sharedLength(int a, int n, int b, int m) {
    return std::max(0, std::min(a + n, b + m) - std::max(a, b));
}

// Of the candidate starts (each clamped into [from, to)), the first that shares least of
// [b, b + m).
int leastShared(std::initializer_list<int> starts, int length, int from, int to, int b, int m) {
    int best = 0, bestShared = -1;
    for (int start : starts) {
        const int at = clampSpan(start, length, from, to);
        const int shared = sharedLength(at, length, b, m);
        if (bestShared < 0 || shared < bestShared) {
            best = at;
            bestShared = shared;
        }
    }
    return best;
}

} // namespace

QPoint besidePosition(const QRect& caller, const QSize& frame, const QRect& available) {
    const int w = frame.width(), h = frame.height();
    const int left = available.x(), right = available.x() + available.width();
    const int top = available.y(), bottom = available.y() + available.height();
    const int level = clampSpan(caller.y(), h, top, bottom); // beside: level with its top
    const int pastRight = caller.x() + caller.width();
    if (pastRight >= left && pastRight + w <= right) return {pastRight, level};
    if (caller.x() - w >= left && caller.x() <= right) return {caller.x() - w, level};
    // No room on either side. The area covered is the product of the widths and heights
    // shared, so each is made as small as it can be on its own: across, it is least at an
    // edge of the area; up and down, level with the caller when that costs nothing, else at
    // an edge of the area or just above or below the caller.
    const int x = leastShared({right - w, left}, w, left, right, caller.x(), caller.width());
    if (sharedLength(x, w, caller.x(), caller.width()) == 0) return {x, level};
    const int y =
        leastShared({level, caller.y() + caller.height(), caller.y() - h, top, bottom - h}, h, top,
                    bottom, caller.y(), caller.height());
    return {x, y};
}

const QColor Window::lightGreen(192, 255, 192);
const QColor Window::grey(240, 240, 240);

Window::Window(Windows& windows, Closing closing, Placement placement, Ground ground)
    : QWidget(nullptr), windows_(windows), closing_(closing), placement_(placement),
      ground_(ground) {
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (windows_.help) windows_.help(this);
    });
    // Ctrl+Q and Ctrl+W as written: not every platform's key scheme binds them.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            [this] { windows_.requestEnd(); });
    if (closing_ == Closing::ClosesSelf)
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated,
                this, &QWidget::close);
    if (ground_ == Ground::AsLaidOut) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, ground_ == Ground::LightGreen ? lightGreen : grey);
    setPalette(p);
    setAutoFillBackground(true);
}

Interaction& Window::ui() {
    return windows_.ui();
}

void Window::finishLayout() {
    setFixedSize(size());
    static const QRegularExpression member(QStringLiteral("^(.+)__(\\d+)$"));
    for (QObject* child : findChildren<QObject*>()) {
        const auto m = member.match(child->objectName());
        if (m.hasMatch()) child->setObjectName(m.captured(1) + '(' + m.captured(2) + ')');
    }
}

void Window::prepareResultBox(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->document()->setDocumentMargin(1);
}

void Window::showCommonError(const QString& detail) {
    ui().message(this, QStringLiteral("错误"), commonErrorText, MessageIcon::Question, detail);
}

void Window::backTo(const char* to) {
    windows_.switchTo(this, QString::fromUtf8(to));
}

void Window::backOn(QAbstractButton* button, const char* to, std::function<void()> then) {
    connect(button, &QAbstractButton::clicked, this, [this, to, then = std::move(then)] {
        backTo(to);
        if (then) then();
    });
}

void Window::quitOn(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, &Window::quit);
}

void Window::clearFields(std::initializer_list<QWidget*> fields) {
    for (QWidget* f : fields) {
        if (auto* line = qobject_cast<QLineEdit*>(f)) line->clear();
        if (auto* box = qobject_cast<QPlainTextEdit*>(f)) box->clear();
    }
}

void Window::quit() {
    windows_.requestEnd();
}

void Window::showEvent(QShowEvent* e) {
    if (!loaded_) {
        loaded_ = true;
        placeOnScreen();
    }
    QWidget::showEvent(e);
}

void Window::fitIntoScreen(const QRect& available) {
    const QSize frame = frameGeometry().size() - size(); // title bar and borders
    const QSize room = available.size() - frame;
    if (width() <= room.width() && height() <= room.height()) return;
    // A window larger than the screen (a large scale factor on a small screen) keeps its
    // layout and shows it in a scrolled area, so that every control can be reached.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("qelvanContent"));
    content->setFixedSize(size());
    content->setPalette(palette());
    content->setAutoFillBackground(autoFillBackground());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect at = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setGeometry(at);
        child->setVisible(shown);
    }
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("qelvanScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    setFixedSize(std::min(width(), room.width()), std::min(height(), room.height()));
    area->setGeometry(rect());
    area->show();
}

void Window::placeBeside(QWidget* caller) {
    beside_ = caller;
    if (loaded_) moveBeside();
}

void Window::moveBeside() {
    const QWidget* caller = beside_;
    // Until it is shown on a desktop the window has no frame yet: it will get one like the
    // caller's.
    QMargins frame = frameMargins(this);
    if (frame.isNull()) frame = frameMargins(caller);
    move(besidePosition(caller->frameGeometry(), size().grownBy(frame), availableArea(caller)));
}

void Window::placeOnScreen() {
    if (beside_) {
        fitIntoScreen(availableArea(beside_));
        return moveBeside();
    }
    // Centred in the screen's available area (halves computed in single precision), or at
    // the layout's position; either way kept inside that area so that the title bar can be
    // reached.
    const QRect available = availableArea(this);
    // Where the person left it last time, a resizable window at its size, but kept inside
    // this screen (the screen it stood on may be gone).
    const std::optional<QRect> remembered = windows_.ui().rememberedPlace(objectName());
    if (remembered && minimumSize() != maximumSize())
        resize(remembered->size().boundedTo(available.size()).expandedTo(minimumSize()));
    fitIntoScreen(available);
    QPoint at = pos();
    if (remembered) {
        at = remembered->topLeft();
    } else if (placement_ == Placement::Centred) {
        const float left = (float(available.width()) - float(width())) / 2.0f;
        const float top = (float(available.height()) - float(height())) / 2.0f;
        at = QPoint(available.x() + int(left), available.y() + int(top));
    }
    const QSize frame = frameGeometry().size() - size(); // title bar and borders
    at.setX(std::max(available.left(),
                     std::min(at.x(), available.right() + 1 - width() - frame.width())));
    at.setY(std::max(available.top(),
                     std::min(at.y(), available.bottom() + 1 - height() - frame.height())));
    move(at);
}

void Window::hideEvent(QHideEvent* e) {
    if (loaded_ && !beside_ && !e->spontaneous())
        windows_.ui().rememberPlace(objectName(), QRect(pos(), size()));
    QWidget::hideEvent(e);
}

void Window::closeEvent(QCloseEvent* e) {
    if (closing_ == Closing::EndsProgram && !windows_.ended()) {
        if (windows_.requestEnd())
            e->accept();
        else
            e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Window::keyPressEvent(QKeyEvent* e) {
    // Esc reaches the window when the control that has the focus does not take it (as in a
    // dialog): it closes a window that closes only itself.
    if (closing_ == Closing::ClosesSelf && e->key() == Qt::Key_Escape &&
        e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace qelvan
