#pragma once
// A button in the graphical style: its own colour and font, and a caption that wraps onto
// further lines, between any two Chinese characters, when it is wider than the button.
#include <QPushButton>

namespace qelvan {

class GraphicalButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace qelvan
