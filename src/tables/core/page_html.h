#pragma once
// A reference-table page drawn as rich text: an HTML subset that Qt's text document draws.
#include "tables/core/reference_pages.h"

#include <string>
#include <string_view>

namespace qelvan::tables {

// The page as rich text. Blank cells carry the shading `blankShade`; sketches are images
// "sketch:NAME".
inline constexpr std::string_view blankShade = "#dcdcdc";
std::string pageHtml(const Page& page);

} // namespace qelvan::tables
