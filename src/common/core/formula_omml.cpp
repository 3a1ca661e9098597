/*
 * Writes a parsed formula as Office Math Markup (OMML) by recursing through rows and nodes. Leaves
 * become m:r runs, and structured nodes become the matching m: elements. element wraps each child
 * row in its named container. The output uses the m and w prefixes without declaring them.
 */
#include "common/core/formula_omml.h"

#include "common/core/xml_text.h"

namespace qelvan::math {

namespace {

using Kind = Node::Kind;

// Symbols keep the default math style, which is italic. Numbers, operators and function names get
// the plain style "p".
std::string run(const std::string& text, bool upright) {
    std::string out = "<m:r>";
    if (upright) out += "<m:rPr><m:sty m:val=\"p\"/></m:rPr>";
    return out + "<m:t xml:space=\"preserve\">" + xml::escaped(text) + "</m:t></m:r>";
}

// Words keep the document's font, so that Chinese shows in its East Asian face.
std::string words(const std::string& text) {
    // m:nor marks the run as normal text rather than math, and the w:rPr sets separate fonts for
    // Latin and East Asian characters.
    return "<m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Times New Roman\" "
           "w:hAnsi=\"Times New Roman\" w:eastAsia=\"SimSun\"/></w:rPr><m:t "
           "xml:space=\"preserve\">" +
           xml::escaped(text) + "</m:t></m:r>";
}

std::string row(const Row& r);

std::string element(const std::string& tag, const Row& r) {
    return "<m:" + tag + ">" + row(r) + "</m:" + tag + ">";
}

std::string node(const Node& n) {
    switch (n.kind) {
    case Kind::Symbol:
        return run(n.text, false);
    case Kind::Number:
    case Kind::Operator:
    case Kind::Function:
        // The comma carries its own trailing space, as in plain text.
        return run(n.text == "," ? ", " : n.text, true);
    case Kind::Words:
        return words(n.text);
    case Kind::Fraction:
        return "<m:f>" + element("num", n.parts[0]) + element("den", n.parts[1]) + "</m:f>";
    case Kind::Root:
        // A square root: the degree is hidden and left empty.
        return "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/>" +
               element("e", n.parts[0]) + "</m:rad>";
    case Kind::Fence:
        return "<m:d><m:dPr><m:begChr m:val=\"" + xml::escaped(n.text) + "\"/><m:endChr m:val=\"" +
               xml::escaped(n.close) + "\"/></m:dPr>" + element("e", n.parts[0]) + "</m:d>";
    case Kind::Scripts: {
        const bool sub = !n.parts[1].empty(), sup = !n.parts[2].empty();
        const std::string tag = sub && sup ? "sSubSup" : sub ? "sSub" : "sSup";
        std::string out = "<m:" + tag + ">" + element("e", n.parts[0]);
        if (sub) out += element("sub", n.parts[1]);
        if (sup) out += element("sup", n.parts[2]);
        return out + "</m:" + tag + ">";
    }
    case Kind::Bar:
        return "<m:bar><m:barPr><m:pos m:val=\"top\"/></m:barPr>" + element("e", n.parts[0]) +
               "</m:bar>";
    }
    return {};
}

std::string row(const Row& r) {
    std::string out;
    for (const Node& n : r)
        out += node(n);
    return out;
}

} // namespace

std::string omml(const Row& r) {
    return "<m:oMath>" + row(r) + "</m:oMath>";
}

} // namespace qelvan::math
