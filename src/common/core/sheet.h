#pragma once
// A calculation sheet (计算书) as blocks that every format writes alike: Word, PDF, HTML and
// the print preview. Built from run records (common/core/sheet_build.h); the numbers in it
// are the texts of those records.
#include "common/core/formula_markup.h"

#include <any>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qelvan::sheet {

struct Heading {
    int level = 1; // 0: the document's title, 1: a calculation's title, 2: its parts
    std::string text;
};

struct Paragraph {
    enum class Style { Body, Caution, Small };
    std::string text;
    Style style = Style::Body;
};

// A formula on a line of its own.
struct Formula {
    math::Row row;
};

struct Cell {
    std::string text;
    std::optional<math::Row> math = {}; // typeset instead of the text (a symbol)
};

struct Table {
    std::vector<std::string> head;       // empty: no header row
    std::vector<std::vector<Cell>> rows; // as many cells as widths
    std::vector<int> widths;             // shares of the text width, adding up to 100
};

// A picture drawn from what a computation handed over (a section, a rating curve). The
// writers in core take its SVG or PNG; the window side draws them (figureDrawn).
struct Figure {
    std::string caption;
    std::any source;           // the computation's output the picture is drawn from
    std::string svg;           // its SVG document
    std::string png;           // the same as PNG
    int width = 0, height = 0; // its size in pixels, at 150 dpi
};

struct PageBreak {};

// The contents list: the headings of level 1 (contentsOf).
struct Contents {};

using Block = std::variant<Heading, Paragraph, Formula, Table, Figure, PageBreak, Contents>;

struct Document {
    std::string title; // the document's title (its properties, the HTML title)
    std::vector<Block> blocks;
};

// The level-1 headings, in order: the contents list.
std::vector<std::string> contentsOf(const Document& d);

} // namespace qelvan::sheet
