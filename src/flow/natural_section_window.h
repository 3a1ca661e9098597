#pragma once
// jyl: uniform flow in a surveyed natural cross-section, with the section plot, its report,
// the plot saved as a figure and the rating table of the section.
#include "common/calculator.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class NaturalSectionWindow;
}

namespace qelvan {

class NaturalSectionWindow : public Window {
    Q_OBJECT
  public:
    explicit NaturalSectionWindow(Windows& windows);
    ~NaturalSectionWindow() override;

  private:
    void openData();
    void showRatingTable();

    std::unique_ptr<Ui::NaturalSectionWindow> form_;
    Calculator calculator_;
};

} // namespace qelvan
