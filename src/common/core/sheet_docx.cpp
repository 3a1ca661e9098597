/*
 * Writes a sheet Document as a Word .docx package built wholly in memory. Writer visits each block
 * in order and appends its WordprocessingML to one body string, collecting figure PNGs and
 * numbering level-1 bookmarks as it goes. docx then wraps the body in fixed parts (content types,
 * relationships, styles, settings, properties), adds an image relationship and a media file per
 * collected PNG, and Package zips every part into bytes. The figure count and bookmark numbers tie
 * the body to the relationships and to the contents links, so the body has to be written before
 * the relationships.
 */
#include "common/core/sheet_docx.h"

#include "common/core/formula_omml.h"
#include "common/core/xml_text.h"

#include <list>
#include <stdexcept>
#include <zip.h>

namespace qelvan::sheet {

namespace {

// A4 with margins of 2.5 cm, in twentieths of a point.
constexpr int pageWidth = 11906, pageHeight = 16838, margin = 1418;
// 9070 twips: the A4 width minus both margins; table and figure widths are fitted to it.
constexpr int textWidth = pageWidth - 2 * margin;
// 6096 EMU per pixel: with 914400 EMU to the inch, a figure 150 pixels wide comes out one inch
// wide.
constexpr long emuPerPixel = 914400 / 150; // figures are drawn at 150 dpi

const char* const xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

std::string esc(std::string_view s) {
    return xml::escaped(s);
}

// One run. xml:space="preserve" keeps leading, trailing and doubled blanks, as in the contents' "1
// title"; props goes into the run properties as raw XML.
std::string run(std::string_view text, std::string_view props = {}) {
    std::string out = "<w:r>";
    if (!props.empty()) out += "<w:rPr>" + std::string(props) + "</w:rPr>";
    return out + "<w:t xml:space=\"preserve\">" + esc(text) + "</w:t></w:r>";
}

// The paragraph properties appear only when a style or extra is given: the style reference first,
// then extra as raw XML.
std::string paragraph(std::string_view style, const std::string& content,
                      std::string_view extra = {}) {
    std::string out = "<w:p>";
    if (!style.empty() || !extra.empty()) {
        out += "<w:pPr>";
        if (!style.empty()) out += "<w:pStyle w:val=\"" + std::string(style) + "\"/>";
        out += std::string(extra) + "</w:pPr>";
    }
    return out + content + "</w:p>";
}

class Writer {
  public:
    std::string body;
    std::vector<std::string> images; // PNG bytes, media/figureN.png in order
    // Counts the level-1 headings written so far; the Nth gets bookmark _TocN, the anchor the
    // contents' Nth entry links to.
    int bookmark = 0;

    void add(const Document& d, const Block& b) {
        // std::visit picks the write overload for the block's kind, so each Block alternative
        // needs one.
        std::visit([&](const auto& x) { write(d, x); }, b);
    }

