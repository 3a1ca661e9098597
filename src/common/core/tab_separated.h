#pragma once
// Cells as a spreadsheet takes them from the clipboard: the cells of a row joined by tabs,
// every row ended by a line feed.
#include <string>
#include <vector>

namespace qelvan {

// A cell that holds a tab, a line break or starts with a quote is quoted, its quotes doubled,
// so that it pastes as one cell with its text as it is.
std::string tabSeparated(const std::vector<std::vector<std::string>>& rows);

} // namespace qelvan
