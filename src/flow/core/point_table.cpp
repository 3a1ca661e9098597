#include "flow/core/point_table.h"

#include "common/core/text_decoding.h"
#include "flow/core/section_writing.h"

#include <algorithm>
#include <cmath>

namespace qelvan::section {

namespace {

constexpr std::string_view fullWidthComma = "\xEF\xBC\x8C"; // U+FF0C
constexpr std::string_view fullWidthBlank = "\xE3\x80\x80"; // U+3000
constexpr std::string_view noBreakBlank = "\xC2\xA0";       // U+00A0, as spreadsheets copy

struct Line {
    long number;
    std::string_view text;
};

// CR LF, CR alone and LF alone each end a line.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    long number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back({number++, text.substr(start, i - start)});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back({number, text.substr(start)});
    return lines;
}

// The length of the blank at s[i], 0 when there is none.
std::size_t blankAt(std::string_view s, std::size_t i) {
    if (s[i] == ' ' || s[i] == '\t') return 1;
    for (std::string_view b : {fullWidthBlank, noBreakBlank})
        if (s.substr(i).starts_with(b)) return b.size();
    return 0;
}

std::string_view trimmed(std::string_view s) {
    for (std::size_t n; !s.empty() && (n = blankAt(s, 0)) > 0;)
        s.remove_prefix(n);
    while (!s.empty()) {
        std::size_t n = 0;
        for (std::size_t k = 1; k <= 3 && k <= s.size(); ++k)
            if (blankAt(s, s.size() - k) == k) n = k;
        if (n == 0) break;
        s.remove_suffix(n);
    }
    return s;
}

// A cell as a spreadsheet quotes it ("a ""b""") stands for its text.
std::string cellText(std::string_view field) {
    const std::string_view t = trimmed(field);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return std::string(t);
    std::string out;
    const std::string_view inner = t.substr(1, t.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return std::string(trimmed(out));
}

// Splits at every `separator` (one of `separators`) outside a cell quoted as CSV quotes
// it, so that a quoted "1,234.5" or "左岸, 堤顶" stays one cell.
std::vector<std::string> splitAt(std::string_view line,
                                 std::initializer_list<std::string_view> separators) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '"') {
            if (!quoted)
                quoted = trimmed(line.substr(start, i - start)).empty(); // a quote opens a cell
            else if (i + 1 < line.size() && line[i + 1] == '"')
                ++i; // a quote written twice stands for itself
            else
                quoted = false;
            ++i;
            continue;
        }
        std::size_t n = 0;
        if (!quoted)
            for (std::string_view sep : separators)
                if (line.substr(i).starts_with(sep)) n = sep.size();
        if (n == 0) {
            ++i;
            continue;
        }
        fields.push_back(cellText(line.substr(start, i - start)));
        i += n;
        start = i;
    }
    fields.push_back(cellText(line.substr(start)));
    return fields;
}

// The cells of a line: split at tabs when it has any (a spreadsheet's copy, where a cell
// may hold blanks or be empty), else at commas, else at runs of blanks. Empty cells at the
// end are dropped; a line without any cell gives none.
std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> fields;
    if (line.find('\t') != std::string_view::npos) {
        fields = splitAt(line, {"\t"});
    } else if (line.find(',') != std::string_view::npos ||
               line.find(fullWidthComma) != std::string_view::npos) {
        fields = splitAt(line, {",", fullWidthComma});
    } else {
        for (std::size_t i = 0; i < line.size();) {
            if (const std::size_t n = blankAt(line, i)) {
                i += n;
                continue;
            }
            std::size_t end = i;
            while (end < line.size() && blankAt(line, end) == 0)
                ++end;
            fields.push_back(cellText(line.substr(i, end - i)));
            i = end;
        }
    }
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

bool looksNumeric(std::string_view cell) {
    return readValue(cell).ordinary;
}

