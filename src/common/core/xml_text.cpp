/*
 * Escapes text for XML: four markup characters become entities, and bytes below 0x20 other than
 * tab, LF and CR are dropped.
 */
#include "common/core/xml_text.h"

namespace qelvan::xml {

std::string escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Bytes at or above 0x80 pass through unchanged, so multi-byte UTF-8 stays whole.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
            out += c;
        }
    }
    return out;
}

} // namespace qelvan::xml
