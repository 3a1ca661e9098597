// The section editor's checks and its saved file on any section typed into the grid: a
// section without errors can be saved, and its file reads back to the same singles, bit for
// bit, with its bank offsets; every single has a text that reads back to it.
//
// The bytes: the first line holds "Xt<TAB>Xc", each further line "X<TAB>Y<TAB>name".
#include "flow/core/section_draft.h"
#include "flow/core/section_writing.h"
#include "support/calc_session.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace qelvan;

namespace {

std::vector<std::string> split(std::string_view s, char at) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(at, start);
        out.emplace_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The bytes as singles too: each reads back from its text.
    for (std::size_t k = 0; k + 4 <= size; k += 4) {
        float v;
        std::memcpy(&v, data + k, 4);
        if (!std::isfinite(v)) continue;
        const std::string text = section::singleText(v);
        const section::ValueRead back = section::readValue(text);
        if (!back.value || !sameBits(*back.value, v))
            fuzz::finding("a single not read back: " + text);
    }

    const std::vector<std::string> lines = split(bytes, '\n');
    section::SectionDraft d;
    const std::vector<std::string> banks = split(lines[0], '\t');
    d.xt = banks[0];
    d.xc = banks.size() > 1 ? banks[1] : "";
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> cells = split(lines[k], '\t');
        d.points.push_back(
            {cells[0], cells.size() > 1 ? cells[1] : "", cells.size() > 2 ? cells[2] : ""});
    }

    const std::vector<section::Finding> findings = section::checkDraft(d);
    bool errors = false;
    for (const section::Finding& f : findings) {
        if (f.text.empty()) fuzz::finding("a finding without a text");
        const bool onPoint = f.place == section::Finding::Place::Point;
        if (onPoint != (f.row >= 0) || f.row >= int(d.points.size()))
            fuzz::finding("a finding on no row");
        errors = errors || f.severity == section::Finding::Severity::Error;
    }
    const std::optional<section::DraftSection> s = section::draftSection(d);
    if (!errors && !s) fuzz::finding("a section without errors that cannot be saved");
    if (!s) return 0;
    const section::BankRows rows = section::bankRows(d);
    if (rows.left >= int(d.points.size()) || rows.right >= int(d.points.size()))
        fuzz::finding("a bank point beyond the section");

    const std::string file = section::sectionFileText(s->data, s->banks);
    const section::SectionRead back = section::readSection(file, s->banks);
    if (!back.section) fuzz::finding("a saved section that does not read: " + back.error);
    if (back.section->x.size() != s->data.x.size()) fuzz::finding("points lost in saving");
    for (std::size_t k = 0; k < s->data.x.size(); ++k)
        if (!sameBits(back.section->x[k], s->data.x[k]) ||
            !sameBits(back.section->y[k], s->data.y[k]))
            fuzz::finding("point " + std::to_string(k + 1) + " read back otherwise");
    if (s->banks &&
        (!sameBits(back.section->xt, s->data.xt) || !sameBits(back.section->xc, s->data.xc)))
        fuzz::finding("bank offsets read back otherwise");
    return 0;
}
