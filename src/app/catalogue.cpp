#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "bridge/backwater_window.h"
#include "bridge/bridge_wave_window.h"
#include "bridge/wave_runup_window.h"
#include "common/windows.h"
#include "flow/trapezoid_window.h"
#include "scour/levee_scour_window.h"
#include "scour/scour_chooser_window.h"
#include "structures/weir_window.h"
#include "tables/allowable_velocity_window.h"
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
    windows.add(QStringLiteral("Form2"), make<BackwaterWindow>());
    windows.add(QStringLiteral("ylzhF"), make<WeirWindow>());
    windows.add(QStringLiteral("Form4"), make<TrapezoidWindow>());
    windows.add(QStringLiteral("Form5"), make<ScourChooserWindow>());
    windows.add(QStringLiteral("Form19"), make<LeveeScourWindow>());
    windows.add(QStringLiteral("Form21"), make<AllowableVelocityWindow>());
    windows.add(QStringLiteral("Form3"), make<BridgeWaveWindow>());
    windows.add(QStringLiteral("浪高"), make<WaveRunupWindow>());
    addReferenceTables(windows);
}

} // namespace qelvan
