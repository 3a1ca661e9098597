/*
 * Checks a section draft cell by cell and turns it into readable points, bank rows and a section.
 * checkDraft runs checkPoints and then checkBanks, so point findings come before bank findings.
 * The checks read cells through cellValue, which records why a cell fails. readablePoints,
 * bankRows and draftSection read through valueOf, which silently drops such cells. Bank offsets
 * are matched through floodplain::matchBanks, so the warnings and the bank rows follow the
 * floodplain window's rule.
 */
#include "flow/core/section_draft.h"

#include "common/core/failure.h"
#include "flow/core/floodplain_geometry.h"

#include <map>
#include <utility>

namespace qelvan::section {

namespace {

using Place = Finding::Place;
using Severity = Finding::Severity;

// Only spaces and tabs are stripped; any other character stays part of the text handed to
// readValue.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The value of a cell, or the finding that says why it has none.
std::optional<float> cellValue(std::string_view text, const std::string& what,
                               std::vector<Finding>& out, Place place, int row) {
    const std::string_view t = trimmed(text);
    if (t.empty()) {
        out.push_back({place, row, Severity::Error, "缺少" + what});
        return std::nullopt;
    }
    const ValueRead read = readValue(t);
    // A text that does not read records an error quoting the cell (at most 24 characters) with
    // readValue's problem, and the empty value is still returned.
    if (!read.value)
        out.push_back(
            {place, row, Severity::Error, what + " " + quotedCell(t) + " " + read.problem});
    return read.value;
}

std::optional<float> valueOf(std::string_view text) {
    const std::string_view t = trimmed(text);
    return t.empty() ? std::nullopt : readValue(t).value;
}

void checkPoints(const SectionDraft& d, std::vector<Finding>& out) {
    std::map<std::pair<float, float>, int> seen; // -0 and 0 count as one offset, as compared
    int previous = -1;                           // the last point whose offset reads
    std::optional<float> previousX;
    for (int k = 0; k < int(d.points.size()); ++k) {
        const DraftPoint& p = d.points[std::size_t(k)];
        const std::optional<float> x = cellValue(p.x, "起点距", out, Place::Point, k);
        const std::optional<float> y = cellValue(p.y, "高程", out, Place::Point, k);
        // The offset is compared with the last point whose offset read, not the row just above.
        // For offsets 5, blank, 3, row 3 warns "小于第 1 点的".
        if (x && previousX && *x < *previousX)
            out.push_back({Place::Point, k, Severity::Warning,
                           "起点距折回：小于第 " + std::to_string(previous + 1) + " 点的"});
        if (x && y) {
            // emplace keeps the first index for a repeated pair, so every later copy names the
            // first occurrence.
            const auto [at, first] = seen.emplace(std::pair(*x, *y), k);
            if (!first)
                out.push_back({Place::Point, k, Severity::Warning,
                               "与第 " + std::to_string(at->second + 1) + " 点重合"});
        }
        if (x) {
            previous = k;
            previousX = x;
        }
    }
    // The count checks take every row, readable or not, and run after the loop, so section
    // findings follow all point findings.
    const std::size_t n = d.points.size();
    if (n == 0)
        out.push_back({Place::Section, -1, Severity::Error, "断面没有点"});
    else if (n > std::size_t(maxPoints))
        out.push_back(
            {Place::Section, -1, Severity::Error,
             "断面有 " + std::to_string(n) + " 个点，多于 " + std::to_string(maxPoints) + " 个"});
    else if (n < 3)
        out.push_back({Place::Section, -1, Severity::Warning,
                       "断面只有 " + std::to_string(n) + " 个点，少于 3 个"});
}

void checkBanks(const SectionDraft& d, std::vector<Finding>& out) {
    // A bank counts as given when its cell is non-blank. If only one is given, the missing side is
    // reported and nothing else is checked.
    const bool left = !trimmed(d.xt).empty(), right = !trimmed(d.xc).empty();
    if (!left && !right) return;
    if (left != right) {
        const bool missingLeft = !left;
        out.push_back({missingLeft ? Place::LeftBank : Place::RightBank, -1, Severity::Error,
                       std::string(missingLeft ? "缺少 Xt" : "缺少 Xc") + "：Xt 与 Xc 须同时给出"});
        return;
    }
    const std::optional<float> xt = cellValue(d.xt, "Xt", out, Place::LeftBank, -1);
    const std::optional<float> xc = cellValue(d.xc, "Xc", out, Place::RightBank, -1);
    if (!xt || !xc) return;
    // matchBanks is called with no points only to learn whether it throws. The finding raised then
    // says Xc − Xt leaves single range.
    try {
        floodplain::matchBanks({}, *xt, *xc);
    } catch (const CalcFailure&) {
        out.push_back({Place::RightBank, -1, Severity::Warning, "Xc − Xt 超出单精度范围"});
        return;
    }
    // bankRows matches against the readable points only, so a bank can find its row even while
    // other rows have errors.
    const BankRows rows = bankRows(d);
    if (rows.left < 0)
        out.push_back({Place::LeftBank, -1, Severity::Warning,
                       "Xt 不是断面上的点：须与某点的起点距完全相同"});
    if (rows.right < 0)
        out.push_back({Place::RightBank, -1, Severity::Warning,
                       "Xc 不是断面上的点：须与某点的起点距完全相同"});
    // Equal rows, or a left bank after the right, bound no main channel.
    if (rows.left >= 0 && rows.right >= 0 && rows.left >= rows.right)
        out.push_back({Place::LeftBank, -1, Severity::Warning, "Xt 须在 Xc 之左（不成主槽）"});
}

} // namespace

std::vector<Finding> checkDraft(const SectionDraft& draft) {
    std::vector<Finding> out;
    checkPoints(draft, out);
    checkBanks(draft, out);
    return out;
}

std::string quotedCell(std::string_view text) {
    // a UTF-8 sequence is never cut; a character takes at most four bytes, however many
    // continuation bytes follow its first in text that is no UTF-8
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < 24) {
        const std::size_t start = end++;
        while (end < text.size() && end - start < 4 &&
               (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    // A 30-character ASCII text keeps its first 24 bytes and closes with ...".
    return "\"" + std::string(text.substr(0, end)) + (end < text.size() ? "...\"" : "\"");
}

std::string describe(const Finding& f) {
    // Only point findings get a prefix, with a 1-based point number; bank and section findings are
    // their text alone.
    switch (f.place) {
    case Place::Point:
        return "第 " + std::to_string(f.row + 1) + " 点：" + f.text;
    case Place::LeftBank:
    case Place::RightBank:
    case Place::Section:
        break;
    }
    return f.text;
}

ReadablePoints readablePoints(const SectionDraft& draft) {
    ReadablePoints r;
    for (int k = 0; k < int(draft.points.size()); ++k) {
        const DraftPoint& p = draft.points[std::size_t(k)];
        const std::optional<float> x = valueOf(p.x), y = valueOf(p.y);
        // Rows with a blank or unreadable cell are skipped. rows keeps each kept point's draft
        // index, so indices found among the readable points map back to the draft.
        if (!x || !y) continue;
        r.x.push_back(*x);
        r.y.push_back(*y);
        r.rows.push_back(k);
    }
    return r;
}

BankRows bankRows(const SectionDraft& draft) {
    BankRows b;
    const std::optional<float> xt = valueOf(draft.xt), xc = valueOf(draft.xc);
    // With neither offset readable there is nothing to match, and both rows stay -1.
    if (!xt && !xc) return b;
    const ReadablePoints points = readablePoints(draft);
    // The floodplain window's own rule; its main-channel width is of no use here.
    floodplain::Banks found;
    try {
        // An unreadable offset goes in as 0, and its found index is ignored below.
        found = floodplain::matchBanks(points.x, xt.value_or(0), xc.value_or(0));
    } catch (const CalcFailure&) {
        return b;
    }
    // matchBanks counts from 1 among the readable points. kt − 1 is mapped back through rows, and
    // a non-positive index leaves -1.
    if (xt && found.kt > 0) b.left = points.rows[std::size_t(found.kt - 1)];
    if (xc && found.kc > 0) b.right = points.rows[std::size_t(found.kc - 1)];
    return b;
}

std::optional<DraftSection> draftSection(const SectionDraft& draft) {
    const std::size_t n = draft.points.size();
    if (n == 0 || n > std::size_t(maxPoints)) return std::nullopt;
    const ReadablePoints points = readablePoints(draft);
    // readablePoints drops every row that fails to read, so a size mismatch means some cell is
    // wrong and no section is given.
    if (points.x.size() != n) return std::nullopt;
    DraftSection s;
    s.data.x = points.x;
    s.data.y = points.y;
    const std::optional<float> xt = valueOf(draft.xt), xc = valueOf(draft.xc);
    // The banks are kept only when both read; one alone is dropped, and banks stays false.
    if (xt && xc) {
        s.data.xt = *xt;
        s.data.xc = *xc;
        s.banks = true;
    }
    return s;
}

} // namespace qelvan::section
