#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "app/manual_window.h"
#include "bridge/backwater_window.h"
#include "bridge/bridge_wave_window.h"
#include "bridge/wave_runup_window.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "flow/discharge_split_window.h"
#include "flow/floodplain_section_window.h"
#include "flow/natural_section_window.h"
#include "flow/rating_window.h"
#include "flow/trapezoid_window.h"
#include "scour/highway_scour_window.h"
#include "scour/levee_scour_window.h"
#include "scour/railway_scour_window.h"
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
    windows.add(names::mainMenu, make<MainMenu>());
    windows.add(names::about, make<AboutBox>());
    windows.add(names::manual, make<ManualWindow>());
    windows.add(names::backwater, make<BackwaterWindow>());
    windows.add(names::weir, make<WeirWindow>());
    windows.add(names::trapezoid, make<TrapezoidWindow>());
    windows.add(names::naturalSection, make<NaturalSectionWindow>());
    windows.add(names::ratingTable, make<RatingWindow>());
    windows.add(names::floodplainSection, make<FloodplainSectionWindow>());
    windows.add(names::dischargeSplit, make<DischargeSplitWindow>());
    windows.add(names::scourChooser, make<ScourChooserWindow>());
    windows.add(names::railwayScour, make<RailwayScourWindow>());
    windows.add(names::highwayScour, make<HighwayScourWindow>());
    windows.add(names::leveeScour, make<LeveeScourWindow>());
    windows.add(names::allowableVelocity, make<AllowableVelocityWindow>());
    windows.add(names::bridgeWave, make<BridgeWaveWindow>());
    windows.add(names::waveRunup, make<WaveRunupWindow>());
    addReferenceTables(windows);
}

} // namespace qelvan
