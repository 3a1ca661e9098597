/*
 * Checks that a table of points read by the section editor keeps its rules, and that the bytes of
 * a section file read the same way through the calculators' reader. checkPointTable looks at the
 * table on its own. checkAsTheCalculatorsRead reads the same bytes again with readSection: once
 * without banks, and once more with banks when the table has bank offsets. It compares each number
 * by its shortest single text. Every breach is reported through finding and does not stop the
 * check.
 */
#include "support/point_checks.h"

#include "flow/core/section_writing.h"
#include "support/calc_session.h"

namespace qelvan::fuzz {

namespace {

// A number text passes only when it reads as a value and that value, written back as its shortest
// single text, gives the same text.
void checkNumberText(const std::string& text) {
    const section::ValueRead v = section::readValue(text);
    if (!v.value) finding("a value that does not read: " + text);
    if (section::singleText(*v.value) != text) finding("a value not in its shortest text: " + text);
}

} // namespace

void checkPointTable(const section::PointTable& t) {
    // Equal emptiness means both lists are filled or both are empty, and either case is reported.
    if (t.points.empty() == t.problems.empty()) finding("points and problems, or neither");
    if (t.points.size() > std::size_t(section::maxPoints)) finding("more points than a file holds");
    // A problem text must be 1 to 400 bytes long.
    for (const std::string& p : t.problems)
        if (p.empty() || p.size() > 400)
            finding("a problem of " + std::to_string(p.size()) + " bytes");
    for (const section::DraftPoint& p : t.points) {
        checkNumberText(p.x);
        checkNumberText(p.y);
    }
    // Bank offsets are checked only when present, and are reported when the table did not come
    // from a section file.
    if (t.banks) {
        if (!t.sectionFile) finding("bank offsets from a table");
        checkNumberText(t.banks->first);
        checkNumberText(t.banks->second);
    }
}

// The first read passes false, so it takes points only; a mismatch names the point counted from 1.
void checkAsTheCalculatorsRead(const section::PointTable& t, std::string_view bytes) {
    const section::SectionRead plain = section::readSection(bytes, false);
    if (!plain.section) finding("a section file the calculators cannot read: " + plain.error);
    if (plain.section->x.size() != t.points.size()) finding("another number of points");
    for (std::size_t k = 0; k < t.points.size(); ++k)
        if (section::singleText(plain.section->x[k]) != t.points[k].x ||
            section::singleText(plain.section->y[k]) != t.points[k].y)
            finding("point " + std::to_string(k + 1) + " read otherwise");
    // The second read with true runs only when the table has banks. It compares xt with the first
    // offset and xc with the second.
    if (!t.banks) return;
    const section::SectionRead banks = section::readSection(bytes, true);
    if (!banks.section || section::singleText(banks.section->xt) != t.banks->first ||
        section::singleText(banks.section->xc) != t.banks->second)
        finding("bank offsets read otherwise");
}

} // namespace qelvan::fuzz
