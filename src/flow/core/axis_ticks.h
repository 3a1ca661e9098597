#pragma once
// Tick marks for the axes of a plot in metres (or any unit): round values 1, 2 or 5 times a
// power of ten apart, and their labels with as many decimals as the spacing needs.
#include <string>
#include <vector>

namespace qelvan::plot {

struct Tick {
    double value = 0;
    std::string label;
};

// The ticks within [low, high], at most about `most` of them (at least 2 asked for). A range
// that is empty, reversed or not finite has none.
std::vector<Tick> ticks(double low, double high, int most);

} // namespace qelvan::plot
