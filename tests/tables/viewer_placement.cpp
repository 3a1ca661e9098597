// Reference-table viewers open beside the window that asks for them, wholly on the screen:
// to its right when there is room, else to its left, else covering as little of it as can
// be. On the off-screen screen of script mode (1920 × 1200), through the calculators' own
// buttons.
#include "../common/offscreen_application.h"
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/window.h"
#include "common/windows.h"
#include "tables/core/reference_pages.h"

#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace qelvan {
namespace {

// The area of the caller a frame covers.
int covered(const QRect& frame, const QRect& caller) {
    const QRect shared = frame.intersected(caller);
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

// The least area of the caller that a frame of this size inside `available` can cover,
// found by trying every position.
int leastCovered(const QSize& frame, const QRect& caller, const QRect& available) {
    int least = -1;
    for (int x = available.left(); x + frame.width() <= available.right() + 1; ++x)
        for (int y = available.top(); y + frame.height() <= available.bottom() + 1; ++y) {
            const int c = covered(QRect(QPoint(x, y), frame), caller);
            if (least < 0 || c < least) least = c;
        }
    return least;
}

QPushButton* buttonOf(QWidget* window, const QString& caption) {
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

struct ViewerPlacement : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    void SetUp() override {
        ASSERT_EQ(available, QRect(0, 0, 1920, 1200));
        addAllWindows(windows);
    }

    // Shows the calculator, its frame's top-left corner moved to `at` unless it is left
    // where it opened.
    QWidget* calculator(const char* name, std::optional<QPoint> at = {}) {
        QWidget* w = windows.show(name);
        QApplication::processEvents();
        if (at) {
            w->move(*at);
            QApplication::processEvents();
            EXPECT_EQ(w->frameGeometry().topLeft(), *at);
        }
        return w;
    }

    // Clicks the caller's button with this caption; returns the viewer of `table`.
    QWidget* ask(QWidget* caller, const char* caption, tables::ReferenceTable table) {
        QPushButton* b = buttonOf(caller, QString::fromUtf8(caption));
        EXPECT_TRUE(b) << caption;
        if (!b) return nullptr;
        b->click();
        QApplication::processEvents();
        QWidget* viewer = windows.find(QString::fromStdString(tables::firstPage(table).window));
        EXPECT_TRUE(viewer && viewer->isVisible());
        return viewer;
    }

    // The frame `viewer` stands where the rule puts it beside `caller`.
    void expectBeside(const QWidget* viewer, const QWidget* caller) {
        const QRect placed = viewer->frameGeometry(), beside = caller->frameGeometry();
        EXPECT_TRUE(available.contains(placed));
        const bool roomRight = beside.right() + 1 + placed.width() <= available.right() + 1;
        const bool roomLeft = beside.left() - placed.width() >= available.left();
        if (roomRight || roomLeft) {
            EXPECT_EQ(placed.left(),
                      roomRight ? beside.right() + 1 : beside.left() - placed.width());
            EXPECT_EQ(placed.top(),
                      std::min(beside.top(), available.bottom() + 1 - placed.height()));
        } else {
            EXPECT_EQ(covered(placed, beside), leastCovered(placed.size(), beside, available));
        }
    }
};

TEST_F(ViewerPlacement, ACallerAtTheLeftHasItsViewerOnItsRight) {
    QWidget* runup = calculator(names::waveRunup, QPoint(0, 40));
    const QWidget* viewer = ask(runup, "取值", tables::ReferenceTable::SlopeRoughness);
    ASSERT_TRUE(viewer);
    const QRect placed = viewer->frameGeometry(), beside = runup->frameGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(beside.right() + 1, 40));
    EXPECT_TRUE(available.contains(placed));
}

TEST_F(ViewerPlacement, ACallerAtTheRightHasItsViewerOnItsLeft) {
    QWidget* runup = calculator(names::waveRunup);
    const int width = runup->frameGeometry().width();
    runup->move(available.right() + 1 - width, 300);
    QApplication::processEvents();
    const QWidget* viewer = ask(runup, "取值", tables::ReferenceTable::SlopeRoughness);
    ASSERT_TRUE(viewer);
    const QRect placed = viewer->frameGeometry(), beside = runup->frameGeometry();
    EXPECT_EQ(beside.right(), available.right());
    EXPECT_EQ(placed.right(), beside.left() - 1);
    EXPECT_EQ(placed.top(), 300);
    EXPECT_TRUE(available.contains(placed));
}

TEST_F(ViewerPlacement, ACallerLowOnTheScreenHasItsViewerLevelWithItAsFarAsTheScreenAllows) {
    QWidget* railway = calculator(names::railwayScour);
    railway->move(0, available.bottom() + 1 - railway->frameGeometry().height());
    QApplication::processEvents();
    const QWidget* page = ask(railway, "B1、Kξ值选取", tables::ReferenceTable::RailwayPierShape);
    ASSERT_TRUE(page);
    const QRect placed = page->frameGeometry(), beside = railway->frameGeometry();
    ASSERT_GT(placed.height(), beside.height()); // level with the caller it would reach below
    EXPECT_EQ(placed.left(), beside.right() + 1);
    EXPECT_EQ(placed.bottom(), available.bottom());
}

// The highway scour window in the middle of the screen: its frames leave no room for a
// table beside it on either side.
TEST_F(ViewerPlacement, ACallerTooWideForEitherSideIsCoveredAsLittleAsCanBe) {
    QWidget* highway = calculator(names::highwayScour);
    highway->move((available.width() - highway->frameGeometry().width()) / 2, 100);
    QApplication::processEvents();
    const QRect beside = highway->frameGeometry();
    for (const auto& [caption, table] :
         {std::pair{"B1、Kξ值选取", tables::ReferenceTable::HighwayPierShape},
          {"μ值选取", tables::ReferenceTable::PierContraction},
          {"Vh1值选取", tables::ReferenceTable::HighwayNonScourVelocity}}) {
        SCOPED_TRACE(caption);
        QWidget* viewer = ask(highway, caption, table);
        ASSERT_TRUE(viewer);
        const QRect placed = viewer->frameGeometry();
        EXPECT_GT(placed.width(), beside.left() - available.left());   // no room at the left
        EXPECT_GT(placed.width(), available.right() - beside.right()); // nor at the right
        EXPECT_TRUE(available.contains(placed));
        EXPECT_EQ(covered(placed, beside), leastCovered(placed.size(), beside, available));
        EXPECT_NE(placed.topLeft(), available.topLeft()); // not over the frames' corner
        viewer->hide();
    }
}

TEST_F(ViewerPlacement, TheViewerFollowsItsCallerWhenAskedAgain) {
    QWidget* runup = calculator(names::waveRunup, QPoint(0, 0));
    QWidget* viewer = ask(runup, "取值", tables::ReferenceTable::SlopeRoughness);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->frameGeometry().left(), runup->frameGeometry().right() + 1);
    runup->move(available.right() + 1 - runup->frameGeometry().width(), 500);
    QApplication::processEvents();
    EXPECT_EQ(ask(runup, "取值", tables::ReferenceTable::SlopeRoughness), viewer);
    EXPECT_EQ(viewer->frameGeometry().right(), runup->frameGeometry().left() - 1);
    EXPECT_EQ(viewer->frameGeometry().top(), 500);
}

TEST_F(ViewerPlacement, TheOtherPagesOfAPagedTableOpenBesideTheSameCaller) {
    QWidget* railway = calculator(names::railwayScour, QPoint(0, 0));
    QWidget* page = ask(railway, "B1、Kξ值选取", tables::ReferenceTable::RailwayPierShape);
    ASSERT_TRUE(page);
    expectBeside(page, railway);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        QPushButton* next = buttonOf(page, QStringLiteral("下一页"));
        ASSERT_TRUE(next);
        next->click();
        QApplication::processEvents();
        ASSERT_FALSE(page->isVisible());
        QWidget* shown = nullptr;
        for (QWidget* w : windows.created())
            if (w != railway && w->isVisible()) shown = w;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->frameGeometry().left(), railway->frameGeometry().right() + 1);
        expectBeside(shown, railway);
        page = shown;
    }
}

} // namespace
} // namespace qelvan

int main(int argc, char** argv) {
    // The screen of script mode, whatever QT_QPA_PLATFORM says.
    qelvan::useOffscreenScreen(1920, 1200);
    qelvan::testing_support::OffscreenApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
