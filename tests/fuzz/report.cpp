// The report writer on any texts and numbers: statements with print zones, composed layouts
// and the GBK conversion, texts that are not UTF-8 included. Every statement ends in CR LF,
// a zone pads to the next 14-column zone counted in GBK bytes, and a report appended to an
// existing file is its separator block followed by the report alone.
#include "common/core/report.h"
#include "common/core/gbk.h"
#include "common/core/working_values.h"
#include "support/calc_session.h"

#include <cstdint>
#include <string>

using namespace qelvan;
using namespace qelvan::report;

namespace {

Value anyValue(fuzz::FuzzBytes& in) {
    switch (in.below(4)) {
    case 0:
        return {};
    case 1:
        return in.bytes(40);
    case 2:
        return in.rawDouble();
    default:
        return in.rawFloat();
    }
}

bool endsWithLineEnd(const std::string& s) {
    return s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0;
}

// text, next zone, text: the first text, blanks to the next zone start, the second text.
void checkZone(const std::string& a, const std::string& b) {
    Statement s;
    s.text(a).zone().text(b);
    const std::string line = encodeStatement(s);
    const std::string first = toGbk(a), second = toGbk(b);
    const std::size_t pad = line.size() - first.size() - second.size() - 2;
    if (line.compare(0, first.size(), first) != 0 || pad < 1 || pad > 14 ||
        line.substr(first.size(), pad) != std::string(pad, ' ') || (first.size() + pad) % 14 != 0 ||
        line.compare(first.size() + pad, second.size(), second) != 0 || !endsWithLineEnd(line))
        fuzz::finding("a zone padded wrongly");
}

Layout anyLayout(fuzz::FuzzBytes& in) {
    Layout layout;
    layout.separation = in.below(2) ? Separation::Commas : Separation::Zones;
    for (unsigned k = in.below(3); k > 0; --k)
        layout.title.push_back(in.bytes(30));
    for (unsigned k = in.below(4); k > 0; --k) {
        Section section{in.bytes(20), {}};
        for (unsigned r = in.below(3); r > 0; --r) {
            Row row;
            for (unsigned i = in.below(5); i > 0; --i) {
                Value v = anyValue(in);
                row.push_back({in.bytes(20),
                               in.below(4) ? Source([v](const Sources&) { return v; }) : Source()});
            }
            section.rows.push_back(std::move(row));
        }
        layout.sections.push_back(std::move(section));
    }
    return layout;
}

// A report whose values are all given reads nothing of a window.
class NoWindow : public Sources {
  public:
    const WorkingValues& kept() const override { return none_; }
    std::string fieldText(std::string_view) const override { return {}; }
    const std::any& output() const override { return nothing_; }

  private:
    WorkingValues none_{};
    std::any nothing_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzBytes in(data, size);
    checkZone(in.bytes(40), in.bytes(10));

    // One statement of any items.
    Statement s;
    for (unsigned k = in.below(12); k > 0; --k) {
        switch (in.below(5)) {
        case 0:
            s.text(in.bytes(30));
            break;
        case 1:
            s.number(in.rawDouble());
            break;
        case 2:
            s.number(in.rawFloat());
            break;
        case 3:
            s.value(anyValue(in));
            break;
        default:
            s.zone();
        }
    }
    if (!endsWithLineEnd(encodeStatement(s))) fuzz::finding("a statement without its line end");

    // A composed report, with and without its separator block.
    const Layout layout = anyLayout(in);
    const Report r =
        compose(layout, NoWindow(), in.below(2) ? threeLineSeparator() : twoLineSeparator());
    std::size_t lines = layout.title.empty() ? 0 : 1;
    for (const Section& section : layout.sections)
        lines += 1 + 2 * section.rows.size();
    if (r.statements().size() != lines) fuzz::finding("a report of the wrong number of lines");
    const std::string alone = encode(r, false);
    const std::string appended = encode(r, true);
    std::string block;
    for (const std::string& l : r.separatorBlock())
        block += toGbk(l) + "\r\n";
    if (appended != block + alone) fuzz::finding("the separator block is not just put before");
    return 0;
}
