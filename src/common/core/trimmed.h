#pragma once
// A text without the blanks at its ends: by default ASCII blanks and line breaks.
#include <string>
#include <string_view>

namespace qelvan {

inline std::string trimmed(std::string_view s, std::string_view blanks = " \t\r\n") {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

} // namespace qelvan
