/*
 * Collects the text of each level-1 heading in block order, skipping every other block.
 */
#include "common/core/sheet.h"

namespace qelvan::sheet {

std::vector<std::string> contentsOf(const Document& d) {
    std::vector<std::string> out;
    for (const Block& b : d.blocks)
        if (const auto* h = std::get_if<Heading>(&b); h && h->level == 1) out.push_back(h->text);
    return out;
}

} // namespace qelvan::sheet
