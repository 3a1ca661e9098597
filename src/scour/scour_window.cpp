#include "scour/scour_window.h"

#include "common/field.h"
#include "common/graphical_button.h"
#include "common/hint_line.h"
#include "common/window_names.h"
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

constexpr Rgb windowGround{192, 255, 192}; // light green, also under the formula labels
constexpr Rgb resultInk{0, 0, 192};        // dark blue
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
void paint(QWidget* w, const Rgb& ink, const Rgb* ground = nullptr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour(ink));
    p.setColor(QPalette::Text, colour(ink));
    if (ground) {
        p.setColor(QPalette::Window, colour(*ground));
        p.setColor(QPalette::Base, colour(*ground));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QLabel* label(QWidget* parent, const std::string& name, const std::string& text,
              const Twips& where) {
    auto* l = new QLabel(qs(text), parent);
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
    FrameRows(QGroupBox* frame, HintLine& hints) : frame_(frame), hints_(hints) {}

    // A caption, text box and unit on the next row; the box's hint goes to the hint line.
    QLineEdit* box(const Box& b, const Rgb& ink, const Rgb* ground) {
        const int top = next();
        paint(label(frame_, b.field + "Caption", b.caption,
                    {b.captionLeft, top, boxLeft - b.captionLeft, boxHeight}),
              ink, ground);
        auto* edit = new QLineEdit(frame_);
        place(edit, b.field, {boxLeft, top, boxWidth, boxHeight});
        paint(edit, ink, ground);
        if (!b.unit.empty())
            paint(label(frame_, b.field + "Unit", b.unit,
                        {unitLeft, top, frameWidth - unitLeft, boxHeight}),
                  ink);
        hints_.add(edit, qs(b.hint));
        return edit;
    }

    QPushButton* button(const std::string& name, const std::string& caption, const Rgb& c) {
        return scour::button(frame_, name, caption, {boxLeft, next(), boxWidth, buttonHeight}, c);
    }

  private:
    int next() { return firstRowTop + rowPitch * row_++; }

    QGroupBox* frame_;
    HintLine& hints_;
    int row_ = 0;
};

} // namespace

ScourWindow::ScourWindow(Windows& windows, const Layout& layout, WorkingValues values,
                         const std::vector<Frame>& frames)
    : Window(windows, Closing::EndsProgram, layout.placement),
      calculator_(
          *this, std::move(values),
          {textReportFilter, report::Discipline::CreateOrAppend, report::threeLineSeparator()}) {
    setWindowTitle(qs(layout.caption));
    resize(layout.width / twipsPerPixel, layout.height / twipsPerPixel);
    setBackground(windowGround.r, windowGround.g, windowGround.b);

    // Created frame by frame, top to bottom: the tab order follows.
    auto* hintLine = new QLabel(this);
    auto* hints = new HintLine(hintLine, HintLine::On::MouseMove, this);
    for (const Frame& frame : frames)
        addFrame(frame, layout.frameHeight, *hints);

    place(hintLine, "Label121", layout.hint);
    hintLine->setWordWrap(true);
    hintLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hintLine->raise();
    connect(button(this, "Command6", "返回", layout.back, backAndQuit), &QPushButton::clicked, this,
            [this] { backTo(names::scourChooser); });
    connect(button(this, "Command5", "退出", layout.quit, backAndQuit), &QPushButton::clicked, this,
            &ScourWindow::quit);
    finishLayout();
}

ScourWindow::~ScourWindow() = default;

void ScourWindow::addFrame(const Frame& frame, int frameHeight, HintLine& hints) {
    auto* box = new QGroupBox(qs(frame.id.caption), this);
    place(box, frame.id.name, {frame.style.left, frameTop, frameWidth, frameHeight});
    paint(box, frame.style.ink);
    if (!frame.style.formulaLabel.empty())
        paint(label(box, frame.id.name + "Formula", frame.style.formulaLabel, formulaLabel),
              frame.style.ink, &windowGround);

    FrameRows rows(box, hints);
    Group group;
    for (const auto& row : frame.inputs) {
        if (const auto* in = std::get_if<InputRow>(&row)) {
            QLineEdit* edit = rows.box(in->box, frame.style.ink, nullptr);
            edit->setText(qs(in->initial));
            group.inputs.push_back(inputKept(in->value, edit, in->reading));
            if (in->showsKept) group.results.push_back({in->value, edit});
        } else {
            const auto& viewer = std::get<ViewerRow>(row);
            connect(rows.button(viewer.button, viewer.caption, frame.style.buttons),
                    &QPushButton::clicked, this,
                    [this, table = viewer.table] { showReferenceTable(this->windows(), table); });
        }
    }
    for (const OtherField& other : frame.alsoReads) {
        auto* edit = findChild<QLineEdit*>(QString::fromStdString(other.field));
        if (!edit) throw std::logic_error("no field " + other.field + " before " + frame.id.name);
        group.inputs.push_back(inputKept(other.value, edit, other.reading));
    }
    group.compute = rows.button(frame.id.compute, "计算", frame.style.buttons);
    group.formula = frame.formula;
    for (const ResultRow& r : frame.results) {
        QLineEdit* edit = rows.box(r.box, resultInk, &scrollBarGrey);
        edit->setReadOnly(r.readOnly);
        group.results.push_back({r.value, edit, r.decimals});
    }
    group.report = rows.button(frame.id.report, "输出成果", frame.style.buttons);

    group.layout.title = {frame.layout.title};
    for (const ReportSection& s : frame.layout.sections) {
        report::Row items;
        for (const ReportItem& item : s.items)
            items.push_back({item.heading, calculator_.kept(item.value)});
        group.layout.sections.push_back({s.label, {items}});
    }
    calculator_.add(std::move(group));
}

} // namespace qelvan::scour
