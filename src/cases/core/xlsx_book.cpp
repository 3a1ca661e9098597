/*
 * Writes tables into an .xlsx workbook through libxlsxwriter, which writes to a path rather than
 * to memory. xlsxBytes creates a temporary file and adds one sheet per BookSheet under a
 * sanitized, unique name. Heading rows go in as bold, wrapped text. Other cells that numberFormat
 * accepts go in as numbers with a format that keeps their written digits. One format object is
 * shared by all cells with the same format string. The closed file is read back into memory and
 * removed.
 */
#include "cases/core/xlsx_book.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>
#include <xlsxwriter.h>

namespace qelvan::cases {

// Accepts an optional sign, digits, and an optional point with more digits, needing at least one
// digit in all. For example, "1.240" has 3 decimals and gives "0.000", and "-.5" gives "0.0".
std::optional<std::string> numberFormat(std::string_view t) {
    std::size_t k = 0;
    if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
    std::size_t digits = 0, decimals = 0;
    while (k < t.size() && t[k] >= '0' && t[k] <= '9')
        ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9')
            ++k, ++decimals;
    }
    if (digits + decimals == 0) return std::nullopt;
    const std::string fraction = decimals ? "." + std::string(decimals, '0') : "";
    if (k == t.size()) return "0" + fraction;
    // Any other tail, such as "12 mm", returns nothing, so the cell stays text.
    if (t[k] != 'E' && t[k] != 'e') return std::nullopt;
    ++k;
    if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
    std::size_t exponent = 0;
    while (k < t.size() && t[k] >= '0' && t[k] <= '9')
        ++k, ++exponent;
    if (exponent == 0 || k != t.size()) return std::nullopt;
    // The exponent's zeros are as many as its digits, at least two. "1.25E-05" gives "0.00E+00",
    // and "1e5" gives "0E+00".
    return "0" + fraction + "E+" + std::string(std::max<std::size_t>(exponent, 2), '0');
}

namespace {

// Whatever the locale's decimal separator.
double numberOf(std::string_view text) {
    // std::from_chars does not take a leading '+' and ignores the locale. It only sees texts that
    // numberFormat accepted.
    if (text.starts_with('+')) text.remove_prefix(1);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

// A sheet's name as Excel takes it, and unlike the names before it.
std::string sheetName(const std::string& wanted, std::set<std::string>& taken) {
    std::string base;
    std::size_t characters = 0;
    // Counts characters, not bytes: the UTF-8 lead byte gives each character's length. Copying
    // stops after 28 characters.
    for (std::size_t k = 0; k < wanted.size() && characters < 28;) {
        const auto c = static_cast<unsigned char>(wanted[k]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        const std::string ch = wanted.substr(k, len);
        // A forbidden character, or a character cut short at the end of the text (substr returned
        // fewer than len bytes), becomes "_".
        base += std::string("[]:*?/\\").find(ch) != std::string::npos || ch.size() != len
                    ? std::string("_")
                    : ch;
        k += len;
        ++characters;
    }
    if (base.empty()) base = "Sheet";
    std::string name = base;
    // A name already taken gets "(2)", "(3)", and so on until it is unused. The comparison is by
    // bytes.
    for (int n = 2; taken.count(name); ++n)
        name = base + "(" + std::to_string(n) + ")";
    taken.insert(name);
    return name;
}

} // namespace

std::optional<std::string> xlsxBytes(const std::vector<BookSheet>& sheets) {
    const char* tmp = std::getenv("TMPDIR");
    // Uses TMPDIR when it is set and not empty, and /tmp otherwise. mkstemp replaces XXXXXX and
    // creates the file. The descriptor is closed at once because workbook_new opens the path
    // itself.
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/qelvan-book-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return std::nullopt;
    ::close(fd);
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book) {
        std::remove(path.c_str());
        return std::nullopt;
    }
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    format_set_text_wrap(bold);
    std::map<std::string, lxw_format*> formats;
    std::set<std::string> taken;
    for (const BookSheet& s : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName(s.name, taken).c_str());
        for (std::size_t r = 0; r < s.rows.size(); ++r)
            for (std::size_t c = 0; c < s.rows[r].size(); ++c) {
                const std::string& text = s.rows[r][c];
                // Empty cells are left unwritten.
                if (text.empty()) continue;
                const auto row = lxw_row_t(r);
                const auto col = lxw_col_t(c);
                const std::optional<std::string> f =
                    r < s.headingRows ? std::nullopt : numberFormat(text);
                if (!f) {
                    worksheet_write_string(sheet, row, col, text.c_str(),
                                           r < s.headingRows ? bold : nullptr);
                    continue;
                }
                lxw_format*& format = formats[*f];
                if (!format) {
                    format = workbook_add_format(book);
                    format_set_num_format(format, f->c_str());
                }
                worksheet_write_number(sheet, row, col, numberOf(text), format);
            }
        // Freezes the panes below the heading rows so they stay in view while scrolling.
        if (s.headingRows) worksheet_freeze_panes(sheet, lxw_row_t(s.headingRows), 0);
    }
    // libxlsxwriter writes the file only at workbook_close, which also frees the book and its
    // formats.
    const bool written = workbook_close(book) == LXW_NO_ERROR;
    std::optional<std::string> bytes;
    if (written) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        // Bytes are returned only if the file opened. The temporary file is removed on every path
        // after the workbook was made.
        if (in.is_open()) bytes = all.str();
    }
    std::remove(path.c_str());
    return bytes;
}

} // namespace qelvan::cases
