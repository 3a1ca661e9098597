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

    // The section file to compute with, as if 打开数据 had chosen it (`qelvan FILE`).
    void openSectionFile(const QString& path);

  private:
    void openData();
    void showRatingTable();
};

} // namespace qelvan
