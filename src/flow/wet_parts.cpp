#include "flow/wet_parts.h"

#include <algorithm>
#include <cmath>

namespace qelvan::wet {

namespace {

bool finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Where the segment a → b, one end below the level and one not, meets the level.
Point crossing(Point a, Point b, double level) {
    const double t = (level - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), level};
}

} // namespace

std::vector<Part> wetParts(const std::vector<float>& x, const std::vector<float>& y, double level) {
    std::vector<Part> parts;
    if (!std::isfinite(level)) return parts;
    const std::size_t n = std::min(x.size(), y.size());
    Part current;
    const auto close = [&] {
        if (current.bed.size() >= 2) parts.push_back(std::move(current));
        current = Part{};
    };
    for (std::size_t k = 0; k < n; ++k) {
        const Point p{x[k], y[k]};
        const bool wet = finite(p) && p.y < level;
        if (k == 0) {
            if (wet) current.bed.push_back(p); // a wall at the start
            continue;
        }
        const Point before{x[k - 1], y[k - 1]};
        const bool wasWet = !current.bed.empty();
        const bool usable = finite(before) && finite(p);
        if (wasWet && wet) {
            current.bed.push_back(p);
        } else if (wasWet) {
            if (usable) current.bed.push_back(crossing(before, p, level));
            close();
        } else if (wet) {
            if (usable) current.bed.push_back(crossing(before, p, level));
            current.bed.push_back(p);
        }
    }
    close(); // a wall at the end
    return parts;
}

std::vector<std::pair<double, double>> insideSpans(const std::vector<Point>& polygon, Point origin,
                                                   Point direction) {
    std::vector<std::pair<double, double>> spans;
    const double length2 = direction.x * direction.x + direction.y * direction.y;
    if (!(length2 > 0) || !std::isfinite(length2)) return spans;
    // The side of the line a point lies on; a vertex on the line counts as on the positive
    // side, so that a line through a vertex crosses its two edges once in all.
    const auto side = [&](Point p) {
        return direction.x * (p.y - origin.y) - direction.y * (p.x - origin.x);
    };
    std::vector<double> ts;
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = polygon[k];
        const Point b = polygon[(k + 1) % n];
        const double sa = side(a), sb = side(b);
        if ((sa >= 0) == (sb >= 0) || !std::isfinite(sa) || !std::isfinite(sb)) continue;
        const double s = sa / (sa - sb);
        const Point c{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
        ts.push_back(((c.x - origin.x) * direction.x + (c.y - origin.y) * direction.y) / length2);
    }
    std::sort(ts.begin(), ts.end());
    for (std::size_t k = 0; k + 1 < ts.size(); k += 2)
        if (ts[k] < ts[k + 1]) spans.emplace_back(ts[k], ts[k + 1]);
    return spans;
}

bool meetsBox(Point a, Point b, double left, double top, double right, double bottom) {
    if (!finite(a) || !finite(b)) return false;
    // Liang–Barsky: what is left of the segment's parameter range after each edge.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace qelvan::wet
