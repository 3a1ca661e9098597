#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "bridge/backwater_window.h"
#include "common/windows.h"
#include "flow/trapezoid_window.h"
#include "structures/weir_window.h"

namespace qelvan {

namespace {
template <class W> Windows::Factory make() {
    return [](Windows& windows) { return new W(windows); };
}
} // namespace

void addAllWindows(Windows& windows) {
    windows.add(QStringLiteral("Form1"), make<MainMenu>());
    windows.add(QStringLiteral("frmAbout"), make<AboutBox>());
    windows.add(QStringLiteral("Form2"), make<BackwaterWindow>());
    windows.add(QStringLiteral("ylzhF"), make<WeirWindow>());
    windows.add(QStringLiteral("Form4"), make<TrapezoidWindow>());
}

} // namespace qelvan
