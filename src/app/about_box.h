// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmAbout: names the package and its version, and offers the desktop's own
// system-information program.
#include "common/form_window.h"

namespace Ui {
class AboutBox;
}

namespace qelvan {

class AboutBox : public FormWindow<Ui::AboutBox> {
    Q_OBJECT
  public:
    explicit AboutBox(Windows& windows);

  private:
    void startSysInfo();
};

// The system-information program of this desktop, or an empty text when there is none.
QString findSystemInformationProgram();

} // namespace qelvan
