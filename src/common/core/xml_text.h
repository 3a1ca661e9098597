#pragma once
// Text inside XML elements and attributes, for the sheet writers.
#include <string>
#include <string_view>

namespace qelvan::xml {

// `s` with &, <, > and " escaped; control characters other than tab and line breaks, which
// XML cannot hold, dropped.
std::string escaped(std::string_view s);

} // namespace qelvan::xml
