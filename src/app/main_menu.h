// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1: the main menu, the hub from which every calculator is opened.
#include "common/form_window.h"

namespace Ui {
class MainMenu;
}

namespace qelvan {

class MainMenu : public FormWindow<Ui::MainMenu> {
    Q_OBJECT
  public:
    explicit MainMenu(Windows& windows);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void openHelp();
};

} // namespace qelvan
