#pragma once
// Form19: local scour in front of a levee by the levee design code, for flow parallel to
// the bank and for oblique flow over a bed with or without a floodplain; each group has
// its own computation and report.
#include "common/core/report.h"
#include "common/report_file.h"
#include "common/window.h"

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class LeveeScourWindow;
}

namespace qelvan {

class HintLine;

class LeveeScourWindow : public Window {
    Q_OBJECT
  public:
    explicit LeveeScourWindow(Windows& windows);
    ~LeveeScourWindow() override;

  private:
    void calculateParallel();
    void calculateFloodplainBed();
    void calculateWithoutFloodplain();
    void writeParallelReport();
    void writeFloodplainBedReport();
    void writeWithoutFloodplainReport();

    // Keeps the field's text as the report's value, then reads it by the whole-text rule.
    static double take(const QLineEdit* field, report::Value& kept);

    std::unique_ptr<Ui::LeveeScourWindow> form_;
    HintLine* hints_;
    ReportFile report_;

    // Working values, one set for the window: the texts of the fields as the last
    // computation that read them found them, and its results. α, m, d, Q and Vj are shared
    // by the two oblique groups, H by all three.
    report::Value hp_, vcp_, vAllow_, n_;
    std::optional<double> hpRead_; // Hp as read, for the depth after scour
    report::Value alpha_, m_, d_, q_, vj_;
    report::Value b_, h1_, eta_;
    report::Value w_;
    float wp_ = 0;
    float h_ = 0; // single precision, through its two-decimal text
};

} // namespace qelvan
