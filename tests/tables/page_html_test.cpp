// The reference-table pages drawn as rich text: every page names its source and defers to
// the printed code, blank cells are shaded, symbols are set as subscripts, overlines and
// sketches.
#include "tables/core/page_html.h"
#include "tables/core/reference_pages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace qelvan::tables;

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const Page& page(const char* window) {
    const Page* p = findPage(window);
    if (!p) throw std::runtime_error(std::string("no page ") + window);
    return *p;
}

} // namespace

TEST(Pages, EveryPageNamesItsSourceAndDefersToThePrintedCode) {
    for (const Page& p : referencePages()) {
        SCOPED_TRACE(p.window);
        const std::string html = pageHtml(p);
        EXPECT_NE(html.find("以规范原文为准"), std::string::npos);
        EXPECT_NE(html.find("出处："), std::string::npos);
        EXPECT_FALSE(p.source.empty());
        // Blank cells are shaded, one shading per blank, and explained in the footnote.
        const std::string shade = "bgcolor=\"" + std::string(blankShade) + "\"";
        EXPECT_EQ(count(html, shade), size_t(blankCells(p)));
        EXPECT_EQ(html.find("请查阅规范原文") != std::string::npos, blankCells(p) > 0);
        // Every value cell's text is drawn.
        for (const Table& t : p.tables)
            for (const Row& r : t.rows)
                for (const Cell& c : r)
                    if (c.text && !c.heading && c.text->find("_{") == std::string::npos) {
                        EXPECT_NE(html.find(">" + *c.text + "</td>"), std::string::npos) << *c.text;
                    }
    }
}

TEST(Pages, SymbolsAreSetAsSubscriptsOverlinesAndSketches) {
    const std::string mu = pageHtml(page("Form13"));
    EXPECT_NE(mu.find("<b>＜1.0</b>"), std::string::npos);
    EXPECT_NE(mu.find("L<sub>0</sub>"), std::string::npos);
    EXPECT_EQ(mu.find("_{"), std::string::npos);
    const std::string v = pageHtml(page("Form14"));
    EXPECT_NE(v.find("<span style=\"text-decoration: overline;\">d</span>"), std::string::npos);
    EXPECT_NE(v.find("v<sub>H1</sub>"), std::string::npos);
    const std::string b = pageHtml(page("Form15"));
    EXPECT_NE(b.find("B<sub>1</sub>＝d"), std::string::npos);
    EXPECT_NE(b.find("<img src=\"sketch:circular-pier\""), std::string::npos);
}
