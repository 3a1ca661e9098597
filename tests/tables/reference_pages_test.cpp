// The reference-table pages against the code tables as they were read from the printed
// codes. The source rows below are copied as they stand in the reading notes (markdown
// rows, ASCII "~" and ">"), so that a value typed wrongly into the pages shows up here.
#include "tables/core/page_html.h"
#include "tables/core/reference_pages.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace qelvan::tables;

namespace {

// Only spaces are stripped, not tabs. A text of spaces only, or an empty text, has no first
// non-space, so it returns an empty string, e.g. "  0.93 (a) " gives "0.93 (a)".
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    const size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "| a | b |" → {"a", "b"}
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    // Reading starts after the first bar, and each later bar closes a cell, so any text after the
    // last bar is dropped. A row with no bar gives npos + 1, which wraps to 0 and yields no cells.
    size_t start = row.find('|') + 1;
    for (size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1)
        out.push_back(trim(row.substr(start, bar - start)));
    return out;
}

// The notes' ASCII forms in the pages' typography: "a ~ b" → "a～b", "> x" → "＞x",
// "< x" → "＜x", "≥ x" → "≥x".
std::string typeset(std::string s) {
    // " ~ " is replaced everywhere, turning "0.05 ~ 0.25" into "0.05～0.25". The other three forms
    // are replaced only at the start and only with the space after them, so "> 800" becomes "＞800"
    // and "≥ 4.0" becomes "≥4.0".
    s = std::regex_replace(s, std::regex(" ~ "), "～");
    s = std::regex_replace(s, std::regex("^> "), "＞");
    s = std::regex_replace(s, std::regex("^< "), "＜");
    s = std::regex_replace(s, std::regex("^≥ "), "≥");
    return s;
}

// A source cell: "?" (with or without a note mark) and "(b)" are not confirmed; "(a)"
// marks a value read from one source only, which is drawn.
Entry sourceEntry(const std::string& cell) {
    // A "?" anywhere, as in "? (c)", or a "(b)" mark, as in "0.93 (b)", means a blank cell.
    // Otherwise the "(a)" mark is removed and the rest trimmed, so "0.93 (a)" gives "0.93".
    if (cell.find('?') != std::string::npos || cell.find("(b)") != std::string::npos)
        return std::nullopt;
    return trim(std::regex_replace(cell, std::regex("\\(a\\)"), ""));
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Each search restarts one character after the last hit, so overlapping hits are counted:
    // "aaa" holds "aa" twice.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const Page& page(const char* window) {
    const Page* p = findPage(window);
    // Throwing names the missing window in the failure instead of dereferencing a null page.
    // googletest reports an exception inside a test body as a failure of that test.
    if (!p) throw std::runtime_error(std::string("no page ") + window);
    return *p;
}

} // namespace

TEST(NonScourVelocity, HighwayTableHoldsEveryRowOfTheCode) {
    const char* source[] = {
        "| 砂 | 细 | 0.05 ~ 0.25 | 0.35 ~ 0.32 |",    "| 砂 | 中 | 0.25 ~ 0.50 | 0.32 ~ 0.40 |",
        "| 砂 | 粗 | 0.50 ~ 2.00 | 0.40 ~ 0.60 |",    "| 圆砾 | 小 | 2.00 ~ 5.00 | 0.60 ~ 0.90 |",
        "| 圆砾 | 中 | 5.00 ~ 10.00 | 0.90 ~ 1.20 |", "| 圆砾 | 大 | 10 ~ 20 | 1.20 ~ 1.50 |",
        "| 卵石 | 小 | 20 ~ 40 | 1.50 ~ 2.00 |",      "| 卵石 | 中 | 40 ~ 60 | 2.00 ~ 2.30 |",
        "| 卵石 | 大 | 60 ~ 200 | 2.30 ~ 3.60 |",     "| 漂石 | 小 | 200 ~ 400 | 3.60 ~ 4.70 |",
        "| 漂石 | 中 | 400 ~ 800 | 4.70 ~ 6.00 |",    "| 漂石 | 大 | > 800 | > 6.00 |",
    };
    const auto& rows = highwayNonScourVelocity();
    // The rows are compared by index, so the table must match the code's order as well as its
    // count. The ASSERT stops the test before a short table is indexed past its end.
    ASSERT_EQ(rows.size(), std::size(source));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto c = cells(source[i]);
        SCOPED_TRACE(source[i]);
        EXPECT_EQ(rows[i].material, c[0]);
        EXPECT_EQ(rows[i].grade, c[1]);
        // Material and grade are compared as typed; grain and velocity first get the pages'
        // typography, so "> 6.00" is expected as "＞6.00".
        EXPECT_EQ(rows[i].grain, typeset(c[2]));
        EXPECT_EQ(rows[i].velocity, typeset(c[3]));
    }
}