std::string at(long line) {
    return "第 " + std::to_string(line) + " 行：";
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool namesOffset(std::string_view heading) {
    const std::string h = lower(heading);
    return h.find("起点距") != std::string::npos || h.find("距离") != std::string::npos ||
           h.find("里程") != std::string::npos || h.find("station") != std::string::npos ||
           h.find("offset") != std::string::npos || h.find("distance") != std::string::npos ||
           h == "x" || h.starts_with("x(") || h.starts_with("x（") || h.starts_with("x ");
}

bool namesElevation(std::string_view heading) {
    const std::string h = lower(heading);
    return h.find("高程") != std::string::npos || h.find("elevation") != std::string::npos ||
           h.find("elev") != std::string::npos || h == "y" || h.starts_with("y(") ||
           h.starts_with("y（") || h.starts_with("y ");
}

// Which cell holds what, for rows of one width.
struct Layout {
    int x = 0, y = 1, name = -1;
};

// The layout a header names, when exactly one heading names the offset and another the
// elevation.
std::optional<Layout> namedLayout(const std::vector<std::string>& header) {
    int x = -1, y = -1, xs = 0, ys = 0;
    for (int k = 0; k < int(header.size()); ++k) {
        if (namesOffset(header[std::size_t(k)])) x = k, ++xs;
        if (namesElevation(header[std::size_t(k)])) y = k, ++ys;
    }
    if (xs != 1 || ys != 1 || x == y) return std::nullopt;
    Layout l{x, y, -1};
    if (header.size() == 3) l.name = 3 - x - y;
    return l;
}

struct Row {
    long line;
    std::vector<std::string> cells;
};

// Reads the columns of every row; `problems` holds what could not be read.
PointTable readColumns(const std::vector<Row>& rows, std::size_t firstData) {
    PointTable t;
    std::optional<Layout> two, three;
    if (firstData > 0) {
        const std::vector<std::string>& header = rows[firstData - 1].cells;
        if (header.size() == 2) two = namedLayout(header);
        if (header.size() == 3) three = namedLayout(header);
        for (std::size_t k = 0; k < firstData; ++k)
            t.notes.push_back(at(rows[k].line) + "没有数，作为表头未读入");
    }
    if (!two) two = Layout{0, 1, -1};
    for (std::size_t k = firstData; k < rows.size() && !three; ++k) {
        const std::vector<std::string>& c = rows[k].cells;
        if (c.size() != 3) continue;
        // A row that ends in a name, its first two cells numbers: (X, Y, name) throughout.
        const bool nameLast = looksNumeric(c[0]) && looksNumeric(c[1]) && !looksNumeric(c[2]);
        three = nameLast ? Layout{0, 1, 2} : Layout{1, 2, 0};
    }
    for (std::size_t k = firstData; k < rows.size(); ++k) {
        const Row& row = rows[k];
        const std::size_t width = row.cells.size();
        if (width != 2 && width != 3) {
            t.problems.push_back(at(row.line) + "有 " + std::to_string(width) +
                                 " 列，应为 2 列（起点距、高程）或 3 列（点名、起点距、高程）");
            continue;
        }
        const Layout& l = width == 2 ? *two : *three;
        DraftPoint p;
        bool ok = true;
        const auto value = [&](int column, const char* what, std::string& into) {
            const std::string& cell = row.cells[std::size_t(column)];
            if (cell.empty()) {
                t.problems.push_back(at(row.line) + "缺少" + what);
                ok = false;
                return;
            }
            const ValueRead read = readValue(cell);
            if (!read.value) {
                t.problems.push_back(at(row.line) + what + " " + quotedCell(cell) + " " +
                                     read.problem);
                ok = false;
                return;
            }
            into = singleText(*read.value);
        };
        value(l.x, "起点距", p.x);
        value(l.y, "高程", p.y);
        if (l.name >= 0) p.name = row.cells[std::size_t(l.name)];
        if (ok) t.points.push_back(std::move(p));
    }
    if (t.problems.empty() && t.points.size() > std::size_t(maxPoints))
        t.problems.push_back("有 " + std::to_string(t.points.size()) + " 个点，多于 " +
                             std::to_string(maxPoints) + " 个");
    if (t.problems.empty() && t.points.empty()) t.problems.push_back("没有读到点");
    if (!t.problems.empty()) t.points.clear(); // nothing half read
    return t;
}

// The words of a section file, as its reader separates them.
std::size_t wordCount(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 0;
        if (text[i] == ',' || text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
            text[i] == '\n')
            n = 1;
        for (std::string_view sep : {fullWidthComma, fullWidthBlank})
            if (text.substr(i).starts_with(sep)) n = sep.size();
        if (n > 0) {
            inWord = false;
            i += n;
            continue;
        }
        if (!inWord) ++words;
        inWord = true;
        ++i;
    }
    return words;
}

