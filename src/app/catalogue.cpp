#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "bridge/bridge_wave_window.h"
#include "bridge/wave_runup_window.h"
#include "common/windows.h"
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
    windows.add(QStringLiteral("ylzhF"), make<WeirWindow>());
    windows.add(QStringLiteral("Form3"), make<BridgeWaveWindow>());
    windows.add(QStringLiteral("浪高"), make<WaveRunupWindow>());
}

} // namespace qelvan
