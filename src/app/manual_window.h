#pragma once
// The program's manual shown inside the program, for a desktop that has no program to open
// it with: a read-only page with its links and contents list working.
#include "common/window.h"

class QTextBrowser;

namespace qelvan {

class ManualWindow : public Window {
    Q_OBJECT
  public:
    explicit ManualWindow(Windows& windows);

    // The manual: beside the program (in the build) or in share/qelvan (installed); empty
    // when there is none.
    static QString manualPath();

  private:
    QTextBrowser* page_;
};

} // namespace qelvan
