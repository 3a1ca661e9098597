// The clipboard text of a table, as a spreadsheet pastes it.
#include "common/core/tab_separated.h"

#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Every row ends in a line feed, the last one too, so a single cell "1.57" gives "1.57\n".
TEST(TabSeparated, CellsJoinedByTabsAndEveryRowEndedByALineFeed) {
    EXPECT_EQ(tabSeparated({{"水位（m）", "流量（m3/s）"}, {"100.00", "0.00"}, {"100.50", "1.57"}}),
              "水位（m）\t流量（m3/s）\n100.00\t0.00\n100.50\t1.57\n");
    EXPECT_EQ(tabSeparated({{"1.57"}}), "1.57\n");
}

TEST(TabSeparated, NoRowsNoText) {
    EXPECT_EQ(tabSeparated({}), "");
}

// Cells keep their places even when empty: the row "", "a", "" gives "\ta\t", and an empty row
// still gives its own line feed.
TEST(TabSeparated, EmptyCellsKeepTheirPlaces) {
    EXPECT_EQ(tabSeparated({{"", "a", ""}, {}, {"b"}}), "\ta\t\n\nb\n");
}

// A cell is wrapped in quotes, with each quote inside it doubled, when it holds a tab, a line feed
// or a carriage return, or when it starts with a quote.
TEST(TabSeparated, ACellThatWouldSplitIsQuotedWithItsQuotesDoubled) {
    EXPECT_EQ(tabSeparated({{"a\tb", "x"}}), "\"a\tb\"\tx\n");
    EXPECT_EQ(tabSeparated({{"two\nlines", "cr\r"}}), "\"two\nlines\"\t\"cr\r\"\n");
    EXPECT_EQ(tabSeparated({{"\"quoted\" start"}}), "\"\"\"quoted\"\" start\"\n");
    EXPECT_EQ(tabSeparated({{"say \"hi\"\tthere"}}), "\"say \"\"hi\"\"\tthere\"\n");
}

// A quote that appears elsewhere in an otherwise plain cell is left as it is.
TEST(TabSeparated, AQuoteInsideACellNeedsNoQuotes) {
    EXPECT_EQ(tabSeparated({{"b'", "5\" pipe"}}), "b'\t5\" pipe\n");
}

} // namespace
} // namespace qelvan
