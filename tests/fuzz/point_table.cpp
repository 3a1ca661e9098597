// The section editor's reader of pasted text on any bytes: either points or the lines that
// could not be read, never both; every point's offset and elevation the shortest text of a
// single that reads back to itself; a section file read as the calculators read it.
#include "flow/core/point_table.h"
#include "flow/core/section_writing.h"
#include "support/calc_session.h"
#include "support/point_checks.h"

#include <cstdint>
#include <string>

using namespace qelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const section::PointTable t = section::readPointTable(text);
    fuzz::checkPointTable(t);
    if (t.sectionFile && t.problems.empty()) fuzz::checkAsTheCalculatorsRead(t, text);
    return 0;
}