// Whether the cell is a point count the section file can hold.
bool isCount(std::string_view cell) {
    const std::optional<float> v = readValue(cell).value;
    return v && *v == std::floor(*v) && *v >= 1 && *v <= float(maxPoints);
}

// Reads the text as the calculators read a section file: the points, and the bank offsets
// when exactly two values follow them.
PointTable readSectionText(std::string_view text) {
    PointTable t;
    t.sectionFile = true;
    const SectionRead read = readSection(text, false);
    if (!read.section) {
        t.problems.push_back(read.error);
        return t;
    }
    const SectionData& s = *read.section;
    for (std::size_t k = 0; k < s.x.size(); ++k)
        t.points.push_back({singleText(s.x[k]), singleText(s.y[k]), {}});
    const std::size_t used = 1 + 2 * s.x.size();
    const std::size_t words = wordCount(text);
    const SectionRead withBanks = readSection(text, true);
    if (words == used + 2 && withBanks.section) {
        t.banks.emplace(singleText(withBanks.section->xt), singleText(withBanks.section->xc));
    } else if (words > used) {
        t.notes.push_back("点数为 " + std::to_string(s.x.size()) + "，其后的 " +
                          std::to_string(words - used) + " 项未读入（计算时同样不读）");
    }
    return t;
}

} // namespace

PointTable readPointTable(std::string_view utf8) {
    std::vector<Row> rows;
    for (const Line& line : linesOf(utf8)) {
        std::vector<std::string> cells = cellsOf(line.text);
        if (!cells.empty()) rows.push_back({line.number, std::move(cells)});
    }
    if (rows.empty()) {
        PointTable t;
        t.problems.push_back("没有读到点");
        return t;
    }
    // The point count alone on the first line: a section file.
    if (rows[0].cells.size() == 1 && isCount(rows[0].cells[0])) return readSectionText(utf8);

    std::size_t firstData = 0;
    while (firstData < rows.size() &&
           std::none_of(rows[firstData].cells.begin(), rows[firstData].cells.end(), looksNumeric))
        ++firstData;
    if (firstData == rows.size()) {
        // No number anywhere: nothing to read. Rows of two or three cells after the last
        // line naming a column were meant as points, most likely: they are listed with what
        // is wrong with them ("0 m", a decimal comma).
        PointTable none;
        none.problems.push_back("没有读到点");
        const auto names = [](const Row& r) {
            return std::any_of(r.cells.begin(), r.cells.end(), [](const std::string& c) {
                return namesOffset(c) || namesElevation(c);
            });
        };
        std::size_t header = 0;
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (names(rows[k])) header = k + 1;
        std::vector<Row> meant;
        for (std::size_t k = header; k < rows.size(); ++k)
            if (rows[k].cells.size() == 2 || rows[k].cells.size() == 3) meant.push_back(rows[k]);
        if (!meant.empty()) {
            const PointTable t = readColumns(meant, 0);
            none.problems.insert(none.problems.end(), t.problems.begin(), t.problems.end());
        }
        return none;
    }
    PointTable t = readColumns(rows, firstData);
    // A section file written all on one line ("3,0,10,5,8.5,10,10").
    if (!t.problems.empty() && firstData == 0 && isCount(rows[0].cells[0])) {
        PointTable file = readSectionText(utf8);
        if (file.problems.empty()) return file;
    }
    return t;
}

PointTable readPointFile(std::string_view bytes) {
    return readPointTable(decodeText(bytes).utf8);
}

} // namespace qelvan::section
