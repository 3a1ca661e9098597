#include "common/core/tab_separated.h"

namespace qelvan {

namespace {

void appendCell(std::string& out, const std::string& cell) {
    // Spreadsheets read a cell that starts with a quote as a quoted one, up to its closing
    // quote: such a cell, like one with a tab or a line break, goes in quotes of its own.
    const bool quoted =
        cell.find_first_of("\t\r\n") != std::string::npos || (!cell.empty() && cell.front() == '"');
    if (!quoted) {
        out += cell;
        return;
    }
    out += '"';
    for (const char ch : cell) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
}

} // namespace

std::string tabSeparated(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) out += '\t';
            appendCell(out, row[k]);
        }
        out += '\n';
    }
    return out;
}

} // namespace qelvan
