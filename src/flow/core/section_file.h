#pragma once
// The surveyed natural cross-section file: a stream of numbers separated by commas, blanks,
// tabs or line breaks in any mix. First the point count N, then N pairs X Y (offset across
// the river and ground elevation, m, from the left bank to the right bank), then, for the
// window that divides main channel and floodplains, the offsets Xt and Xc of the two bank
// points. Anything after the values needed is ignored. The file is GBK text; only ASCII
// bytes can form a number.
//
// What editors write reads too: a full-width comma or blank (U+FF0C, U+3000, in UTF-8 or
// in GBK) separates as a comma or a blank does; a UTF-8 byte-order mark is passed over; and
// UTF-16 text with a byte-order mark (either byte order) is read as the same text in UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::section {

inline constexpr int maxPoints = 32766; // N + 1 must still fit in 16 bits

struct SectionData {
    std::vector<float> x, y; // points 1..N in file order, m
    float xt = 0, xc = 0;    // main-channel bank offsets, m; read only when asked for
};

// Either a section or a short description of what is wrong (which value, which line).
struct SectionRead {
    std::optional<SectionData> section;
    std::string error;
    // The numbers that follow the values read, up to three of them (the reader looks no
    // further): a count line smaller than the points leaves points here.
    std::vector<double> following;
};

// Reads a section from the bytes of a file. The count must be a whole number 1..32766
// ("6", "+6", "6.0" and "6E0" read alike); every value must be a number in the ordinary
// notation (sign, digits, one ".", optional exponent E or e) within single range.
SectionRead readSection(std::string_view bytes, bool withChannelBounds);

// Reads the section file at `path`, streaming it only as far as the values needed go. An
// empty path, a missing file, a folder or anything else that is not a readable regular file
// is an error; the file is closed whatever happens.
SectionRead readSectionFile(const std::string& path, bool withChannelBounds);

// One value's text as the reader takes each X, Y, Xt and Xc: a number in the ordinary
// notation within single range, held in single precision; else the problem, "不是数" or
// "超出范围".
struct ValueRead {
    std::optional<float> value;
    bool ordinary = false; // a number in the ordinary notation, in range or not
    std::string problem;
};
ValueRead readValue(std::string_view text);

// The bed level: the lowest elevation of the points, m. Throws CalcFailure when there are
// no points.
float bedLevel(const SectionData& s);

} // namespace qelvan::section