  private:
    void write(const Document&, const Heading& h) {
        // Level 0 is the document's title: Title style, no bookmark, not in the contents.
        if (h.level == 0) {
            body += paragraph("Title", run(h.text));
            return;
        }
        // Any level other than 0 and 1 is written as Heading2.
        const std::string style = h.level == 1 ? "Heading1" : "Heading2";
        // A bookmark on each calculation's title for the contents' links.
        std::string content;
        if (h.level == 1) {
            // Numbers run 1, 2, … in the order level-1 headings occur, the same order contentsOf
            // lists them in, so contents entry k+1 links to bookmark k+1.
            const std::string id = std::to_string(++bookmark);
            content = "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"_Toc" + id + "\"/>" +
                      run(h.text) + "<w:bookmarkEnd w:id=\"" + id + "\"/>";
        } else {
            content = run(h.text);
        }
        body += paragraph(style, content);
    }
    void write(const Document&, const Paragraph& p) {
        // Each style maps to a paragraph style defined in styles below; Body takes the default
        // Normal style.
        switch (p.style) {
        case Paragraph::Style::Body:
            body += paragraph({}, run(p.text));
            return;
        case Paragraph::Style::Caution:
            body += paragraph("Caution", run(p.text));
            return;
        case Paragraph::Style::Small:
            body += paragraph("Small", run(p.text));
            return;
        }
    }
    void write(const Document&, const Formula& f) {
        // A display-math paragraph wrapped around the OMML of the row.
        body += paragraph("Formula", "<m:oMathPara>" + math::omml(f.row) + "</m:oMathPara>");
    }
    void write(const Document&, const Table& t) {
        // The table spans the full text width in twips with a fixed layout, so the grid's column
        // widths hold instead of fitting the content.
        std::string out = "<w:tbl><w:tblPr><w:tblStyle w:val=\"SheetTable\"/><w:tblW w:w=\"" +
                          std::to_string(textWidth) +
                          "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/>"
                          "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" "
                          "w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"0\" "
                          "w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
        std::vector<int> widths;
        // Shares become twips, rounding down: {10,30,17,15,10,18} gives 907, 2721, 1541, 1360, 907
        // and 1632, which sum to 9068 of 9070.
        for (int share : t.widths)
            widths.push_back(textWidth * share / 100);
        for (int w : widths)
            out += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
        out += "</w:tblGrid>";
        // Header cells are shaded and centred. Every cell is centred vertically and takes its
        // column's width from widths.
        const auto cell = [&](std::size_t k, const std::string& content, bool head) {
            return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(widths[k]) +
                   "\" w:type=\"dxa\"/>" +
                   (head ? "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"E7EEF7\"/>" : "") +
                   "<w:vAlign w:val=\"center\"/></w:tcPr>" +
                   paragraph("TableText", content, head ? "<w:jc w:val=\"center\"/>" : "") +
                   "</w:tc>";
        };
        if (!t.head.empty()) {
            // tblHeader repeats the header row at the top of each page the table runs onto.
            out += "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
            for (std::size_t k = 0; k < t.head.size(); ++k)
                out += cell(k, run(t.head[k], "<w:b/>"), true);
            out += "</w:tr>";
        }
        for (const auto& row : t.rows) {
            // cantSplit keeps a row from breaking across pages.
            out += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
            // Cells beyond the number of widths are dropped; a cell with math is typeset as OMML
            // in place of its text.
            for (std::size_t k = 0; k < row.size() && k < widths.size(); ++k)
                out += cell(k, row[k].math ? math::omml(*row[k].math) : run(row[k].text), false);
            out += "</w:tr>";
        }
        // Each table is followed by an empty Small paragraph, so the next block never directly
        // touches the table.
        body += out + "</w:tbl>" + paragraph("Small", "");
    }
    void write(const Document&, const Figure& f) {
        // A figure without PNG bytes writes nothing; its SVG is not used here.
        if (f.png.empty()) return;
        images.push_back(f.png);
        // n is the figure's 1-based number. It names the drawing's ids, the relationship
        // rIdFigureN and media/figureN.png, which docx and documentRelationships number the same
        // way.
        const std::string n = std::to_string(images.size());
        // At most the text width, keeping the figure's proportions.
        long cx = f.width * emuPerPixel, cy = f.height * emuPerPixel;
        // The text width in EMU, at 635 EMU per twip. For example, 1200×600 px is 7315200×3657600
        // EMU, which is wider than 5759450, so it becomes 5759450×2879725.
        const long most = long(textWidth) * 635;
        if (cx > most) {
            cy = cy * most / cx;
            cx = most;
        }
        // The same extent is written twice: for the inline frame and for the picture's transform.
        const std::string size =
            "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
        const std::string drawing =
            "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" "
            "distR=\"0\"><wp:extent " +
            size + "/><wp:docPr id=\"" + n + "\" name=\"图 " + n + "\" descr=\"" + esc(f.caption) +
            "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
            "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
            "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
            "<pic:nvPicPr><pic:cNvPr id=\"" +
            n + "\" name=\"figure" + n +
            ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdFigure" + n +
            "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
            "<a:off x=\"0\" y=\"0\"/><a:ext " +
            size +
            "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
            "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
        // The Figure style keeps the picture on the page of its caption, which follows in the
        // Caption style.
        body += paragraph("Figure", drawing);
        body += paragraph("Caption", run(f.caption));
    }
    void write(const Document&, const PageBreak&) {
        // A page break in a paragraph of its own.
        body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    }
    void write(const Document& d, const Contents&) {
        // Word's own field over the headings, its entries written out so that it reads
        // before anyone updates it.
        const std::vector<std::string> entries = contentsOf(d);
        // The field code: a TOC over outline level 1 (Heading1) with hyperlinked entries. What
        // stands between separate and end is the field's shown result, the entries written below.
        const std::string begin =
            "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
            "xml:space=\"preserve\"> TOC \\o \"1-1\" \\h \\z \\u </w:instrText></w:r><w:r>"
            "<w:fldChar w:fldCharType=\"separate\"/></w:r>";
        const std::string end = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
        // With no level-1 headings, the field is still put in place, only empty.
        if (entries.empty()) {
            body += paragraph("TOC1", begin + end);
            return;
        }
        // The field begins in the first entry's paragraph and ends in the last one's, so a single
        // field spans all entries; a lone entry holds both begin and end.
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // Each entry links to bookmark _Toc(k+1), numbered as Writer numbered the level-1
            // headings, and reads "1  title".
            const std::string link =
                "<w:hyperlink w:anchor=\"_Toc" + std::to_string(k + 1) + "\" w:history=\"1\">" +
                run(std::to_string(k + 1) + "  " + entries[k]) + "</w:hyperlink>";
            body += paragraph("TOC1",
                              (k == 0 ? begin : "") + link + (k + 1 == entries.size() ? end : ""));
        }
    }
};

// Defines the paragraph styles the writer methods name, plus the table style. Heading1 has outline
// level 0, the level the contents field collects. Text defaults to Times New Roman with SimSun for
// East Asian text at size 21 half-points, that is 10.5 pt.
const char* const styles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="SimSun" w:cs="Times New Roman"/><w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="80" w:line="300" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:spacing w:before="2400" w:after="600"/><w:jc w:val="center"/></w:pPr><w:rPr><w:rFonts w:eastAsia="SimHei"/><w:b/><w:sz w:val="44"/><w:szCs w:val="44"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="160"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:rFonts w:eastAsia="SimHei"/><w:b/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="200" w:after="80"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:rFonts w:eastAsia="SimHei"/><w:b/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="TOC1"><w:name w:val="toc 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:spacing w:after="60"/></w:pPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Formula"><w:name w:val="Sheet Formula"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="60" w:after="60"/></w:pPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="TableText"><w:name w:val="Sheet Table Text"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:rPr><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Small"><w:name w:val="Sheet Note"/><w:basedOn w:val="Normal"/><w:rPr><w:color w:val="555555"/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Caution"><w:name w:val="Sheet Caution"/><w:basedOn w:val="Normal"/><w:pPr><w:pBdr><w:left w:val="single" w:sz="18" w:space="6" w:color="E0A000"/></w:pBdr><w:ind w:left="200"/></w:pPr><w:rPr><w:color w:val="7A4D00"/></w:rPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Figure"><w:name w:val="Sheet Figure"/><w:basedOn w:val="Normal"/><w:pPr><w:keepNext/><w:jc w:val="center"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Caption"><w:name w:val="caption"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="table" w:customStyle="1" w:styleId="SheetTable"><w:name w:val="Sheet Table"/><w:basedOn w:val="TableNormal"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/></w:tblBorders><w:tblCellMar><w:top w:w="40" w:type="dxa"/><w:left w:w="80" w:type="dxa"/><w:bottom w:w="40" w:type="dxa"/><w:right w:w="80" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
</w:styles>)";

