#pragma once
// Tcjyl: uniform flow in a surveyed natural section divided into main channel and
// floodplains, in two modes chosen by the field that last had the focus: the discharge at
// a given depth, or the depth of a given discharge. Draws the section with the widths of
// the parts, saves it as a figure, and writes a comma-separated report of the current mode.
#include "common/form_window.h"

namespace Ui {
class FloodplainSectionWindow;
}

namespace qelvan {

namespace floodplain {
struct Picture;
}

class FloodplainSectionWindow : public FormWindow<Ui::FloodplainSectionWindow> {
    Q_OBJECT
  public:
    explicit FloodplainSectionWindow(Windows& windows);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void openData();
    // Selects the mode and marks its field: the chosen one in the tool-tip colour, the
    // other one dark.
    void chooseMode(bool byDischarge);
    void plot(const floodplain::Picture& p);

    bool byDischarge_ = false; // given discharge → depth; else given depth → discharge
};

} // namespace qelvan
