#pragma once
// A surveyed cross-section as the section editor holds it while it is typed, pasted and
// imported: the texts of its cells, whatever they hold, and what is wrong with them as the
// calculators would find it.
#include "flow/core/section_file.h"

#include <optional>
#include <string>
#include <vector>

namespace qelvan::section {

// One point: the texts of its cells as typed.
struct DraftPoint {
    std::string x;    // offset, m
    std::string y;    // elevation, m
    std::string name; // a name kept beside the point (a survey mark), never computed
    bool operator==(const DraftPoint&) const = default;
};

struct SectionDraft {
    std::vector<DraftPoint> points; // from the left bank to the right bank
    std::string xt, xc;             // offsets of the bank points, empty for none
    bool operator==(const SectionDraft&) const = default;
};

// What the checks say of a point, of the bank offsets or of the whole section.
struct Finding {
    enum class Place { Point, Section, LeftBank, RightBank };
    enum class Severity {
        Warning, // the calculators take the section (or one of them does): it may be saved
        Error,   // the section file could not be written or read back
    };
    Place place;
    int row; // the point's index for Place::Point, else -1
    Severity severity;
    std::string text;
};

// Every finding, points first in their order:
// - a cell that is empty, no number or beyond single range (an error);
// - an offset smaller than the one before (the section turns back), a point that repeats
//   an earlier one (warnings);
// - no points, more than maxPoints (errors); fewer than three points (a warning);
// - a bank offset given without the other, or no number (errors); one that is no point's
//   offset, or banks that bound no main channel (warnings: the floodplain window refuses
//   them, the plain window reads past them).
std::vector<Finding> checkDraft(const SectionDraft& draft);

// A cell's text as a message quotes it: at most 24 characters, in quotes.
std::string quotedCell(std::string_view text);

// A finding as a line of a list: "第 3 点：…", "Xt：…", or the section's text.
std::string describe(const Finding& finding);

// The points whose offset and elevation both read, in order, with their indices in
// draft.points: what the plot draws while some cells are still wrong.
struct ReadablePoints {
    std::vector<float> x, y;
    std::vector<int> rows;
};
ReadablePoints readablePoints(const SectionDraft& draft);

// The section the draft stands for, when every cell reads and its point count is one the
// file can hold; the bank offsets when both read. What the saved file will read back as.
struct DraftSection {
    SectionData data;
    bool banks = false;
};
std::optional<DraftSection> draftSection(const SectionDraft& draft);

// The bank points of the draft's points that read, as the floodplain window finds them
// (the last point of each offset): indices into draft.points, or -1.
struct BankRows {
    int left = -1, right = -1;
};
BankRows bankRows(const SectionDraft& draft);

} // namespace qelvan::section