TEST(NonScourVelocity, RailwayTableShowsOnlyTheRowsTheCodeDescriptionGives) {
    // Table F was not read from the railway code itself; the window's description gives
    // fine sand 0.05 to 0.25 mm → 0.35 to 0.32 m/s and boulders above 800 mm → above 6.00.
    const auto& rows = railwayNonScourVelocity();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().grade, "细");
    EXPECT_EQ(rows.front().grain, "0.05～0.25");
    EXPECT_EQ(rows.front().velocity, "0.35～0.32");
    EXPECT_EQ(rows.back().grade, "大");
    EXPECT_EQ(rows.back().grain, "＞800");
    EXPECT_EQ(rows.back().velocity, "＞6.00");
    // The loop runs from the second row to the one before last: the rows between the two ends the
    // description gives must have neither grain nor velocity.
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].grain) << "row " << i;
        EXPECT_FALSE(rows[i].velocity) << "row " << i;
    }
    // 20 matches the ten middle rows, each lacking a grain and a velocity.
    EXPECT_EQ(blankCells(page("Form7")), 20);
}

TEST(PierContraction, ConfirmedCellsAreDrawnAndTheRestLeftBlank) {
    const char* source[] = {
        "| < 1.0 | 1.00 | 1.00 | 1.00 | 1.00 | 1.00 | 1.00 | 1.00 | 1.00 | 1.00 |",
        "| 1.0 | 0.96 | 0.97 | 0.98 | 0.99 | 0.99 | 0.99 | 0.99 | 0.99 | 0.99 |",
        "| 1.5 | 0.96 | 0.96 | 0.97 | 0.97 | 0.98 | 0.98 | 0.98 | 0.99 | 0.99 |",
        "| 2.0 | 0.93 (a) | 0.94 | 0.95 | 0.97 | 0.97 | 0.98 | 0.98 | 0.98 | 0.98 |",
        "| 2.5 | 0.90 | 0.93 (a) | 0.94 | 0.96 | 0.96 | 0.97 | 0.97 | 0.98 | 0.98 |",
        "| 3.0 | 0.89 | 0.91 | 0.93 (a) | 0.93 (b) | 0.96 | 0.96 | 0.97 | 0.97 | 0.98 |",
        "| 3.5 | ? | ? | ? | ? | ? | ? | ? | ? | ? |",
        "| ≥ 4.0 | ? (c) | ? | ? | ? | ? | ? | ? | ? | ? |",
    };
    const auto& rows = pierContraction();
    ASSERT_EQ(rows.size(), std::size(source));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto c = cells(source[i]);
        SCOPED_TRACE(source[i]);
        EXPECT_EQ(rows[i].velocity, typeset(c[0]));
        // Nine contraction columns follow the velocity cell; contractionSpans[k] names the failing
        // column in the message.
        for (size_t k = 0; k < 9; ++k) {
            Entry expected = sourceEntry(c[k + 1]);
            // Vs ≥ 4.0, L0 ≤ 10 m: 0.85, as the table's description gives it.
            if (i == 7 && k == 0) expected = "0.85";
            EXPECT_EQ(rows[i].mu[k], expected) << "column " << contractionSpans[k];
        }
    }
    // The blanks are the one "(b)" cell in row 3.0, the nine "?" cells of row 3.5, and the eight
    // "?" cells of row ≥ 4.0 besides the 0.85 cell.
    EXPECT_EQ(blankCells(page("Form13")), 1 + 9 + 8);
}

