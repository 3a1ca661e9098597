#pragma once
// Ctrl+C in a grid, as a spreadsheet copies: the cells of the rows and columns that hold a
// selected cell, tab-separated with a line feed after each row; with nothing selected the
// whole grid under the first lines of its column headings. What a cell shows is what is copied.
#include <QString>

class QTableView;

namespace qelvan {

QString copiedCells(const QTableView& view);

} // namespace qelvan
