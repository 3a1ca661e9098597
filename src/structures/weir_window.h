#pragma once
// ylzhF: discharge of weirs, sluices and tunnels by five formulas picked from a list.
#include "common/form_window.h"

#include <array>

class QLabel;
class QLineEdit;

namespace Ui {
class WeirWindow;
}

namespace qelvan {

struct Method;

class WeirWindow : public FormWindow<Ui::WeirWindow> {
    Q_OBJECT
  public:
    explicit WeirWindow(Windows& windows);

  private:
    // The formula whose name the combo box shows, or nullptr when its text names none.
    const Method* currentFormula() const;
    // Shows the chosen formula's picture, and its rows with their captions.
    void chooseFormula();
    // The legend of the result box's units for the lines of this formula.
    void showUnits(const Method* formula);

    std::array<QLabel*, 6> captions_;
    std::array<QLineEdit*, 6> fields_;
    std::array<QLabel*, 5> pictures_;
};

} // namespace qelvan
