#pragma once
// Comma-separated text as spreadsheets write it, read leniently and written plainly.
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::cases {

struct CsvRecord {
    int line = 0; // where it starts in the text, from 1
    std::vector<std::string> cells;
};

struct CsvText {
    std::vector<CsvRecord> records; // blank lines left out
    std::string error;              // what kept the text from being read at all
};

// UTF-8 with or without a byte-order mark; a text that is not UTF-8 is read as GB18030 (a
// Chinese spreadsheet's own CSV), and one that is neither is an error. Cells are separated
// by the first of tab, comma, full-width comma (，) or semicolon that the first line holds
// outside quotes;
// a cell in double quotes may hold separators, line breaks and doubled quotes. Lines end in
// LF, CR LF or CR. Lines with nothing but separators and blanks count as blank.
CsvText readCsv(std::string_view bytes);

// Cells as a spreadsheet puts them on the clipboard: separated by tabs only (a cell may hold
// a comma), quoted where they hold line breaks; blank lines left out.
CsvText readPasted(std::string_view text);

// Rows joined by commas, each ended by CR LF; a cell holding a separator (comma, full-width
// comma, semicolon, tab), a quote, a line break or blanks at either end is quoted. With `byteOrderMark` the text starts with one, as
// spreadsheets need to take it for UTF-8.
std::string writeCsv(const std::vector<std::vector<std::string>>& rows, bool byteOrderMark);

// writeCsv cell by cell, for long tables.
class CsvWriter {
  public:
    explicit CsvWriter(bool byteOrderMark) : text_(byteOrderMark ? "\xEF\xBB\xBF" : "") {}
    void cell(std::string_view text);
    void endRow();
    std::string text() && { return std::move(text_); }

  private:
    std::string text_;
    bool rowStarted_ = false;
};

// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes);

} // namespace qelvan::cases
