#pragma once
// Plane geometry for the section figures, without Qt: the stretches of a surveyed section
// that lie under a water level, the parts of a straight line inside a polygon (hatching),
// and whether a segment meets a box (labels kept clear of lines).
#include <utility>
#include <vector>

namespace qelvan::wet {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// One stretch of the section under the water, along the ground in the order of the points:
// from where the level meets the ground to where it leaves it. At an end of the section that
// lies below the level the stretch starts or stops at the end point: a vertical wall stands
// there up to the level, as the flow calculations take it. The water is the polygon of `bed`
// closed along the level, which spans from bed.front().x to bed.back().x.
struct Part {
    std::vector<Point> bed; // at least two points
};

// The stretches of the section (offsets x, elevations y, m) where the ground lies strictly
// below `level`, in order. A point exactly at the level parts two stretches; a point with a
// coordinate that is not finite is dry. None when the level is not finite.
std::vector<Part> wetParts(const std::vector<float>& x, const std::vector<float>& y, double level);

// The parameter intervals [t0, t1], t0 < t1, of the line origin + t · direction that lie
// inside `polygon` (closed by its last edge, even-odd rule), in increasing order.
std::vector<std::pair<double, double>> insideSpans(const std::vector<Point>& polygon, Point origin,
                                                   Point direction);

// Whether the segment a–b has a point inside or on the box [left, right] × [top, bottom]
// (top ≤ bottom).
bool meetsBox(Point a, Point b, double left, double top, double right, double bottom);

} // namespace qelvan::wet
