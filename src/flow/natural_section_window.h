#pragma once
// jyl: uniform flow in a surveyed natural cross-section, with the section plot, its report,
// the plot saved as a figure and the rating table of the section.
#include "common/form_window.h"

namespace Ui {
class NaturalSectionWindow;
}

namespace qelvan {

class NaturalSectionWindow : public FormWindow<Ui::NaturalSectionWindow> {
    Q_OBJECT
  public:
    explicit NaturalSectionWindow(Windows& windows);

  private:
    void openData();
    void showRatingTable();
};

} // namespace qelvan
