/*
 * Reads delimited text, UTF-8 or GB18030 converted to UTF-8 through iconv, into records of cells
 * tagged with the line each starts on, and writes rows back as comma-separated text. readCsv
 * guesses the separator from the first non-blank line, while readPasted always splits on tabs;
 * both drop a leading byte-order mark and every record whose cells are all blank. Quoted cells may
 * hold separators, doubled quotes and line breaks, the breaks still counting towards later line
 * numbers. CsvWriter quotes any cell holding a separator the reader might choose, so a written
 * cell reads back whole.
 */
#include "cases/core/csv_text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace qelvan::cases {

// Rejects stray continuation bytes, cut-off sequences, overlong forms, surrogates and code points
// above U+10FFFF. E.g. C3 A9 decodes as (0x03 << 6) | 0x29 = 0xE9, at least 0x80, and passes,
// while C0 80 decodes to 0, below its minimum 0x80, and fails.
bool isUtf8(std::string_view s) {
    std::size_t k = 0;
    while (k < s.size()) {
        const auto c = static_cast<unsigned char>(s[k]);
        int more = 0;
        unsigned min = 0;
        if (c < 0x80) {
            ++k;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000;
        } else {
            return false;
        }
        // The sequence's last byte, at k + more, must lie inside the text.
        if (k + more >= s.size()) return false;
        // The lead byte's payload bits: 5 for a two-byte sequence, 4 for three, 3 for four.
        unsigned code = c & (0x3F >> more);
        for (int j = 1; j <= more; ++j) {
            const auto d = static_cast<unsigned char>(s[k + j]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        k += more + 1;
    }
    return true;
}

namespace {

// The whole text from GB18030, or nothing where a byte sequence is not of it.
bool fromGb18030(std::string_view in, std::string& out) {
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == iconv_t(-1)) return false;
    // Room for twice the input plus 16 bytes; a conversion error or any input left over fails the
    // whole read instead of giving part of the text.
    out.assign(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char* dst = out.data();
    std::size_t room = out.size();
    const std::size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (r == std::size_t(-1) || left != 0) return false;
    out.resize(out.size() - room);
    return true;
}

// The first of the separators that the line holds outside quotes.
std::string_view separatorOf(std::string_view firstLine) {
    bool quoted = false;
    for (std::size_t k = 0; k < firstLine.size(); ++k) {
        if (firstLine[k] == '"') quoted = !quoted;
        if (quoted) continue;
        // Candidates are tried at each position, so the earliest separator in the line wins, the
        // full-width comma among them; a line with none falls back to a comma.
        for (std::string_view s : {"\t", ",", "，", ";"})
            if (firstLine.substr(k).starts_with(s)) return s;
    }
    return ",";
}

// An empty record is blank too, which is how blank lines disappear.
bool blankCells(const std::vector<std::string>& cells) {
    for (const std::string& c : cells)
        if (c.find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

} // namespace

namespace {

CsvText read(std::string_view bytes, std::string_view separator);

} // namespace

CsvText readCsv(std::string_view bytes) {
    return read(bytes, {});
}

CsvText readPasted(std::string_view text) {
    return read(text, "\t");
}

namespace {

// Line breaks in quoted text: CR LF, CR and LF count one each.
int breaks(std::string_view s) {
    int n = 0;
    for (std::size_t k = 0; k < s.size(); ++k)
        if (s[k] == '\n' || (s[k] == '\r' && (k + 1 >= s.size() || s[k + 1] != '\n'))) ++n;
    return n;
}

CsvText read(std::string_view bytes, std::string_view separator) {
    CsvText out;
    std::string converted;
    // The mark is removed before the encoding check; converted holds GB18030 text for the rest of
    // the read, so bytes may view it.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!isUtf8(bytes)) {
        if (!fromGb18030(bytes, converted)) {
            out.error = "文件既不是 UTF-8 文字，也不是 GB18030（GBK）文字";
            return out;
        }
        bytes = converted;
    }
    // The separator, from the first line that is not blank.
    std::size_t start = 0;
    // Leading blank lines are skipped only to find the separator; the parse below still reads them
    // and drops them as blank records.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        const std::string_view line = bytes.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.find_first_not_of(" \t") != std::string_view::npos) break;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::size_t firstEnd = bytes.find_first_of("\r\n", start);
    const std::string_view sep =
        !separator.empty() ? separator
                           : separatorOf(bytes.substr(start, firstEnd == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : firstEnd - start));
    // The plain-text scan stops at the separator's first byte; for the three-byte full-width comma
    // the rest is checked with starts_with where a cell may end.
    const char first = sep.front();

    int line = 1;
    CsvRecord record{1, {}};
    std::string cell;
    bool quoted = false, wasQuoted = false;
    const auto endCell = [&] {
        record.cells.push_back(std::move(cell));
        cell.clear();
        wasQuoted = false;
    };
    // A record keeps the line it began on; the next starts at the current line, already advanced
    // past the break.
    const auto endRecord = [&] {
        endCell();
        const std::size_t width = record.cells.size();
        if (!blankCells(record.cells)) out.records.push_back(std::move(record));
        record = CsvRecord{line, {}};
        record.cells.reserve(width);
    };
    const std::size_t n = bytes.size();
    out.records.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t k = 0;
    while (k < n) {
        // Inside quotes everything up to the next quote is copied, line breaks included; a doubled
        // quote becomes one quote and stays quoted, a single one closes the quotes.
        if (quoted) {
            const std::size_t q = bytes.find('"', k);
            const std::size_t to = q == std::string_view::npos ? n : q;
            line += breaks(bytes.substr(k, to - k));
            cell.append(bytes.data() + k, to - k);
            if (q == std::string_view::npos) {
                k = n;
            } else if (q + 1 < n && bytes[q + 1] == '"') {
                cell += '"';
                k = q + 2;
            } else {
                quoted = false;
                k = q + 1;
            }
            continue;
        }
        // Plain text up to the next character that may end it.
        std::size_t j = k;
        while (j < n && bytes[j] != first && bytes[j] != '"' && bytes[j] != '\r' &&
               bytes[j] != '\n')
            ++j;
        cell.append(bytes.data() + k, j - k);
        if ((k = j) >= n) break;
        const char c = bytes[k];
        // A quote opens a quoted cell only when everything before it in the cell is blank, and
        // those blanks are dropped; a quote elsewhere, or after a closing quote, is an ordinary
        // character.
        if (c == '"' && !wasQuoted && cell.find_first_not_of(" \t") == std::string::npos) {
            cell.clear();
            quoted = wasQuoted = true;
            ++k;
        } else if (c == first && bytes.substr(k).starts_with(sep)) {
            endCell();
            k += sep.size();
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one break, a lone CR or LF as one each.
            k += (c == '\r' && k + 1 < n && bytes[k + 1] == '\n') ? 2 : 1;
            ++line;
            endRecord();
        } else {
            cell += c;
            ++k;
        }
    }
    // An unclosed quote voids the whole read, naming the line where that record began.
    if (quoted) {
        out.error = "第 " + std::to_string(record.line) + " 行的引号没有配对";
        out.records.clear();
        return out;
    }
    // The last record needs no final break; after a trailing break it is blank and dropped.
    endRecord();
    return out;
}

} // namespace

// Cells are joined with commas whatever the reader would guess. Example: a"b is written as "a""b"
// inside quotes, and a cell with a leading or trailing space is quoted too.
void CsvWriter::cell(std::string_view c) {
    if (!rowStarted_)
        rowStarted_ = true;
    else
        text_ += ',';
    // any separator a reader may take, so that the cell reads back whole
    const bool quote = c.find_first_of(",;\t\"\r\n") != std::string_view::npos ||
                       c.find("，") != std::string_view::npos ||
                       (!c.empty() && (c.front() == ' ' || c.back() == ' '));
    if (!quote) {
        text_ += c;
        return;
    }
    text_ += '"';
    for (std::size_t from = 0;;) {
        const std::size_t q = c.find('"', from);
        // Copies through the next quote, or to the end, then adds a second quote to double it.
        text_.append(c.substr(from, q == std::string_view::npos ? q : q + 1 - from));
        if (q == std::string_view::npos) break;
        text_ += '"';
        from = q + 1;
    }
    text_ += '"';
}

void CsvWriter::endRow() {
    text_ += "\r\n";
    rowStarted_ = false;
}

// Each row as given, ended by CR LF; rows of different lengths are written as they are.
std::string writeCsv(const std::vector<std::vector<std::string>>& rows, bool byteOrderMark) {
    CsvWriter w(byteOrderMark);
    for (const auto& row : rows) {
        for (const std::string& c : row)
            w.cell(c);
        w.endRow();
    }
    return std::move(w).text();
}

} // namespace qelvan::cases
