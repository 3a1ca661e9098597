#pragma once
// Form2: backwater upstream of a bridge crossing, one tab per method (the transport-code
// formula and the velocity-head difference). Both tabs share one set of the values they
// have in common (flow, bed slope, backwater length) and one save dialog.
#include "bridge/core/backwater.h"
#include "common/report_file.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class BackwaterWindow;
}

namespace qelvan {

class HintLine;

class BackwaterWindow : public Window {
    Q_OBJECT
  public:
    explicit BackwaterWindow(Windows& windows);
    ~BackwaterWindow() override;

  private:
    void calculateCode();
    void writeCodeReport();
    void calculateHead();
    void writeHeadReport();

    std::unique_ptr<Ui::BackwaterWindow> form_;
    ReportFile report_;
    HintLine* codeHints_ = nullptr;
    HintLine* headHints_ = nullptr;

    backwater::Shared shared_;
    backwater::CodeValues code_;
    backwater::HeadValues head_;
};

} // namespace qelvan