// Document settings: the math font and display defaults for the formulas, and compatibility mode
// 15.
const char* const settings =
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"><w:defaultTabStop w:val="420"/><w:characterSpacingControl w:val="compressPunctuation"/><m:mathPr><m:mathFont m:val="Cambria Math"/><m:dispDef/><m:defJc m:val="left"/><m:wrapIndent m:val="1440"/><m:intLim m:val="subSup"/><m:naryLim m:val="undOvr"/></m:mathPr><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat></w:settings>)";

// The body's opening element, which declares every namespace prefix the Writer's XML uses: w, m,
// r, wp, a and pic.
const char* const documentOpen =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";

// Page size and margins of the single section, in twips, taken from the constants above; this
// closes the body.
std::string sectionProperties() {
    const std::string m = std::to_string(margin);
    return "<w:sectPr><w:pgSz w:w=\"" + std::to_string(pageWidth) + "\" w:h=\"" +
           std::to_string(pageHeight) + "\"/><w:pgMar w:top=\"" + m + "\" w:right=\"" + m +
           "\" w:bottom=\"" + m + "\" w:left=\"" + m +
           "\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";
}

// Declares content types: rels and xml by extension, png for the figures, and an override for each
// main part.
std::string contentTypes() {
    return std::string(xmlHead) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"png\" ContentType=\"image/png\"/>"
           "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
           "<Override PartName=\"/word/settings.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
           "<Override PartName=\"/docProps/core.xml\" "
           "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
           "<Override PartName=\"/docProps/app.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
           "</Types>";
}

// Package-level relationships from the root to the document and to the two property parts.
std::string packageRelationships() {
    return std::string(xmlHead) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
           "officeDocument\" "
           "Target=\"word/document.xml\"/>"
           "<Relationship Id=\"rId2\" "
           "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
           "core-properties\" "
           "Target=\"docProps/core.xml\"/>"
           "<Relationship Id=\"rId3\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
           "extended-properties\" "
           "Target=\"docProps/app.xml\"/></Relationships>";
}

