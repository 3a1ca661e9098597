#pragma once
// frmAbout: names the package and its version, and offers the desktop's own
// system-information program.
#include "common/window.h"

#include <memory>

namespace Ui {
class AboutBox;
}

namespace qelvan {

class AboutBox : public Window {
    Q_OBJECT
  public:
    explicit AboutBox(Windows& windows);
    ~AboutBox() override;

  private:
    void startSysInfo();

    std::unique_ptr<Ui::AboutBox> form_;
};

// The system-information program of this desktop, or an empty text when there is none.
QString findSystemInformationProgram();

} // namespace qelvan
