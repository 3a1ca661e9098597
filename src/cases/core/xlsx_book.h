#pragma once
// Tables as an Excel workbook (.xlsx, written with libxlsxwriter): one sheet per table, a
// number as a number, shown with the digits of its text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::cases {

struct BookSheet {
    std::string name; // made fit for a sheet's name: at most 31 characters, no []:*?/\.
    std::vector<std::vector<std::string>> rows;
    std::size_t headingRows = 1; // written as text, bold, whatever they hold
};

// The workbook's bytes; nothing when it could not be made.
std::optional<std::string> xlsxBytes(const std::vector<BookSheet>& sheets);

// The number format that shows a number's text with its digits ("0.000" for "1.240",
// "0.00E+00" for "1.25E-05"); nothing for a text that is not a number in the ordinary
// notation (sign, digits, one point, exponent).
std::optional<std::string> numberFormat(std::string_view text);

} // namespace qelvan::cases
