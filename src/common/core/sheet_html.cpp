/*
 * Renders a sheet Document as one XHTML page string. A Writer visits the blocks in order and
 * appends each one's markup to its body, and html then wraps that body with a head holding the
 * title and the embedded stylesheet. Level-1 headings get ids c1, c2, … from a running counter.
 * The contents list links to those ids in the order contentsOf gives its entries. Figures use
 * inline SVG where they can, otherwise a base64 PNG.
 */
#include "common/core/sheet_html.h"

#include "common/core/formula_mathml.h"
#include "common/core/xml_text.h"

namespace qelvan::sheet {

namespace {

std::string esc(std::string_view s) {
    return xml::escaped(s);
}

const char* const style = R"(
body { font-family: "Times New Roman", "SimSun", "WenQuanYi Zen Hei", serif; max-width: 46em;
       margin: 2em auto; line-height: 1.5; color: #111; }
h1.title { text-align: center; margin-top: 4em; }
h1 { font-size: 1.4em; border-bottom: 1px solid #888; }
h2 { font-size: 1.1em; margin-bottom: 0.3em; }
table { border-collapse: collapse; width: 100%; margin: 0.3em 0 0.8em; }
th, td { border: 1px solid #000; padding: 0.15em 0.4em; vertical-align: middle; }
th { background: #e7eef7; }
p.formula { margin: 0.4em 0 0.4em 1em; }
p.caution { border-left: 4px solid #e0a000; padding-left: 0.5em; color: #7a4d00; }
p.small { color: #555; font-size: 0.9em; }
figure { text-align: center; margin: 1em 0; }
figure svg, figure img { max-width: 100%; height: auto; }
hr.page { border: none; border-top: 1px dashed #bbb; margin: 2em 0; }
@media print { hr.page { page-break-after: always; border: none; } }
)";

// The SVG element of a figure's SVG document, without its XML declaration and doctype.
std::string svgElement(const std::string& svg) {
    // Whatever comes before the first "<svg" (declaration, doctype) is cut off; with no "<svg" at
    // all the result is empty, which sends the figure to its PNG.
    const std::size_t start = svg.find("<svg");
    return start == std::string::npos ? std::string() : svg.substr(start);
}

std::string base64(const std::string& bytes) {
    static const char* const digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t k = 0;
    // Each whole 3-byte group becomes four digits, e.g. "Man" gives 0x4D616E, then "TWFu"; writing
    // the test as k + 2 < size keeps an empty input from underflowing.
    for (; k + 2 < bytes.size(); k += 3) {
        const unsigned v = (unsigned char)bytes[k] << 16 | (unsigned char)bytes[k + 1] << 8 |
                           (unsigned char)bytes[k + 2];
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
    }
    // One or two leftover bytes are padded with '=' so the length stays a multiple of four; an
    // empty input gives an empty string.
    if (k + 1 == bytes.size()) {
        const unsigned v = (unsigned char)bytes[k] << 16;
        out += {digits[v >> 18], digits[(v >> 12) & 63], '=', '='};
    } else if (k + 2 == bytes.size()) {
        const unsigned v = (unsigned char)bytes[k] << 16 | (unsigned char)bytes[k + 1] << 8;
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
    }
    return out;
}

class Writer {
  public:
    std::string body;
    // Counts level-1 headings; it starts at 0 so the first id is c1, matching the first contents
    // link.
    int anchor = 0;

    void add(const Document& d, const Block& b) {
        // Dispatches to the write overload for the block's alternative, so each alternative of
        // Block needs one here.
        std::visit([&](const auto& x) { write(d, x); }, b);
    }

  private:
    void write(const Document&, const Heading& h) {
        // The title (level 0) gets no id and is not counted; all levels below 1 share h2.
        if (h.level == 0)
            body += "<h1 class=\"title\">" + esc(h.text) + "</h1>\n";
        else if (h.level == 1)
            body += "<h1 id=\"c" + std::to_string(++anchor) + "\">" + esc(h.text) + "</h1>\n";
        else
            body += "<h2>" + esc(h.text) + "</h2>\n";
    }
    void write(const Document&, const Paragraph& p) {
        const char* cls = p.style == Paragraph::Style::Caution ? " class=\"caution\""
                          : p.style == Paragraph::Style::Small ? " class=\"small\""
                                                               : "";
        body += std::string("<p") + cls + ">" + esc(p.text) + "</p>\n";
    }
    void write(const Document&, const Formula& f) {
        body += "<p class=\"formula\">" + math::mathml(f.row, true) + "</p>\n";
    }
    void write(const Document&, const Table& t) {
        body += "<table>\n<colgroup>";
        // Each width is taken as a percentage of the table's width.
        for (int w : t.widths)
            body += "<col style=\"width: " + std::to_string(w) + "%\"/>";
        body += "</colgroup>\n";
        // With no head row the thead element is left out entirely.
        if (!t.head.empty()) {
            body += "<thead><tr>";
            for (const std::string& h : t.head)
                body += "<th>" + esc(h) + "</th>";
            body += "</tr></thead>\n";
        }
        body += "<tbody>\n";
        for (const auto& row : t.rows) {
            body += "<tr>";
            for (const Cell& c : row)
                body += "<td>" + (c.math ? math::mathml(*c.math, false) : esc(c.text)) + "</td>";
            body += "</tr>\n";
        }
        body += "</tbody></table>\n";
    }
    void write(const Document&, const Figure& f) {
        std::string picture = svgElement(f.svg);
        if (picture.empty() && !f.png.empty())
            picture = "<img alt=\"" + esc(f.caption) + "\" src=\"data:image/png;base64," +
                      base64(f.png) + "\"/>";
        // A figure with neither picture is skipped whole, caption included.
        if (picture.empty()) return;
        body += "<figure>" + picture + "<figcaption>" + esc(f.caption) + "</figcaption></figure>\n";
    }
    void write(const Document&, const PageBreak&) { body += "<hr class=\"page\"/>\n"; }
    void write(const Document& d, const Contents&) {
        body += "<ol class=\"contents\">\n";
        // Link numbers come from their own counter, not from anchor, so a contents block placed
        // before its headings still links to c1, c2, ….
        int k = 0;
        for (const std::string& entry : contentsOf(d))
            body += "<li><a href=\"#c" + std::to_string(++k) + "\">" + esc(entry) + "</a></li>\n";
        body += "</ol>\n";
    }
};

} // namespace

std::string html(const Document& d) {
    Writer w;
    for (const Block& b : d.blocks)
        w.add(d, b);
    return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"zh-CN\">\n"
           "<head>\n<meta charset=\"utf-8\"/>\n<title>" +
           esc(d.title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n" + w.body +
           "</body>\n</html>\n";
}

} // namespace qelvan::sheet
