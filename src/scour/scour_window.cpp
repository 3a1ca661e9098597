#include "scour/scour_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "common/graphical_button.h"
#include "common/hint_line.h"
#include "common/windows.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace qelvan::scour {

namespace {

// The layouts are in twips, 15 to a pixel.
constexpr int twipsPerPixel = 15;

// Frame geometry, twips: frames stand at the top of the window; inside a frame, rows are
// 480 apart from 600, with the caption at 120, the text box at 480 and the unit at 1560.
// Buttons take a row of the text-box column; they are one pitch high so that two buttons
// on consecutive rows do not overlap.
constexpr int frameTop = 120;
constexpr int frameWidth = 2055;
constexpr int firstRowTop = 600;
constexpr int rowPitch = 480;
constexpr int boxLeft = 480;
constexpr int boxWidth = 975;
constexpr int boxHeight = 375;
constexpr int unitLeft = 1560;
constexpr int buttonHeight = rowPitch;
// Below the frame's border line and above the first row.
constexpr Twips formulaLabel{boxLeft, 330, boxWidth, 255};

constexpr Rgb resultInk{0, 0, 192}; // dark blue
constexpr Rgb scrollBarGrey{200, 200, 200};
constexpr Rgb backAndQuit{192, 192, 255}; // light blue

QRect pixels(const Twips& t) {
    return QRect(t.left / twipsPerPixel, t.top / twipsPerPixel, t.width / twipsPerPixel,
                 t.height / twipsPerPixel);
}

QColor colour(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

void place(QWidget* w, const std::string& name, const Twips& where) {
    w->setObjectName(QString::fromStdString(name));
    w->setGeometry(pixels(where));
}

// Text drawn in `ink`, on `ground` when one is given.
void paint(QWidget* w, const Rgb& ink, const QColor* ground = nullptr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour(ink));
    p.setColor(QPalette::Text, colour(ink));
    if (ground) {
        p.setColor(QPalette::Window, *ground);
        p.setColor(QPalette::Base, *ground);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

const QColor resultGround = colour(scrollBarGrey);

QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QLabel* label(QWidget* parent, const std::string& name, const QString& text, const Twips& where) {
    auto* l = new QLabel(text, parent);
    place(l, name, where);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A caption that does not fit its button even when wrapped is drawn in a smaller font,
// down to 6 points: the frames' buttons are one row high.
void fitCaption(QPushButton* b) {
    const QRect area = b->rect().adjusted(2, 2, -2, -2);
    QFont font = b->font();
    const auto fits = [&] {
        const QRect need = QFontMetrics(font).boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, b->text());
        return need.width() <= area.width() && need.height() <= area.height();
    };
    while (!fits() && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    b->setFont(font);
}

// A button in the graphical style, in its own colour.
QPushButton* button(QWidget* parent, const std::string& name, const std::string& caption,
                    const Twips& where, const Rgb& c) {
    auto* b = new GraphicalButton(qs(caption), parent);
    place(b, name, where);
    const QString rgb = QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset %1; "
                       "border-color: rgb(255,255,255) rgb(64,64,64) rgb(64,64,64) "
                       "rgb(255,255,255); } QPushButton:pressed { border-style: inset; "
                       "border-color: rgb(64,64,64) rgb(255,255,255) rgb(255,255,255) "
                       "rgb(64,64,64); }")
            .arg(rgb));
    fitCaption(b);
    return b;
}

// The rows of a frame, top to bottom.
class FrameRows {
  public:
    explicit FrameRows(QGroupBox* frame) : frame_(frame) {}

    // A caption, text box and unit on the next row, from the declared quantity.
    QLineEdit* box(const Box& b, const Quantity& q, const Rgb& ink, const QColor* ground) {
        const int top = next();
        paint(label(frame_, b.field + "Caption", qsv(q.shownLabel()),
                    {b.captionLeft, top, boxLeft - b.captionLeft, boxHeight}),
              ink, ground);
        auto* edit = new QLineEdit(frame_);
        place(edit, b.field, {boxLeft, top, boxWidth, boxHeight});
        paint(edit, ink, ground);
        if (!q.unit.empty())
            paint(label(frame_, b.field + "Unit", qsv(q.unit),
                        {unitLeft, top, frameWidth - unitLeft, boxHeight}),
                  ink);
        return edit;
    }

    QPushButton* button(const std::string& name, const std::string& caption, const Rgb& c) {
        return scour::button(frame_, name, caption, {boxLeft, next(), boxWidth, buttonHeight}, c);
    }

  private:
    int next() { return firstRowTop + rowPitch * row_++; }

    QGroupBox* frame_;
    int row_ = 0;
};

} // namespace

ScourWindow::ScourWindow(Windows& windows, const WindowGeometry& geometry,
                         const Calculator& calculator, const std::vector<Frame>& frames)
    : Window(windows, Closing::EndsProgram, geometry.placement, Ground::LightGreen) {
    setWindowTitle(qs(geometry.caption));
    resize(geometry.width / twipsPerPixel, geometry.height / twipsPerPixel);

    // Created frame by frame, top to bottom: the tab order follows.
    auto* hintLine = new QLabel(this);
    auto* hints = new HintLine(hintLine, HintLine::On::MouseMove, this);
    auto* bindings = new Bindings(*this, calculator);
    for (const Frame& frame : frames)
        addFrame(frame, geometry.frameHeight, *hints, *bindings);

    place(hintLine, "Label121", geometry.hint);
    hintLine->setWordWrap(true);
    hintLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hintLine->raise();
    backOn(button(this, "Command6", "返回", geometry.back, backAndQuit), names::scourChooser);
    quitOn(button(this, "Command5", "退出", geometry.quit, backAndQuit));
    finishLayout();
}

ScourWindow::~ScourWindow() = default;

void ScourWindow::addFrame(const Frame& frame, int frameHeight, HintLine& hints,
                           Bindings& bindings) {
    const Method& m = frame.method;
    const auto declared = [&](const Box& b) -> const Quantity& {
        if (const Input* in = m.input(b.name)) return in->quantity;
        if (const Result* r = m.result(b.name)) return r->quantity;
        throw std::logic_error(frame.id.name + " has a box of no declared name " +
                               std::string(b.name));
    };

    auto* box = new QGroupBox(qs(frame.id.caption), this);
    place(box, frame.id.name, {frame.style.left, frameTop, frameWidth, frameHeight});
    paint(box, frame.style.ink);
    if (!frame.style.formulaLabel.empty())
        paint(label(box, frame.id.name + "Formula", qs(frame.style.formulaLabel), formulaLabel),
              frame.style.ink, &lightGreen);

    FrameRows rows(box);
    Binding binding;
    binding.hints = &hints;
    for (const auto& row : frame.inputs) {
        if (const auto* in = std::get_if<Box>(&row)) {
            binding.fields.push_back(
                {in->name, rows.box(*in, declared(*in), frame.style.ink, nullptr)});
        } else {
            const auto& viewer = std::get<TableButton>(row);
            connect(rows.button(viewer.button, viewer.caption, frame.style.buttons),
                    &QPushButton::clicked, this, [this, table = viewer.table] {
                        showReferenceTable(this->windows(), this, table);
                    });
        }
    }
    for (const Box& other : frame.elsewhere) {
        auto* edit = findChild<QLineEdit*>(QString::fromStdString(other.field));
        if (!edit) throw std::logic_error("no field " + other.field + " before " + frame.id.name);
        binding.fields.push_back({other.name, edit});
    }
    binding.compute = rows.button(frame.id.compute, "计算", frame.style.buttons);
    for (const Box& r : frame.results) {
        QLineEdit* edit = rows.box(r, declared(r), resultInk, &resultGround);
        edit->setReadOnly(r.readOnly);
        binding.fields.push_back({r.name, edit});
    }
    binding.report = rows.button(frame.id.report, "输出成果", frame.style.buttons);
    bindings.add(m, std::move(binding));
}

} // namespace qelvan::scour
