// The section editor's import on any file bytes: the table read from the text the bytes
// decode to; a section file in UTF-8 or UTF-16 read exactly as the calculators read the
// same bytes.
#include "common/core/text_decoding.h"
#include "flow/core/point_table.h"
#include "support/calc_session.h"
#include "support/point_checks.h"

#include <cstdint>
#include <string>

using namespace qelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const section::PointTable t = section::readPointFile(bytes);
    fuzz::checkPointTable(t);
    const DecodedText decoded = decodeText(bytes);
    if (!isUtf8(decoded.utf8)) fuzz::finding("decoded text that is no UTF-8");
    const section::PointTable again = section::readPointTable(decoded.utf8);
    if (again.points != t.points || again.problems != t.problems)
        fuzz::finding("the file read otherwise than its text");
    // GBK text is read by the calculators byte by byte, which only its full-width
    // separators share with its decoded form.
    if (t.sectionFile && t.problems.empty() && decoded.encoding != TextEncoding::Gbk)
        fuzz::checkAsTheCalculatorsRead(t, bytes);
    return 0;
}
