/*
 * Splits script text into lines to perform. parse walks a whole text, and LineReader::next reads
 * one line at a time from a stream. toPerform drops a line when skipped, which decodes UTF-8 and
 * tests isBlank, finds only blanks or a leading "#". Otherwise splitFirst separates the verb from
 * its arguments, and verbNamed looks the verb up.
 */
#include "app/core/script_lines.h"

#include <array>

namespace qelvan::script {

namespace {

// The declared size must equal the number of entries. Lookup is a linear search that stops at the
// first match.
constexpr std::array<std::pair<std::string_view, Verb>, 22> verbs{{
    {"set", Verb::Set},
    {"click", Verb::Click},
    {"choose", Verb::Choose},
    {"focus", Verb::Focus},
    {"hover", Verb::Hover},
    {"tab", Verb::Tab},
    {"key", Verb::Key},
    {"close", Verb::Close},
    {"print", Verb::Print},
    {"cell", Verb::Cell},
    {"windows", Verb::Windows},
    {"file", Verb::File},
    {"cancel", Verb::Cancel},
    {"grab", Verb::Grab},
    {"groups", Verb::Groups},
    {"detail", Verb::Detail},
    {"answer", Verb::Answer},
    {"project", Verb::Project},
    {"cautions", Verb::Cautions},
    {"setcell", Verb::SetCell},
    {"paste", Verb::Paste},
    {"select", Verb::Select},
}};

// Decodes the UTF-8 sequence at s[pos]: its code point and length. A byte that does not
// start a well-formed sequence decodes as itself, one byte long, and is no blank.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[pos + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) return {lead, 1};
    // C0, C1 and leads from F5 on start no valid sequence, so they fall to the one-byte case
    // below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        // A stray continuation byte or invalid lead gives U+FFFD, one byte long, which isBlank
        // does not count.
        return {0xFFFD, 1};
    }
    // A sequence cut off by the end of the text decodes its lead alone.
    if (pos + length > s.size()) return {0xFFFD, 1};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return {0xFFFD, 1};
        // For example, "\xC2\xA0" gives c = 0x02, then (0x02 << 6) | 0x20 = 0xA0, length 2: a
        // no-break space, a blank.
        c = (c << 6) | (byte(k) & 0x3F);
    }
    return {c, length};
}

// The line without blanks is empty or starts with "#".
bool skipped(std::string_view line) {
    for (std::size_t pos = 0; pos < line.size();) {
        const auto [c, length] = decode(line, pos);
        // The first non-blank character decides: "#" skips the line, anything else keeps it.
        if (!isBlank(c)) return c == '#';
        pos += length;
    }
    return true;
}

} // namespace

bool isBlank(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::optional<Verb> verbNamed(std::string_view name) {
    for (const auto& [text, verb] : verbs)
        if (text == name) return verb;
    return std::nullopt;
}

std::optional<std::string> unescapeText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::pair<std::string_view, std::string_view> splitFirst(std::string_view text) {
    // Only the ASCII space splits: in "set\tx" the whole text is the verb.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

std::optional<Line> toPerform(std::string_view line, int number) {
    if (skipped(line)) return std::nullopt;
    const auto [verb, args] = splitFirst(line);
    // An unknown verb is kept with `verb` empty, so that the caller can still name verbText.
    return Line{number, std::string(verb), verbNamed(verb), std::string(args)};
}

std::vector<Line> parse(std::string_view utf8) {
    std::vector<Line> out;
    int number = 0;
    // `<=` reads a last line that has no LF. A text ending in LF gives an empty final line, which
    // is counted and then skipped.
    for (std::size_t start = 0; start <= utf8.size();) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto l = toPerform(line, number)) out.push_back(std::move(*l));
    }
    return out;
}

std::optional<LineReader::Read> LineReader::next() {
    Read r;
    r.number = ++number_;
    bool any = false;
    for (int c; (c = std::getc(in_)) != EOF;) {
        any = true;
        if (c == '\n') break;
        // The limit is tested before each append, so a line of exactly maxLineBytes bytes followed
        // by LF is read whole.
        if (r.text.size() == maxLineBytes) {
            r.tooLong = true;
            return r;
        }
        r.text += char(c);
    }
    // `any` tells a line holding only LF, read as empty text, from the end of input. A last line
    // without LF is still returned.
    if (!any) return std::nullopt;
    if (!r.text.empty() && r.text.back() == '\r') r.text.pop_back();
    return r;
}

} // namespace qelvan::script
