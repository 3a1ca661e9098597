#pragma once
// The bridge-scour windows of the highway and the railway code: calculators standing side
// by side in frames, one set of working values shared by all of them. A frame is a
// declaration (caption, colours, rows of fields and buttons, report) plus its formula; the
// window lays its frames out by one set of geometry rules and wires them to the
// calculation groups.
#include "common/calculator.h"
#include "common/window.h"
#include "tables/reference_tables.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qelvan {
class HintLine;
}

namespace qelvan::scour {

struct Rgb {
    int r, g, b;
};

// A text box row: its caption, the box, its unit and the hint shown when the mouse moves
// over the box.
struct Box {
    std::string field; // the box's object name
    std::string caption;
    std::string unit; // empty: no unit label
    std::string hint;
    int captionLeft = 120; // twips from the frame's left
};

// An input field, read into the working value `value` when 计算 runs. With `showsKept`
// the field also shows the value whenever the formula keeps it (a derived value written
// back into its field).
struct InputRow {
    std::string value;
    Reading reading;
    Box box;
    std::string initial = {};
    bool showsKept = false;
};

// A field of another frame that a frame's 计算 reads after its own inputs.
struct OtherField {
    std::string value;
    std::string field; // object name
    Reading reading;
};

// A value-selection button that shows a reference table beside the window.
struct ViewerRow {
    std::string button;
    std::string caption;
    ReferenceTable table;
};

// A result field showing the working value `value` whenever the frame's 计算 keeps it.
struct ResultRow {
    std::string value;
    Box box;
    int decimals = -1; // fixed decimals, or the kept value as it stands
    bool readOnly = true;
};

// A report: the title line, then per section its label, a line of headings and a line of
// the working values they name.
struct ReportItem {
    std::string heading;
    std::string value;
};
struct ReportSection {
    std::string label;
    std::vector<ReportItem> items;
};
struct FrameReport {
    std::string title;
    std::vector<ReportSection> sections;
};

// Which frame it is: its object name, caption and the object names of its 计算 and
// 输出成果 buttons, the same in both windows for the frames they share.
struct FrameIdentity {
    std::string name;    // Frame1 …
    std::string caption; // the frame's caption
    std::string compute;
    std::string report;
};

// Where a frame stands and how it is coloured.
struct FrameStyle {
    int left = 0; // twips
    Rgb ink;      // captions and input texts
    Rgb buttons;
    std::string formulaLabel = {}; // names the formula on a light green ground, if any
};

struct Frame {
    FrameIdentity id;
    FrameStyle style;
    std::vector<std::variant<InputRow, ViewerRow>> inputs; // top to bottom, read in order
    std::function<void(Calculation&)> formula;
    std::vector<ResultRow> results; // below 计算, top to bottom
    FrameReport layout;
    std::vector<OtherField> alsoReads = {};
};

// A rectangle in twips.
struct Twips {
    int left, top, width, height;
};

// What differs between the two windows besides their frames.
struct Layout {
    std::string caption;
    int width = 0, height = 0; // client area, twips
    int frameHeight = 0;
    Twips back, quit, hint; // 返回, 退出 and the hint line
    Window::Placement placement = Window::Placement::Centred;
};

class ScourWindow : public Window {
    Q_OBJECT
  public:
    ScourWindow(Windows& windows, const Layout& layout, WorkingValues values,
                const std::vector<Frame>& frames);
    ~ScourWindow() override;

  private:
    void addFrame(const Frame& frame, int frameHeight, HintLine& hints);

    Calculator calculator_;
};

} // namespace qelvan::scour
