#pragma once
// What holds for every table of points the section editor reads (fuzz targets point_table
// and point_file).
#include "flow/core/point_table.h"

#include <string_view>

namespace qelvan::fuzz {

// Points or problems, never both nor neither; at most maxPoints points, each offset and
// elevation the shortest text of its single; bank offsets only from a section file.
void checkPointTable(const section::PointTable& t);

// The points and banks of a section file are those the calculators read from `bytes`.
void checkAsTheCalculatorsRead(const section::PointTable& t, std::string_view bytes);

} // namespace qelvan::fuzz
