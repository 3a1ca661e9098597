#pragma once
// A button in the graphical style: its own colour and font, and a caption that always
// stands wholly inside the button: on one line when it fits, else at its blanks or in even
// lines (Chinese breaks between any two characters), in a smaller font when it must.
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
