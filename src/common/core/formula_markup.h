#pragma once
// The formulas of the declarations (Method::formulaText, Quantity::symbol) read into a small
// tree once, so that every sheet format typesets the same formula: Word as Office Math,
// HTML as MathML, the PDF by painting.
//
// The markup: letters are single symbols ("m n b" is m·n·b; "ΔZ", "Σb" are one symbol),
// digits and points make numbers, \frac{}{}, \sqrt{}, \bar{}, \left( … \right), ^{} and _{},
// a prime ' after a symbol, \cos and \tan, \% for a per-cent sign; other characters (Chinese
// words, fullwidth brackets) are text.
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::math {

struct Node;
using Row = std::vector<Node>;

struct Node {
    enum class Kind {
        Symbol,   // an italic letter or letter group: text
        Number,   // text
        Operator, // + − = ≤ ( ) , / and the like: text
        Words,    // upright text in the formula: text
        Function, // cos, tan: text
        Fraction, // parts: numerator, denominator
        Root,     // parts: radicand
        Fence,    // text: the opening bracket, close: the closing one; parts: the body
        Scripts,  // parts: base, subscript, superscript (either may be empty)
        Bar,      // parts: what the bar stands over
    };
    Kind kind = Kind::Symbol;
    std::string text;
    std::string close;
    std::vector<Row> parts;

    bool operator==(const Node&) const = default;
};

Node leaf(Node::Kind kind, std::string text);

// The tree of a markup text. Unbalanced braces or an unknown command are read as text, so
// that a formula always shows.
Row parse(std::string_view markup);

// A formula's equations, split at its top-level commas ("Q = …, R = …").
std::vector<Row> equations(const Row& formula);

// The plain text of a row ("h_p = [A·Q_c/B_c…]" as letters), for search and alt texts.
std::string plainText(const Row& row);

} // namespace qelvan::math
