// The depth searches and the long loops of the section calculators tell a Progress how far they
// are, from 0 to 1 and never back, and stop by throwing Cancelled when it says so: a cancelled
// 计算 ends as Cancelled, not as a failure, and keeps nothing of the steps after the stop.
#include "common/core/session.h"
#include "flow/core/depth_search.h"
#include "flow/core/floodplain_calculation.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "flow/core/trapezoid.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace qelvan;

namespace {

// Records every fraction told and stops the computation once one reaches `stopAt`.
class Recorder : public Progress {
  public:
    explicit Recorder(double stopAt = 2) : stopAt_(stopAt) {}

    bool carryOn(double fraction) override {
        fractions.push_back(fraction);
        return fraction < stopAt_;
    }

    // Within [0, 1], never falling.
    void expectRising() const {
        for (std::size_t k = 0; k < fractions.size(); ++k) {
            EXPECT_GE(fractions[k], 0) << k;
            EXPECT_LE(fractions[k], 1) << k;
            if (k > 0) {
                EXPECT_GE(fractions[k], fractions[k - 1]) << k;
            }
        }
    }

    std::vector<double> fractions;

  private:
    double stopAt_;
};

struct Trial {
    double h;
    long index;
};

// A stand-in search whose step k has the discharge k: reached at `target`.
struct StandIn {
    flow::Stepping stepping;
    long target;
    long evaluated = 0; // steps evaluated
    long last = -1;     // the index of the last step evaluated

    auto evaluate() {
        return [this](double h) {
            ++evaluated;
            last = std::lround((h - stepping.first) / flow::depthStep);
            return Trial{h, last};
        };
    }
    auto reached() {
        return [this](const Trial& t) { return t.index >= target; };
    }
};

const long never = std::numeric_limits<long>::max();

} // namespace

TEST(SearchProgress, TheScanTellsRisingFractionsEvery4096Steps) {
    Recorder r;
    StandIn s{{0, 1000, 100000, &r}, never};
    const auto found = flow::searchDepth(s.stepping, s.evaluate(), s.reached());
    EXPECT_EQ(found.end, flow::SearchEnd::Exhausted);
    ASSERT_EQ(r.fractions.size(), 25u); // steps 0, 4096, …, 98304
    EXPECT_EQ(r.fractions.front(), 0);
    // the steps made of 100 000 is the further: 98 304 steps of 0.1 mm are only 9.8 m of 1000
    EXPECT_DOUBLE_EQ(r.fractions.back(), 98304.0 / 100000);
    r.expectRising();
}

TEST(SearchProgress, TheScanTellsTheCounterWhereItIsFurther) {
    Recorder r;
    StandIn s{{0.001, 1, never, &r}, never};
    flow::searchDepth(s.stepping, s.evaluate(), s.reached());
    ASSERT_GE(r.fractions.size(), 3u);
    // step 4096 stands at 0.001 + 0.4096 m (accumulated) of the way from 0.001 m to 1 m
    EXPECT_NEAR(r.fractions[1], 0.4096 / 0.999, 1e-12);
    r.expectRising();
}

TEST(SearchProgress, TheScanStopsWhenTold) {
    Recorder r(0.3);
    StandIn s{{0, 1000, 100000, &r}, never};
    EXPECT_THROW(flow::searchDepth(s.stepping, s.evaluate(), s.reached()), Cancelled);
    // told 0.32768 at step 32768, it stops before evaluating that step
    EXPECT_EQ(s.evaluated, 32768);
    r.expectRising();
}

TEST(SearchProgress, TheBoundedSearchTellsEachRunAndStopsWhenTold) {
    // a target never reached, and a bound that says so: runs that grow to the longest
    const auto bound = [](double, double upper) {
        return flow::RunBound{false, flow::shareOf(upper, 1e4)};
    };
    {
        Recorder r;
        StandIn s{{0, 1000, never, &r}, never};
        const auto found = flow::searchDepthBounded(s.stepping, s.evaluate(), s.reached(), bound);
        EXPECT_EQ(found.end, flow::SearchEnd::Exhausted);
        EXPECT_EQ(s.evaluated, 2); // the first step and the last
        // 1000 m in runs of at most 6.5536 m
        EXPECT_GT(r.fractions.size(), 150u);
        EXPECT_EQ(r.fractions.front(), 0);
        EXPECT_GT(r.fractions.back(), 0.99);
        r.expectRising();
    }
    {
        Recorder r(0.5);
        StandIn s{{0, 1000, never, &r}, never};
        EXPECT_THROW(flow::searchDepthBounded(s.stepping, s.evaluate(), s.reached(), bound),
                     Cancelled);
        EXPECT_EQ(s.evaluated, 1); // the last step is not reached
        EXPECT_GE(r.fractions.back(), 0.5);
        EXPECT_LT(r.fractions.back(), 0.51);
        r.expectRising();
    }
}

