#pragma once
// Form1: the main menu, the hub from which every calculator is opened.
#include "common/window.h"

#include <memory>

namespace Ui {
class MainMenu;
}

namespace qelvan {

class MainMenu : public Window {
    Q_OBJECT
  public:
    explicit MainMenu(Windows& windows);
    ~MainMenu() override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void openHelp();

    std::unique_ptr<Ui::MainMenu> form_;
};

} // namespace qelvan
