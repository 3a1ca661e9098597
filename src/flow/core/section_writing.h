#pragma once
// A surveyed cross-section written as the section file the calculators read
// (flow/core/section_file.h): the point count, one "X,Y" line per point and, when the bank
// points are set, an "Xt,Xc" line; CR LF line ends, ASCII only, so the same bytes in GBK.
#include "flow/core/section_file.h"

#include <string>

namespace qelvan::section {

// The shortest text the reader takes back as the same single-precision value, bit for bit
// (so "0.1", not "0.100000001"); nine significant digits where a shorter text would come
// back otherwise through the reader's reading in double precision first. `v` is finite; a
// negative zero, which "-0" does not read back as, is written "-1e-46".
std::string singleText(float v);

// The file's bytes: every point of `s`, and its bank offsets when `banks`.
std::string sectionFileText(const SectionData& s, bool banks);

} // namespace qelvan::section