TEST(SearchProgress, TheSearchesOfTheSectionsStopWhenTold) {
    section::SectionData river;
    river.x = {0, 10, 20, 30, 40, 50};
    river.y = {105, 101, 100, 100.5f, 101.5f, 106};
    const natural::Flow never{1e12, 0.03f, 0.001};
    for (const flow::Scan scan : {flow::Scan::Bounded, flow::Scan::EveryStep}) {
        Recorder r(0.01);
        EXPECT_THROW(natural::search(river, never, scan, &r), Cancelled);
        r.expectRising();
    }
    const floodplain::Banks banks = floodplain::matchBanks(river.x, 10, 40);
    const floodplain::Reach reach{0.001f, 0.025, 0.035f};
    for (const flow::Scan scan : {flow::Scan::Bounded, flow::Scan::EveryStep}) {
        Recorder r(0.2);
        floodplain::Section s(river.x, river.y, banks);
        floodplain::Outcome out;
        EXPECT_THROW(floodplain::givenDischarge(s, reach, 1e12, out, scan, &r), Cancelled);
        r.expectRising();
    }
    for (const flow::Scan scan : {flow::Scan::Bounded, flow::Scan::EveryStep}) {
        Recorder r(0.01);
        EXPECT_THROW(trapezoid::search({1e12, 0.025, 0.001, 5, 1.5, 0}, scan, &r), Cancelled);
        r.expectRising();
    }
    Recorder atOnce(0);
    floodplain::Section s(river.x, river.y, banks);
    floodplain::Outcome out;
    EXPECT_THROW(floodplain::givenDepth(s, reach, 1, out, &atOnce), Cancelled);
    EXPECT_TRUE(out.q.empty()); // stopped before the level
}

TEST(SearchProgress, TheRatingTableStopsWhenTold) {
    section::SectionData river;
    river.x = {0, 10, 20, 30, 40, 50};
    river.y = {105, 101, 100, 100.5f, 101.5f, 106};
    Recorder all;
    EXPECT_EQ(natural::ratingTable(river, 0.03f, 0.001, 106, 0.001, &all).size(), 6001u);
    EXPECT_EQ(all.fractions.size(), 94u); // levels 1, 65, …, 5953 of 6001
    EXPECT_EQ(all.fractions.front(), 0);
    EXPECT_DOUBLE_EQ(all.fractions.back(), 5952.0 / 6001);
    all.expectRising();
    Recorder half(0.5);
    EXPECT_THROW(natural::ratingTable(river, 0.03f, 0.001, 106, 0.001, &half), Cancelled);
    EXPECT_LT(half.fractions.back(), 0.52);
}

namespace {

// The kept values of a session, by name, as text, to compare before and after.
std::vector<std::string> keptTexts(const Session& s, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* name : names)
        out.push_back(displayText(s.values()[name], -1));
    return out;
}

} // namespace

TEST(SearchProgress, ACancelledFloodplainSearchKeepsNothingOfItsLaterSteps) {
    const testing_support::TempFolder folder;
    const std::string path =
        folder.file("river.txt", "10\n0,104\n20,102.5\n40,102\n50,101.8\n55,99\n65,98\n"
                                 "75,99.2\n80,101.9\n95,102.2\n120,104.5\n50,80\n");
    Session session(floodplain::calculator);
    const Method& m = floodplain::depthOfDischarge;
    session.type(m, floodplain::input::surveyFile, path);
    session.type(m, floodplain::input::discharge, "60");
    ASSERT_TRUE(session.compute(m).done());
    const auto later = {"h",  "A",  "χ",  "R",  "C",  "At", "χt", "Rt", "Ct",
                        "Ht", "Ac", "χc", "Rc", "Cc", "Hc", "Qc", "Qt", "水位"};
    const std::vector<std::string> before = keptTexts(session, later);
    const std::string box = session.field(m, floodplain::resultBox);

    // never reached within 100 m: without a stop the search fails, keeping its last step
    session.type(m, floodplain::input::discharge, "1e9");
    Recorder r(0.5);
    EXPECT_EQ(session.compute(m, &r).end, RunOutcome::End::Cancelled);
    EXPECT_EQ(keptTexts(session, later), before);
    EXPECT_EQ(session.field(m, floodplain::resultBox), box);
    r.expectRising();
    // the same run without a stop fails and keeps the flow of its last step
    EXPECT_EQ(session.compute(m).end, RunOutcome::End::Failed);
    EXPECT_NE(keptTexts(session, later), before);
}

TEST(SearchProgress, ACancelledNaturalSearchOrTableKeepsNothingOfItsLaterSteps) {
    const testing_support::TempFolder folder;
    const std::string path = folder.file(
        "river.txt", "6\r\n0,105\r\n10,101\r\n20,100\r\n30,100.5\r\n40,101.5\r\n50,106\r\n");
    Session session(natural::calculator);
    const Method& m = natural::uniformFlow;
    session.type(m, "Q", "10");
    session.type(m, "n", "0.03");
    session.type(m, "i", "0.001");
    session.type(m, natural::sectionFile, path);
    ASSERT_TRUE(session.compute(m).done());
    const auto later = {"Zb", "A", "χ", "Z", "h", "V", "B"};
    const std::vector<std::string> before = keptTexts(session, later);
    session.type(m, "Q", "1e12");
    Recorder r(0.5);
    EXPECT_EQ(session.compute(m, &r).end, RunOutcome::End::Cancelled);
    EXPECT_EQ(keptTexts(session, later), before);
    r.expectRising();

    Session rating(natural::ratingCalculator);
    const Method& t = natural::rating;
    rating.type(t, "n", "0.03");
    rating.type(t, "i", "0.001");
    rating.type(t, "顶高程", "106");
    rating.type(t, "步长", "0.001");
    rating.type(t, natural::sectionFile, path);
    Recorder half(0.5);
    EXPECT_EQ(rating.compute(t, &half).end, RunOutcome::End::Cancelled);
    EXPECT_FALSE(rating.output(t).has_value());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rating.values()["Zb"]));
}
