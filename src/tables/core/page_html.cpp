/*
 * Renders a reference-table page as an HTML subset. pageHtml lays out the title, one table or
 * several side by side, the notes, and a footer naming the source. tableHtml writes the rows, and
 * cellHtml writes each cell. markup escapes every piece of text and turns the "_{x}" and "‾{x}"
 * marks into subscripts and overlines. Cells with neither text nor sketch are shaded and padded to
 * a set number of lines, and a page that has any gets an extra footer line about them.
 */
#include "tables/core/page_html.h"

namespace qelvan::tables {

namespace {

// Escapes the text for HTML and turns "_{x}" into a subscript, "‾{x}" into an overline.
std::string markup(std::string_view text) {
    std::string out;
    // The overline mark is a multi-byte UTF-8 character, so its length is taken from the view
    // rather than fixed at two.
    const std::string_view overline = "‾{";
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sub = text.substr(i, 2) == "_{";
        const bool over = text.substr(i, overline.size()) == overline;
        if (sub || over) {
            const size_t open = i + (sub ? 2 : overline.size());
            const size_t close = text.find('}', open);
            // A mark without a closing brace falls through and is written out as plain escaped
            // text.
            if (close != std::string_view::npos) {
                // The inside is marked up recursively and ends at the first '}' after the opening;
                // "v_{H1}" becomes "v<sub>H1</sub>".
                const std::string inner = markup(text.substr(open, close - open));
                out += sub ? "<sub>" + inner + "</sub>"
                           : "<span style=\"text-decoration: overline;\">" + inner + "</span>";
                // Setting i to the brace lets the loop's ++i step past it.
                i = close;
                continue;
            }
        }
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string cellHtml(const Cell& cell, int width, int blankLines) {
    std::string td = "<td align=\"center\" valign=\"middle\"";
    // The width is a percentage of the table and is written only when the caller passes one above
    // zero.
    if (width > 0) td += " width=\"" + std::to_string(width) + "%\"";
    if (cell.rowSpan > 1) td += " rowspan=\"" + std::to_string(cell.rowSpan) + "\"";
    if (cell.colSpan > 1) td += " colspan=\"" + std::to_string(cell.colSpan) + "\"";
    // A sketch cell has no visible text but is not blank: it is drawn as a 96×64 image named
    // "sketch:" plus its sketch name.
    const bool isBlank = !cell.text && cell.sketch.empty();
    if (isBlank) td += " bgcolor=\"" + std::string(blankShade) + "\"";
    td += ">";
    if (!cell.sketch.empty())
        td += "<img src=\"sketch:" + cell.sketch + "\" width=\"96\" height=\"64\"/>";
    else if (isBlank)
        for (int i = 0; i < blankLines; ++i)
            td += i == 0 ? "&nbsp;" : "<br/>&nbsp;";
    else if (cell.heading)
        td += "<b>" + markup(*cell.text) + "</b>";
    else
        td += markup(*cell.text);
    return td + "</td>";
}

std::string tableHtml(const Table& table) {
    std::string html = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                       "style=\"border-collapse: collapse; border-color: #000000; "
                       "border-style: solid;\">";
    for (size_t r = 0; r < table.rows.size(); ++r) {
        html += "<tr>";
        // Widths are given on the first row, whose cells cover every column.
        size_t column = 0;
        for (const Cell& cell : table.rows[r]) {
            int width = 0;
            if (r == 0)
                for (int k = 0; k < cell.colSpan && column + k < table.columnWidths.size(); ++k)
                    width += table.columnWidths[column + k];
            html += cellHtml(cell, width, table.blankLines);
            column += cell.colSpan;
        }
        html += "</tr>";
    }
    return html + "</table>";
}

} // namespace

std::string pageHtml(const Page& page) {
    std::string html = "<html><body>";
    html += "<p align=\"center\" style=\"font-size: 17px; font-weight: bold; margin-top: 4px; "
            "margin-bottom: 2px;\">" +
            markup(page.title) + "</p>";
    html += "<p style=\"margin-top: 6px; margin-bottom: 0px;\"></p>";
    // A single table is drawn directly. Several are placed in cells of a borderless outer table,
    // with a 2% gap cell between each pair.
    if (page.tables.size() == 1) {
        html += tableHtml(page.tables.front());
    } else {
        // Halves of one printed table, side by side.
        html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>";
        for (size_t i = 0; i < page.tables.size(); ++i) {
            if (i > 0) html += "<td width=\"2%\"></td>";
            html += "<td valign=\"top\">" + tableHtml(page.tables[i]) + "</td>";
        }
        html += "</tr></table>";
    }
    if (!page.notes.empty()) {
        html += "<p style=\"margin-top: 8px; margin-bottom: 0px;\">注：</p>";
        for (const std::string& n : page.notes)
            html += "<p style=\"margin-top: 2px; margin-bottom: 0px; margin-left: 16px;\">" +
                    markup(n) + "</p>";
    }
    html += "<hr/><p style=\"font-size: 12px; margin-top: 0px; color: #303030;\">";
    html += "出处：" + markup(page.source) + "。<br/>";
    // blankCells counts cells by the same test cellHtml uses to shade them, so this line appears
    // exactly when shaded cells do.
    if (blankCells(page) > 0)
        html += "灰底空格：本程序未能核实该处数值，未予填写，请查阅规范原文，"
                "勿按相邻数值推算。<br/>";
    html += "本页为按规范重绘的查阅页，仅供查阅，以规范原文为准。</p>";
    return html + "</body></html>";
}

} // namespace qelvan::tables
