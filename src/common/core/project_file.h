#pragma once
// The project file (.qelvan): a whole assessment's inputs, UTF-8 JSON with a schema version.
// What it keeps: the project's data (工程名称, 计算人, …); for every calculator window the
// texts of its inputs by declared name, method by method, the method a window with modes
// has chosen, and for each section file an input names, the file's path and a copy of its
// points, so that a project moved to another computer still computes. Results are not kept:
// 计算 reproduces them.
//
// Keys this program does not know, from a newer minor version, are kept as they stand and
// written back; a newer major version is refused. Every name read is checked against the
// declared calculators: an unknown window, method or input is a clear error.
#include "common/core/method.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::project {

inline constexpr int schemaMajor = 1;
inline constexpr int schemaMinor = 0;

// The project's data, in the order the dialog and the calculation sheets show them.
inline constexpr std::string_view dataKeys[] = {"工程名称", "计算人", "校核人", "日期", "备注"};

// A section file's points as the project keeps a copy of them.
struct SectionCopy {
    std::vector<float> x, y;
    std::optional<float> xt, xc; // the bank offsets, when the file has them
    bool operator==(const SectionCopy&) const = default;
};

// One calculator window's inputs.
struct WindowInputs {
    std::string mode; // the method chosen where a window has several on its buttons
    // method name → input name → the field's text (a choice: its option's number)
    std::map<std::string, std::map<std::string, std::string>> texts;
    // input name → the copy of the section file that input names
    std::map<std::string, SectionCopy> sections;
    bool operator==(const WindowInputs&) const = default;
};

struct Project {
    std::map<std::string, std::string> data;     // by dataKeys
    std::map<std::string, WindowInputs> windows; // by window name
    std::string unknown = "{}"; // the keys this program does not know, as JSON, kept as read
    bool operator==(const Project&) const = default;
};

// Either a project or what is wrong with the text, for the engineer: the line and column of
// broken JSON, the key that is not as expected, the name of an unknown window or input, a
// newer schema.
struct Read {
    std::optional<Project> project;
    std::string error;
};

Read read(std::string_view utf8, const std::vector<const Calculator*>& calculators);

// The project as UTF-8 JSON, two-space indented, ending in a line feed.
std::string write(const Project& project);

} // namespace qelvan::project