// Relationships of document.xml: styles, settings and one image relationship per figure,
// rIdFigure1 … rIdFigureN, matching the ids the Figure writer embedded.
std::string documentRelationships(std::size_t figures) {
    std::string out =
        std::string(xmlHead) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdStyles\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>"
        "<Relationship Id=\"rIdSettings\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
        "Target=\"settings.xml\"/>";
    for (std::size_t k = 1; k <= figures; ++k)
        out += "<Relationship Id=\"rIdFigure" + std::to_string(k) +
               "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
               "image\" Target=\"media/figure" +
               std::to_string(k) + ".png\"/>";
    return out + "</Relationships>";
}

// Core properties: the escaped document title and the creator.
std::string coreProperties(const Document& d) {
    return std::string(xmlHead) +
           "<cp:coreProperties "
           "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
           esc(d.title) + "</dc:title><dc:creator>Qelvan</dc:creator></cp:coreProperties>";
}

// Extended properties naming only the application.
std::string appProperties() {
    return std::string(xmlHead) +
           "<Properties "
           "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>Qelvan</Application></Properties>";
}

// A zip package built in memory.
class Package {
  public:
    // Opens an archive on an empty in-memory source, truncated so that it starts as a new zip.
    Package() {
        zip_error_init(&error_);
        source_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
        if (!source_) fail();
        zip_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error_);
        if (!zip_) {
            // The archive did not take over the source when opening failed, so it is freed here.
            zip_source_free(source_);
            fail();
        }
        // An extra reference keeps the source alive after zip_close, so bytes() can read the
        // finished archive from it; the destructor drops that reference.
        zip_source_keep(source_);
    }
    ~Package() {
        // An archive that was never closed is discarded without being written.
        if (zip_) zip_discard(zip_);
        zip_source_free(source_);
        zip_error_fini(&error_);
    }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    void add(const std::string& name, std::string bytes) {
        // libzip reads the buffer only at zip_close and does not copy it, so the bytes are kept
        // here. A std::list never moves its elements, so kept.data() stays valid as more parts are
        // added.
        parts_.push_back(std::move(bytes));
        const std::string& kept = parts_.back();
        zip_source_t* s = zip_source_buffer(zip_, kept.data(), kept.size(), 0);
        if (!s) fail(zip_get_error(zip_));
        // When adding fails, the source still belongs to the caller and has to be freed.
        if (zip_file_add(zip_, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(s);
            fail(zip_get_error(zip_));
        }
    }

    std::string bytes() {
        // zip_close writes the whole archive into the memory source; zip_ is then cleared so the
        // destructor does not discard a closed archive.
        if (zip_close(zip_) < 0) fail(zip_get_error(zip_));
        zip_ = nullptr;
        // Reads the finished archive back in 64 KiB chunks. A negative read ends the loop and is
        // reported after the source is closed.
        if (zip_source_open(source_) < 0) fail(zip_source_error(source_));
        std::string out;
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_source_read(source_, buffer, sizeof buffer)) > 0)
            out.append(buffer, std::size_t(n));
        zip_source_close(source_);
        if (n < 0) fail(zip_source_error(source_));
        return out;
    }

  private:
    [[noreturn]] void fail(zip_error_t* e = nullptr) {
        // Every failure becomes a runtime_error carrying libzip's message, taken from the given
        // error or else the package's own.
        throw std::runtime_error(std::string("docx: ") + zip_error_strerror(e ? e : &error_));
    }

    zip_error_t error_;
    zip_source_t* source_ = nullptr;
    zip_t* zip_ = nullptr;
    std::list<std::string> parts_; // the bytes stay where the sources point until closing
};

} // namespace

std::string docx(const Document& d) {
    // The body goes first: it fixes the figure count that the relationships and media parts need.
    Writer w;
    for (const Block& b : d.blocks)
        w.add(d, b);
    Package p;
    // [Content_Types].xml is added ahead of every other part.
    p.add("[Content_Types].xml", contentTypes());
    p.add("_rels/.rels", packageRelationships());
    p.add("word/document.xml", std::string(xmlHead) + documentOpen + w.body + sectionProperties() +
                                   "</w:body></w:document>");
    p.add("word/_rels/document.xml.rels", documentRelationships(w.images.size()));
    p.add("word/styles.xml", std::string(xmlHead) + styles);
    p.add("word/settings.xml", std::string(xmlHead) + settings);
    // Media files are numbered from 1 in the order Writer collected them, matching rIdFigureN.
    for (std::size_t k = 0; k < w.images.size(); ++k)
        p.add("word/media/figure" + std::to_string(k + 1) + ".png", w.images[k]);
    p.add("docProps/core.xml", coreProperties(d));
    p.add("docProps/app.xml", appProperties());
    // Any libzip failure throws instead of returning partial bytes.
    return p.bytes();
}

} // namespace qelvan::sheet
