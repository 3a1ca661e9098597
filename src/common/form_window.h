#pragma once
// A window laid out in a Designer form: the form is set up, the client size fixed and the
// control-array members named when the window is made.
#include "common/window.h"

#include <memory>

namespace qelvan {

template <class Form> class FormWindow : public Window {
  protected:
    explicit FormWindow(Windows& windows, Closing closing, Placement placement = Placement::Centred,
                        Ground ground = Ground::AsLaidOut)
        : Window(windows, closing, placement, ground), form_(new Form, [](Form* f) { delete f; }) {
        form_->setupUi(this);
        finishLayout();
    }

    // The form's controls. Deleted through the function given here, so that a window's
    // header needs only the form's name.
    const std::unique_ptr<Form, void (*)(Form*)> form_;
};

} // namespace qelvan
