// The script parser on any bytes: the lines it performs are the script's own lines, each
// rebuilt exactly from its verb and arguments, in order. The text of `paste`, written with
// its escapes, comes back as it was.
#include "app/core/script_lines.h"
#include "support/calc_session.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace qelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<script::Line> lines = script::parse(text);

    // The script's lines as they stand, numbered from 1, without the CR before a LF.
    std::vector<std::string_view> all;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        all.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    int previous = 0;
    for (const script::Line& l : lines) {
        if (l.number <= previous || l.number > static_cast<int>(all.size()))
            fuzz::finding("line numbers out of order");
        previous = l.number;
        std::string_view original = all[static_cast<std::size_t>(l.number - 1)];
        if (!original.empty() && original.back() == '\r') original.remove_suffix(1);
        if (l.verbText.find(' ') != std::string::npos) fuzz::finding("a blank inside the verb");
        const std::string rebuilt =
            original.find(' ') == std::string_view::npos ? l.verbText : l.verbText + ' ' + l.args;
        if (rebuilt != original) fuzz::finding("line " + std::to_string(l.number) + " not rebuilt");
        if (l.verb != script::verbNamed(l.verbText)) fuzz::finding("verb and its name differ");
        if (l.verbText.empty() && original.empty()) fuzz::finding("an empty line performed");
        if (!l.verbText.empty() && l.verbText.front() == '#') fuzz::finding("a comment performed");
    }
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            escaped += c;
        }
    }
    if (script::unescapeText(escaped) != std::string(text))
        fuzz::finding("paste's text not read back");
    const std::optional<std::string> unescaped = script::unescapeText(text);
    if (unescaped && unescaped->size() > text.size()) fuzz::finding("an escape that grows");
    return 0;
}
