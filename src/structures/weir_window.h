#pragma once
// ylzhF: discharge of weirs, sluices and tunnels by five formulas picked from a list.
#include "common/form_window.h"

#include <QStringList>

class QLabel;
class QLineEdit;

namespace Ui {
class WeirWindow;
}

namespace qelvan {

class WeirWindow : public FormWindow<Ui::WeirWindow> {
    Q_OBJECT
  public:
    explicit WeirWindow(Windows& windows);

  private:
    // The formula whose name the combo box shows, or -1 when its text names none.
    int currentFormula() const;
    void chooseFormula();
    void calculate();

    QStringList formulaNames_;
    std::array<QLabel*, 6> captions_;
    std::array<QLineEdit*, 6> fields_;
    std::array<QLabel*, 5> pictures_;
};

} // namespace qelvan