TEST(SlopeRoughness, TableC311IsComplete) {
    const char* source[] = {
        "| 光滑不透水护面(沥青混凝土) | 1.0 |",
        "| 混凝土及混凝土板护面 | 0.9 |",
        "| 草皮护面 | 0.85～0.90 |",
        "| 砌石护面 | 0.75～0.80 |",
        "| 抛填两层块石(不透水基础) | 0.60～0.65 |",
        "| 抛填两层块石(透水基础) | 0.50～0.55 |",
        "| 四脚空心方块(安放一层) | 0.55 |",
        "| 四脚锥体(安放二层) | 0.40 |",
        "| 扭工字块体(安放二层) | 0.38 |",
    };
    const auto& rows = slopeRoughness();
    ASSERT_EQ(rows.size(), std::size(source));
    // These source rows are already set with "～", so they are compared without typeset.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto c = cells(source[i]);
        EXPECT_EQ(rows[i].facing, c[0]);
        EXPECT_EQ(rows[i].coefficient, c[1]);
    }
    EXPECT_EQ(blankCells(page("KA")), 0);
    const std::string html = pageHtml(page("KA"));
    for (const auto& r : rows) {
        // Each facing must be drawn in exactly one cell; a coefficient only has to appear at least
        // once.
        EXPECT_EQ(count(html, ">" + r.facing + "</td>"), 1u) << r.facing;
        EXPECT_NE(html.find(">" + r.coefficient + "</td>"), std::string::npos);
    }
}

TEST(PierShapes, OnlyTheCircularPierIsFilledIn) {
    ASSERT_EQ(pierShapes().size(), 1u);
    EXPECT_EQ(pierShapes()[0].shape, "圆形墩");
    EXPECT_EQ(pierShapes()[0].kxi, "1.00");
    EXPECT_EQ(pierShapes()[0].width, "B_{1}＝d");
    for (const char* first : {"Form8", "Form15"}) {
        const Page& p = page(first);
        ASSERT_EQ(p.tables.size(), 1u);
        // Row 0 is the heading row, so row 1 is the first filled row.
        EXPECT_EQ(p.tables[0].rows[1][0].text, "圆形墩") << first;
        EXPECT_EQ(p.tables[0].rows[1][1].sketch, "circular-pier") << first;
        EXPECT_EQ(blankCells(p), 4 * 4) << first;
    }
    // The continuation pages hold nothing but their heading row.
    for (const char* rest : {"Form9", "Form10", "Form11", "Form16", "Form17", "Form18"}) {
        const Page& p = page(rest);
        size_t cellsBelowHeading = 0;
        // Every cell below the heading must be blank. The EXPECT_GT keeps the check from passing
        // on a page with no cells below its heading.
        for (size_t r = 1; r < p.tables[0].rows.size(); ++r)
            cellsBelowHeading += p.tables[0].rows[r].size();
        EXPECT_EQ(blankCells(p), int(cellsBelowHeading)) << rest;
        EXPECT_GT(cellsBelowHeading, 0u) << rest;
    }
}

TEST(Pages, CaptionsAndSizesOfTheTwelveViewers) {
    struct Expected {
        const char* window;
        const char* caption;
        int pictureWidth, pictureHeight, clientWidthTwips, clientHeightTwips;
    };
    const Expected expected[] = {
        {"Form7", "表F", 856, 809, 12870, 12030},
        {"Form8", "表G", 638, 800, 10545, 12015},
        {"Form9", "续表G", 526, 800, 8970, 11910},
        {"Form10", "续表G", 528, 800, 8955, 11955},
        {"Form11", "续表G", 528, 800, 8880, 11880},
        {"Form13", "表7.3.1-1", 1030, 715, 15690, 10695},
        {"Form14", "表7.3.1-3", 1075, 469, 15990, 7140},
        {"Form15", "表B", 627, 800, 10395, 12150},
        {"Form16", "续表B", 522, 800, 8820, 12090},
        {"Form17", "续表B", 530, 800, 9030, 11985},
        {"Form18", "续表B", 558, 800, 9405, 11505},
        {"KA", "K△取值", 660, 272, 10140, 4350},
    };
    ASSERT_EQ(referencePages().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        // The pages are compared by position, so referencePages must keep exactly this order.
        const Page& p = referencePages()[i];
        const Expected& e = expected[i];
        EXPECT_EQ(p.window, e.window);
        EXPECT_EQ(p.caption, e.caption) << e.window;
        EXPECT_EQ(p.pictureWidth, e.pictureWidth) << e.window;
        EXPECT_EQ(p.pictureHeight, e.pictureHeight) << e.window;
        EXPECT_EQ(p.clientWidthTwips, e.clientWidthTwips) << e.window;
        EXPECT_EQ(p.clientHeightTwips, e.clientHeightTwips) << e.window;
    }
    // A picture larger than the client area is drawn to fit it: Form18 shows 558 × 767.
    EXPECT_EQ(drawnWidth(page("Form18")), 558);
    EXPECT_EQ(drawnHeight(page("Form18")), 767);
    EXPECT_EQ(drawnWidth(page("Form14")), 1066);
    EXPECT_EQ(drawnHeight(page("Form14")), 469);
}

