#pragma once
// Cautions about a section that still computes: the water standing above an end point of
// the survey (the walks extend the section by a vertical wall there) and a file that holds
// more points than its count line says (the reader ignores them). Said beside the results,
// never in the reports.
#include "flow/core/section_file.h"

#include <optional>
#include <string>

namespace qelvan::section {

// The end points below a water level, as the cautions name them ("左端点（高程 100.5 m）"),
// or none.
std::optional<std::string> endPointsBelow(const SectionData& s, double level);

// The caution for a water level above either end point, or none. `levelText` is the level
// as the window shows it.
std::optional<std::string> aboveEndPoints(const SectionData& s, double level,
                                          const std::string& levelText);

// The caution for points after the counted ones, or none. Two values that follow a section
// read without its bank offsets and are offsets of its points are the bank offsets of a
// section file made for the floodplain window, not surplus points.
std::optional<std::string> surplusPoints(const SectionRead& read, bool withChannelBounds);

} // namespace qelvan::section
