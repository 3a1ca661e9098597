#pragma once
// Points of a cross-section as they come from a spreadsheet or a text editor, pasted or in a
// file: one point a line, two columns (offset X, elevation Y) or three (a point name, X, Y),
// separated by tabs, commas (also the full-width "，") or blanks (also the full-width
// blank), with or without a header line; numbers with a decimal point only. Or the text of
// a section file itself: the point count alone on the first line, the points, and perhaps
// the bank offsets Xt, Xc (flow/core/section_file.h).
#include "flow/core/section_draft.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvan::section {

struct PointTable {
    // The points, their offsets and elevations as the shortest texts of their
    // single-precision values; empty when anything was wrong.
    std::vector<DraftPoint> points;
    // The bank offsets Xt, Xc of a section file that ends with them.
    std::optional<std::pair<std::string, std::string>> banks;
    bool sectionFile = false; // the text was a section file
    // What could not be read, each "第 N 行：…" (lines counted from 1): when there is any,
    // nothing was read.
    std::vector<std::string> problems;
    // What was passed over without harm: header lines, values after a section file's points.
    std::vector<std::string> notes;
};

// Reads UTF-8 text. A header is one or more lines at the top without any number; when it
// names the columns (起点距 or X, 高程 or Y, in any order) the data are read by those names,
// else as (X, Y) and (name, X, Y) — or (X, Y, name) when the first row of three columns
// ends in a name. Blank lines are passed over.
PointTable readPointTable(std::string_view utf8);

// The same for the bytes of a file in UTF-8 (with or without a byte-order mark), UTF-16
// with a byte-order mark, or GBK (common/core/text_decoding.h).
PointTable readPointFile(std::string_view bytes);

} // namespace qelvan::section