TEST(Pages, PagingButtonsOfBothChains) {
    struct Expected {
        const char* window;
        const char* command2; // "下一页 Form9", "上一页 Form15" or "" for none
        const char* command3;
    };
    // Form16 to Form18 put 上一页 on Command2 and 下一页 on Command3, the reverse of Form8 to Form11.
    const Expected expected[] = {
        {"Form8", "下一页 Form9", ""},
        {"Form9", "下一页 Form10", "上一页 Form8"},
        {"Form10", "下一页 Form11", "上一页 Form9"},
        {"Form11", "", "上一页 Form10"},
        {"Form15", "下一页 Form16", ""},
        {"Form16", "上一页 Form15", "下一页 Form17"},
        {"Form17", "上一页 Form16", "下一页 Form18"},
        {"Form18", "上一页 Form17", ""},
    };
    const auto onButton = [](const Page& p, const std::string& button) {
        // next is checked before previous, and a button that opens neither gives an empty string,
        // which the table uses for "no such button".
        if (p.next && p.next->button == button) return "下一页 " + p.next->target;
        if (p.previous && p.previous->button == button) return "上一页 " + p.previous->target;
        return std::string();
    };
    for (const Expected& e : expected) {
        const Page& p = page(e.window);
        EXPECT_EQ(onButton(p, "Command2"), e.command2) << e.window;
        EXPECT_EQ(onButton(p, "Command3"), e.command3) << e.window;
    }
    // The four single-page tables must have neither link.
    for (const char* single : {"Form7", "Form13", "Form14", "KA"}) {
        EXPECT_FALSE(page(single).previous) << single;
        EXPECT_FALSE(page(single).next) << single;
    }
}

TEST(Pages, EveryTableOpensAtTheFirstOfItsPages) {
    const std::pair<ReferenceTable, const char*> expected[] = {
        {ReferenceTable::RailwayNonScourVelocity, "Form7"},
        {ReferenceTable::RailwayPierShape, "Form8"},
        {ReferenceTable::PierContraction, "Form13"},
        {ReferenceTable::HighwayNonScourVelocity, "Form14"},
        {ReferenceTable::HighwayPierShape, "Form15"},
        {ReferenceTable::SlopeRoughness, "KA"},
    };
    size_t reached = 0;
    for (const auto& [table, window] : expected) {
        const Page& first = firstPage(table);
        EXPECT_EQ(first.window, window);
        // The pointer comparison requires firstPage and findPage to give the same page object, not
        // just a page with the same window.
        EXPECT_EQ(findPage(first.window), &first) << window;
        EXPECT_EQ(first.table, table) << window;
        EXPECT_FALSE(first.previous) << window;
        // 下一页 leads through the table's own pages only.
        for (const Page* p = &first; p; p = p->next ? findPage(p->next->target) : nullptr) {
            EXPECT_EQ(p->table, table) << p->window;
            // Each reached page is counted; the total must equal the number of pages, and each
            // page has already been checked to belong to its table.
            ++reached;
        }
    }
    // Every page is one of a table's.
    EXPECT_EQ(reached, referencePages().size());
}
