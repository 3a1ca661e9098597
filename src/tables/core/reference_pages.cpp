/*
 * Holds the reference tables as data and lays them out as pages for their windows. The row vectors
 * at the top carry the tables' values, with empty entries where a value was not recorded. The
 * layout functions turn them into Tables of Cells. makePages assembles each window's Page with its
 * caption, title, tables, notes, source and links to neighbouring pages. referencePages builds the
 * pages once, and the lookups, size helpers and blankCells read from that list; the accessors hand
 * the raw rows to other code.
 */
#include "tables/core/reference_pages.h"

#include <algorithm>
#include <stdexcept>

namespace qelvan::tables {

namespace {

// An empty Entry: a cell holding it counts in blankCells and is drawn shaded.
const Entry blank = std::nullopt;

// ---- Code tables ----------------------------------------------------------------------

// Highway code table 7.3.1-3, in the printed order (the page prints it in two halves).
// Values as printed in JTG C30-2015 table 8.3.1-3, the same table under its later number.
const std::vector<VelocityRow> highwayVelocity = {
    {"砂", "细", "0.05～0.25", "0.35～0.32"},    {"砂", "中", "0.25～0.50", "0.32～0.40"},
    {"砂", "粗", "0.50～2.00", "0.40～0.60"},    {"圆砾", "小", "2.00～5.00", "0.60～0.90"},
    {"圆砾", "中", "5.00～10.00", "0.90～1.20"}, {"圆砾", "大", "10～20", "1.20～1.50"},
    {"卵石", "小", "20～40", "1.50～2.00"},      {"卵石", "中", "40～60", "2.00～2.30"},
    {"卵石", "大", "60～200", "2.30～3.60"},     {"漂石", "小", "200～400", "3.60～4.70"},
    {"漂石", "中", "400～800", "4.70～6.00"},    {"漂石", "大", "＞800", "＞6.00"},
};

// Railway code table F: the same layout; only its first and last rows are confirmed.
const std::vector<VelocityRow> railwayVelocity = {
    {"砂", "细", "0.05～0.25", "0.35～0.32"},
    {"砂", "中", blank, blank},
    {"砂", "粗", blank, blank},
    {"砾石", "小", blank, blank},
    {"砾石", "中", blank, blank},
    {"砾石", "大", blank, blank},
    {"卵石", "小", blank, blank},
    {"卵石", "中", blank, blank},
    {"卵石", "大", blank, blank},
    {"漂石", "小", blank, blank},
    {"漂石", "中", blank, blank},
    {"漂石", "大", "＞800", "＞6.00"},
};

// Each row is a design velocity followed by nine μ values, one for each span heading;
// contractionTable writes one cell per value, so every row has nine to fill the nine columns.
const std::vector<ContractionRow> contraction = {
    {"＜1.0", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"1.0", {"0.96", "0.97", "0.98", "0.99", "0.99", "0.99", "0.99", "0.99", "0.99"}},
    {"1.5", {"0.96", "0.96", "0.97", "0.97", "0.98", "0.98", "0.98", "0.99", "0.99"}},
    {"2.0", {"0.93", "0.94", "0.95", "0.97", "0.97", "0.98", "0.98", "0.98", "0.98"}},
    {"2.5", {"0.90", "0.93", "0.94", "0.96", "0.96", "0.97", "0.97", "0.98", "0.98"}},
    // Vs 3.0, L0 20 m: the source read is doubtful, left to the printed code.
    {"3.0", {"0.89", "0.91", "0.93", blank, "0.96", "0.96", "0.97", "0.97", "0.98"}},
    {"3.5", {blank, blank, blank, blank, blank, blank, blank, blank, blank}},
    {"≥4.0", {"0.85", blank, blank, blank, blank, blank, blank, blank, blank}},
};

const std::vector<RoughnessRow> roughness = {
    {"光滑不透水护面(沥青混凝土)", "1.0"},
    {"混凝土及混凝土板护面", "0.9"},
    {"草皮护面", "0.85～0.90"},
    {"砌石护面", "0.75～0.80"},
    {"抛填两层块石(不透水基础)", "0.60～0.65"},
    {"抛填两层块石(透水基础)", "0.50～0.55"},
    {"四脚空心方块(安放一层)", "0.55"},
    {"四脚锥体(安放二层)", "0.40"},
    {"扭工字块体(安放二层)", "0.38"},
};

// Only one pier shape is recorded; pierShapeTable follows it with blank rows. Its sketch is drawn
// as the image "sketch:circular-pier".
const std::vector<PierShapeRow> pierShapeRows = {
    {"圆形墩", "circular-pier", "1.00", "B_{1}＝d"},
};

// ---- Page layout ----------------------------------------------------------------------

Cell head(std::string text, int colSpan = 1, int rowSpan = 1) {
    // head takes colSpan before rowSpan, while Cell stores rowSpan first; heading cells are drawn
    // bold.
    return Cell{std::move(text), rowSpan, colSpan, true, {}};
}
Cell value(Entry text, int rowSpan = 1) {
    // A value cell spans one column and may span rows; an empty Entry makes it a blank cell.
    return Cell{std::move(text), rowSpan, 1, false, {}};
}

// Rows [first, last) of a velocity table, the material named once per group of grades.
Table velocityTable(const std::vector<VelocityRow>& rows, size_t first, size_t last) {
    Table t;
    // Four column widths adding to 100%: the material heading spans the first two.
    t.columnWidths = {22, 12, 33, 33};
    t.rows.push_back(
        {head("河床泥沙", 2), head("平均粒径 ‾{d}（mm）"), head("不冲刷流速 v_{H1}（m/s）")});
    for (size_t i = first; i < last; ++i) {
        Row r;
        // The material is written once per run of equal materials, spanning the run's rows. Later
        // rows of the run start with the grade instead, so they have one cell fewer. In
        // highwayVelocity, rows 0..2 are all "砂", so row 0's material cell spans 3.
        if (i == first || rows[i - 1].material != rows[i].material) {
            int span = 1;
            // The run stops at last, and a row at first always opens a group, so a run that
            // continues across a split is named again on the second half.
            while (i + span < last && rows[i + span].material == rows[i].material)
                ++span;
            r.push_back(value(rows[i].material, span));
        }
        r.push_back(value(rows[i].grade));
        r.push_back(value(rows[i].grain));
        r.push_back(value(rows[i].velocity));
        t.rows.push_back(std::move(r));
    }
    return t;
}

Table contractionTable() {
    Table t;
    // A 19% velocity column and nine 9% span columns, 100% in all.
    t.columnWidths = {19, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    // The velocity heading spans two rows, so the second header row holds only the nine span
    // headings.
    t.rows.push_back({head("设计流速 V_{s}（m/s）", 1, 2), head("单孔净跨径 L_{0}（m）", 9)});
    Row spans;
    for (const char* s : contractionSpans)
        spans.push_back(head(s));
    t.rows.push_back(std::move(spans));
    for (const ContractionRow& c : contraction) {
        // Each row's velocity is a heading cell, followed by its nine μ values.
        Row r{head(c.velocity)};
        for (const Entry& mu : c.mu)
            r.push_back(value(mu));
        t.rows.push_back(std::move(r));
    }
    return t;
}

// Rows [first, last) of the K△ table.
Table roughnessTable(size_t first, size_t last) {
    Table t;
    // Two columns, 68% and 32%, for facing type and K△.
    t.columnWidths = {68, 32};
    t.rows.push_back({head("护面类型"), head("K△")});
    // Rows [first, last) let the table be printed in parts; makePages splits its nine rows 5 and
    // 4.
    for (size_t i = first; i < last; ++i)
        t.rows.push_back({value(roughness[i].facing), value(roughness[i].coefficient)});
    return t;
}

// A page of the pier shape table: the confirmed rows (first page only), then blank rows.
Table pierShapeTable(bool withConfirmedRows, int blankRows) {
    Table t;
    t.columnWidths = {18, 30, 20, 32};
    t.blankLines = 4; // as high as a row with a sketch
    t.rows.push_back(
        {head("墩形"), head("平面示意图"), head("墩形系数 K_{ξ}"), head("桥墩计算宽度 B_{1}")});
    // Only the first page carries the recorded rows; its sketch cell has a sketch name and so is
    // not counted as blank.
    if (withConfirmedRows)
        for (const PierShapeRow& p : pierShapeRows)
            t.rows.push_back({value(p.shape), Cell{std::string(), 1, 1, false, p.sketch},
                              value(p.kxi), value(p.width)});
    // Each blank row has four blank cells, each padded to blankLines lines.
    for (int i = 0; i < blankRows; ++i)
        t.rows.push_back({value(blank), value(blank), value(blank), value(blank)});
    return t;
}

const std::string highwayCode = "《公路工程水文勘测设计规范》JTG C30-2002";
const std::string railwayCode = "《铁路工程水文勘测设计规范》TB 10017";

std::vector<Page> makePages() {
    const std::string vTitle = "水深1m时非黏性土不冲刷流速 v_{H1}";
    const std::string gTitle = "墩形系数 K_{ξ} 及桥墩计算宽度 B_{1}";
    const std::string pierRest = "本程序仅录入圆形墩一行；其余墩形及其 K_{ξ}、B_{1} "
                                 "未能核实，请查阅规范原文本表。";
    const std::string pierPage = "本页墩形及其 K_{ξ}、B_{1} 未能核实，未予录入；"
                                 "请查阅规范原文本表相应页。";
    const std::string railwayG = railwayCode + "，表G";
    const std::string highwayB = highwayCode + "，附录B 表B（JTG C30-2015 中为附录C 表C）";
    const std::string contractionNote1 =
        "1. 系数μ是指墩台侧面因漩涡形成滞流区而减少过水面积的折减系数。";
    const std::string contractionNote2 =
        "2. 当单孔净跨径 L_{0}＞45m 时，可按 μ＝1－0.375V_{s}/L_{0} 计算；"
        "对不等跨的桥孔，可采用各孔μ值的平均值；单孔净跨径 L_{0}＞200m 时，取μ＝1.0。";

    std::vector<Page> pages;
    pages.push_back(Page{"Form7",
                         ReferenceTable::RailwayNonScourVelocity,
                         "表F",
                         856,
                         809,
                         12870,
                         12030,
                         "表F　" + vTitle,
                         {velocityTable(railwayVelocity, 0, railwayVelocity.size())},
                         {},
                         railwayCode + "，表F",
                         {},
                         {},
                         "Image1"});
    // Adds one pier shape page. The first page gets the recorded rows plus 4 blank rows, each
    // later page 5 blank rows. The one note is stored as the page's only note.
    const auto pier = [&](std::string window, ReferenceTable table, std::string caption, int pw,
                          int ph, int cw, int ch, std::string title, bool first, std::string note,
                          const std::string& source, std::optional<PageLink> previous,
                          std::optional<PageLink> next) {
        pages.push_back(Page{std::move(window),
                             table,
                             std::move(caption),
                             pw,
                             ph,
                             cw,
                             ch,
                             std::move(title),
                             {pierShapeTable(first, first ? 4 : 5)},
                             {std::move(note)},
                             source,
                             std::move(previous),
                             std::move(next)});
    };
    // The railway pages go forward with Command2 and back with Command3; the highway pages below
    // use Command2 to go back and Command3 to go forward.
    pier("Form8", ReferenceTable::RailwayPierShape, "表G", 638, 800, 10545, 12015, "表G　" + gTitle,
         true, pierRest, railwayG, {}, PageLink{"Command2", "Form9"});
    pier("Form9", ReferenceTable::RailwayPierShape, "续表G", 526, 800, 8970, 11910,
         "续表G　" + gTitle, false, pierPage, railwayG, PageLink{"Command3", "Form8"},
         PageLink{"Command2", "Form10"});
    pier("Form10", ReferenceTable::RailwayPierShape, "续表G", 528, 800, 8955, 11955,
         "续表G　" + gTitle, false, pierPage, railwayG, PageLink{"Command3", "Form9"},
         PageLink{"Command2", "Form11"});
    pier("Form11", ReferenceTable::RailwayPierShape, "续表G", 528, 800, 8880, 11880,
         "续表G　" + gTitle, false, pierPage, railwayG, PageLink{"Command3", "Form10"}, {});
    pages.push_back(Page{"Form13",
                         ReferenceTable::PierContraction,
                         "表7.3.1-1",
                         1030,
                         715,
                         15690,
                         10695,
                         "表7.3.1-1　桥墩水流侧向压缩系数 μ",
                         {contractionTable()},
                         {contractionNote1, contractionNote2},
                         highwayCode + "，表7.3.1-1（数值录自 JTG C30-2015 表8.3.1-1）",
                         {},
                         {}});
    // half is 12 / 2 = 6, so the two side-by-side tables have six rows each, and each has its own
    // header row.
    const size_t half = highwayVelocity.size() / 2;
    pages.push_back(Page{"Form14",
                         ReferenceTable::HighwayNonScourVelocity,
                         "表7.3.1-3",
                         1075,
                         469,
                         15990,
                         7140,
                         "表7.3.1-3　" + vTitle,
                         {velocityTable(highwayVelocity, 0, half),
                          velocityTable(highwayVelocity, half, highwayVelocity.size())},
                         {},
                         highwayCode + "，表7.3.1-3（数值录自 JTG C30-2015 表8.3.1-3）",
                         {},
                         {}});
    pier("Form15", ReferenceTable::HighwayPierShape, "表B", 627, 800, 10395, 12150,
         "表B　" + gTitle, true, pierRest, highwayB, {}, PageLink{"Command2", "Form16"});
    pier("Form16", ReferenceTable::HighwayPierShape, "续表B", 522, 800, 8820, 12090,
         "续表B　" + gTitle, false, pierPage, highwayB, PageLink{"Command2", "Form15"},
         PageLink{"Command3", "Form17"});
    pier("Form17", ReferenceTable::HighwayPierShape, "续表B", 530, 800, 9030, 11985,
         "续表B　" + gTitle, false, pierPage, highwayB, PageLink{"Command2", "Form16"},
         PageLink{"Command3", "Form18"});
    pier("Form18", ReferenceTable::HighwayPierShape, "续表B", 558, 800, 9405, 11505,
         "续表B　" + gTitle, false, pierPage, highwayB, PageLink{"Command2", "Form17"}, {});
    // The K△ table is split into rows 0..4 and 5..8, drawn side by side.
    pages.push_back(Page{"KA",
                         ReferenceTable::SlopeRoughness,
                         "K△取值",
                         660,
                         272,
                         10140,
                         4350,
                         "表C.3.1-1　糙率及渗透性系数 K△",
                         {roughnessTable(0, 5), roughnessTable(5, roughness.size())},
                         {},
                         "《堤防工程设计规范》GB 50286，表C.3.1-1",
                         {},
                         {},
                         {},
                         true});
    return pages;
}

} // namespace

const std::vector<VelocityRow>& highwayNonScourVelocity() {
    return highwayVelocity;
}
const std::vector<VelocityRow>& railwayNonScourVelocity() {
    return railwayVelocity;
}
const std::vector<ContractionRow>& pierContraction() {
    return contraction;
}
const std::vector<RoughnessRow>& slopeRoughness() {
    return roughness;
}
const std::vector<PierShapeRow>& pierShapes() {
    return pierShapeRows;
}

// Built on first call and kept, so the pointers from findPage and the references from firstPage
// keep pointing at the same pages.
const std::vector<Page>& referencePages() {
    static const std::vector<Page> pages = makePages();
    return pages;
}

// An exact match on the window name; nullptr when no page belongs to that window.
const Page* findPage(std::string_view window) {
    for (const Page& p : referencePages())
        if (p.window == window) return &p;
    return nullptr;
}

const Page& firstPage(ReferenceTable table) {
    // The pages are in window order, a paged table's from its first page on.
    for (const Page& p : referencePages())
        if (p.table == table) return p;
    // Reached only for a table that makePages gives no page.
    throw std::logic_error("a reference table without pages");
}

int clientWidth(const Page& page) {
    // Twips over 15, truncated: 12870 gives 858.
    return page.clientWidthTwips / 15;
}
int clientHeight(const Page& page) {
    return page.clientHeightTwips / 15;
}
int drawnWidth(const Page& page) {
    // The drawn size is the smaller of the picture size and the client size.
    return std::min(page.pictureWidth, clientWidth(page));
}
int drawnHeight(const Page& page) {
    return std::min(page.pictureHeight, clientHeight(page));
}

// Blank means no text and no sketch, the same test cellHtml shades by; the count is taken over
// every table of the page.
int blankCells(const Page& page) {
    int n = 0;
    for (const Table& t : page.tables)
        for (const Row& r : t.rows)
            for (const Cell& c : r)
                if (!c.text && c.sketch.empty()) ++n;
    return n;
}

} // namespace qelvan::tables
