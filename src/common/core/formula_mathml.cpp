/*
 * Writes a parsed formula as MathML text by recursing through rows and nodes. Each leaf becomes a
 * token element with its text XML-escaped, and each structured node becomes the matching layout
 * element. mathml wraps the whole row in one mrow inside <math>.
 */
#include "common/core/formula_mathml.h"

#include "common/core/xml_text.h"

namespace qelvan::math {

namespace {

using Kind = Node::Kind;

std::string row(const Row& r);

// Wraps a part that must count as one child, such as a numerator, so that a row of several nodes
// stays one argument.
std::string mrow(const Row& r) {
    return "<mrow>" + row(r) + "</mrow>";
}

std::string node(const Node& n) {
    switch (n.kind) {
    case Kind::Symbol:
        return "<mi>" + xml::escaped(n.text) + "</mi>";
    case Kind::Number:
        return "<mn>" + xml::escaped(n.text) + "</mn>";
    case Kind::Operator:
        return "<mo>" + xml::escaped(n.text) + "</mo>";
    case Kind::Words:
        return "<mtext>" + xml::escaped(n.text) + "</mtext>";
    case Kind::Function:
        // A function name is written upright and followed by the invisible function-application
        // operator.
        return "<mi mathvariant=\"normal\">" + xml::escaped(n.text) + "</mi><mo>&#x2061;</mo>";
    case Kind::Fraction:
        return "<mfrac>" + mrow(n.parts[0]) + mrow(n.parts[1]) + "</mfrac>";
    case Kind::Root:
        return "<msqrt>" + row(n.parts[0]) + "</msqrt>";
    case Kind::Fence: {
        std::string out = "<mrow>";
        if (!n.text.empty()) out += "<mo>" + xml::escaped(n.text) + "</mo>";
        out += row(n.parts[0]);
        if (!n.close.empty()) out += "<mo>" + xml::escaped(n.close) + "</mo>";
        return out + "</mrow>";
    }
    // The tag follows which scripts are present: both give msubsup, only a subscript gives msub,
    // and anything else gives msup.
    case Kind::Scripts: {
        const bool sub = !n.parts[1].empty(), sup = !n.parts[2].empty();
        const std::string tag = sub && sup ? "msubsup" : sub ? "msub" : "msup";
        std::string out = "<" + tag + ">" + mrow(n.parts[0]);
        if (sub) out += mrow(n.parts[1]);
        if (sup) out += mrow(n.parts[2]);
        return out + "</" + tag + ">";
    }
    case Kind::Bar:
        return "<mover accent=\"true\">" + mrow(n.parts[0]) + "<mo>&#xAF;</mo></mover>";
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

std::string mathml(const Row& r, bool display) {
    return std::string("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"") +
           (display ? " display=\"block\"" : "") + ">" + mrow(r) + "</math>";
}

} // namespace qelvan::math
