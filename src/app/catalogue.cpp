#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "common/windows.h"
#include "structures/weir_window.h"
#include "tables/reference_tables.h"

namespace qelvan {

namespace {
template <class W> Windows::Factory make() {
    return [](Windows& windows) { return new W(windows); };
}
} // namespace

void addAllWindows(Windows& windows) {
    windows.add(QStringLiteral("Form1"), make<MainMenu>());
    windows.add(QStringLiteral("frmAbout"), make<AboutBox>());
    windows.add(QStringLiteral("ylzhF"), make<WeirWindow>());
    addReferenceTables(windows);
}

} // namespace qelvan
