#include "app/catalogue.h"
#include "common/interaction.h"
#include "../common/quiet_interaction.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qelvan {
namespace {


TEST(Catalogue, EveryNamedWindowIsRegisteredUnderItsObjectName) {
    test_support::QuietInteraction ui;
    Windows windows(ui);
    addAllWindows(windows);
    for (const char* name :
         {names::mainMenu, names::about, names::backwater, names::bridgeWave, names::trapezoid,
          names::scourChooser, names::railwayScour, names::highwayScour, names::leveeScour,
          names::dischargeSplit, names::allowableVelocity, names::naturalSection,
          names::floodplainSection, names::weir, names::waveRunup, names::ratingTable}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(windows.has(QString::fromUtf8(name)));
        QWidget* w = windows.show(name);
        EXPECT_EQ(w->objectName(), QString::fromUtf8(name));
        EXPECT_EQ(windows.show(name), w); // one instance
        w->hide();
    }
}

TEST(Catalogue, AnUnknownNameIsAProgrammingError) {
    test_support::QuietInteraction ui;
    Windows windows(ui);
    addAllWindows(windows);
    EXPECT_THROW(windows.show("Form99"), std::logic_error);
    EXPECT_THROW(windows.switchTo(nullptr, QStringLiteral("form1")), std::logic_error);
}

} // namespace
} // namespace qelvan
