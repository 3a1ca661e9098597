#pragma once
// The reference-table pages that the viewer windows show, as data: the code tables with
// every value this program could confirm from the printed codes, and the page layout
// (title, table, notes, source). page_html.h draws a page as rich text.
//
// A value that could not be confirmed is held as no value. It is drawn as a shaded blank
// cell and the page's footnote sends the reader to the printed code: an engineer types
// these values into the calculators, and a wrong number is worse than a gap.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::tables {

// A table value: its text, or nothing when it is not confirmed.
using Entry = std::optional<std::string>;

// ---- The code tables ---------------------------------------------------------------

// Non-scouring velocity of non-cohesive soil at 1 m depth, by bed material: grain size
// d̄ in mm, velocity v_H1 in m/s, ranges written "a～b".
struct VelocityRow {
    std::string material; // 砂, 圆砾, …
    std::string grade;    // 细/中/粗 for sand, 小/中/大 otherwise
    Entry grain;          // d̄ (mm)
    Entry velocity;       // v_H1 (m/s)
};
// Highway code, table 7.3.1-3.
const std::vector<VelocityRow>& highwayNonScourVelocity();
// Railway code, table F.
const std::vector<VelocityRow>& railwayNonScourVelocity();

// Lateral contraction coefficient μ of bridge piers: rows by design velocity Vs (m/s),
// columns by single-span net span L0 (m).
inline constexpr std::array<const char*, 9> contractionSpans = {"≤10", "13", "16", "20", "25",
                                                                "30",  "35", "40", "45"};
struct ContractionRow {
    std::string velocity; // Vs (m/s)
    std::array<Entry, 9> mu;
};
const std::vector<ContractionRow>& pierContraction();

// Roughness and permeability coefficient K△ of levee slope facings.
struct RoughnessRow {
    std::string facing;
    std::string coefficient;
};
const std::vector<RoughnessRow>& slopeRoughness();

// Pier shape coefficient Kξ and pier computation width B1, by pier shape.
struct PierShapeRow {
    std::string shape;  // name of the shape
    std::string sketch; // name of its plan sketch
    Entry kxi;
    Entry width; // B1 formula
};
// The rows this program can show; the tables continue in the printed code.
const std::vector<PierShapeRow>& pierShapes();

// ---- Pages --------------------------------------------------------------------------

// The tables a calculator can show, by what they give.
enum class ReferenceTable {
    RailwayNonScourVelocity, // 表F: v_H1 at 1 m depth, railway code
    RailwayPierShape,        // 表G, four pages: Kξ and B1, railway code
    PierContraction,         // 表7.3.1-1: μ of bridge piers
    HighwayNonScourVelocity, // 表7.3.1-3: v_H1 at 1 m depth, highway code
    HighwayPierShape,        // 表B, four pages: Kξ and B1, highway code
    SlopeRoughness,          // 表C.3.1-1: K△ of levee slope facings
};

// One cell of a drawn table. Text is plain; "_{x}" is drawn as a subscript and "‾{x}" as
// an overlined x. A cell with no text is a value not confirmed (shaded blank).
struct Cell {
    Entry text;
    int rowSpan = 1;
    int colSpan = 1;
    bool heading = false;
    std::string sketch; // a plan sketch drawn in the cell, by name
};
using Row = std::vector<Cell>;

struct Table {
    std::vector<Row> rows;
    std::vector<int> columnWidths; // percent of the table width
    int blankLines = 1;            // height of a blank cell in lines of text
};

// A paging button: its object name and the page it leads to.
struct PageLink {
    std::string button; // "Command2" or "Command3"
    std::string target; // window name
};

struct Page {
    std::string window;                              // object name of the viewer window
    ReferenceTable table;                            // the table the page shows (part of)
    std::string caption;                             // window caption
    int pictureWidth = 0, pictureHeight = 0;         // page picture, pixels
    int clientWidthTwips = 0, clientHeightTwips = 0; // window client area, twips
    std::string title;                               // heading above the table
    std::vector<Table> tables;                       // drawn side by side
    std::vector<std::string> notes;                  // the notes printed under the table
    std::string source;                              // code, edition and table number
    std::optional<PageLink> previous;                // 上一页
    std::optional<PageLink> next;                    // 下一页
    // How the window shows the page: in a picture control of this object name, or (when
    // `asBackground`) as the window's own background picture.
    std::string pictureControl = "Picture1";
    bool asBackground = false;
};

// The twelve pages in window order.
const std::vector<Page>& referencePages();
// The page of a viewer window, or nullptr.
const Page* findPage(std::string_view window);
// The page a table opens at: the first of a paged table. Every table has its pages, so a
// table without one is a programming error (std::logic_error).
const Page& firstPage(ReferenceTable table);

// Client area in pixels (15 twips per pixel).
int clientWidth(const Page& page);
int clientHeight(const Page& page);
// The part of the page picture the window shows: pictures that overhang the client area
// are laid out to fit within it.
int drawnWidth(const Page& page);
int drawnHeight(const Page& page);

// Number of cells drawn blank because their value is not confirmed.
int blankCells(const Page& page);

} // namespace qelvan::tables
