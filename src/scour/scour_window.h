#pragma once
// The bridge-scour windows of the highway and the railway code: calculators standing side
// by side in frames, one set of working values shared by all of them. A frame is where one
// declared method stands (its box per input and result, keyed by the declared name, its
// table buttons) and how it is coloured; captions, units and hints come from the
// declaration. The window lays its frames out by one set of geometry rules and binds them.
#include "common/core/method.h"
#include "common/window.h"
#include "tables/reference_tables.h"

#include <string>
#include <variant>
#include <vector>

namespace qelvan {
class Bindings;
class HintLine;
} // namespace qelvan

namespace qelvan::scour {

struct Rgb {
    int r, g, b;
};

// The box of a declared input or result: its object name. Its caption, unit and hint are
// the declaration's.
struct Box {
    std::string_view name; // the declared input or result
    std::string field;     // the box's object name
    int captionLeft = 120; // twips from the frame's left
    bool readOnly = true;  // a result box the engineer cannot type over
};

// A value-selection button that shows a reference table beside the window.
struct TableButton {
    std::string button;
    std::string caption;
    ReferenceTable table;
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
    const Method& method;
    std::vector<std::variant<Box, TableButton>> inputs; // above 计算, top to bottom
    std::vector<Box> results;                           // below 计算, top to bottom
    // Inputs read from a box of another frame, named by its object name. A declared result
    // without a box of its own is shown in the input box of the same name.
    std::vector<Box> elsewhere = {};
};

// A rectangle in twips.
struct Twips {
    int left, top, width, height;
};

// What differs between the two windows besides their frames.
struct WindowGeometry {
    std::string caption;
    int width = 0, height = 0; // client area, twips
    int frameHeight = 0;
    Twips back, quit, hint; // 返回, 退出 and the hint line
    Window::Placement placement = Window::Placement::Centred;
};

class ScourWindow : public Window {
    Q_OBJECT
  public:
    ScourWindow(Windows& windows, const WindowGeometry& geometry, const Calculator& calculator,
                const std::vector<Frame>& frames);
    ~ScourWindow() override;

  private:
    void addFrame(const Frame& frame, int frameHeight, HintLine& hints, Bindings& bindings);
};

} // namespace qelvan::scour
