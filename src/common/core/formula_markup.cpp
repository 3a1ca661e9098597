/*
 * Turns formula markup into a tree of Nodes with a recursive-descent Parser, then splits a parsed
 * row at its commas or flattens it back to plain text. The Parser walks the string once, with
 * `at_` as a byte position. row collects atoms and hangs ^, _ and primes onto the node before
 * them. atom and command read one node each, and argument and bracket read what a command needs.
 * No input is rejected: every character ends up in some node.
 */
#include "common/core/formula_markup.h"

#include <cstdint>

namespace qelvan::math {

namespace {

using Kind = Node::Kind;

// One code point and its bytes.
struct Glyph {
    char32_t code = 0;
    std::string_view bytes;
};

// Decodes the UTF-8 sequence at `at`, taking its length from the lead byte alone; substr trims the
// view when the text ends mid-sequence. For é (C3 A9), n is 2, the mask 0x7F >> 2 keeps the lead's
// low five bits, and the one continuation byte adds six more.
Glyph glyphAt(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    const std::string_view bytes = s.substr(at, n);
    char32_t code = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < bytes.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    return {code, bytes};
}

bool isLatin(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isGreek(char32_t c) {
    return c >= 0x391 && c <= 0x3C9;
}
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
// Δ and Σ before a letter make one symbol with it (ΔZ, Σb).
bool isPrefix(char32_t c) {
    return c == U'Δ' || c == U'Σ';
}
bool isOperator(char32_t c) {
    if (c < 0x80) return std::u32string_view(U"+-=<>()[]/,|*:!").find(c) != std::u32string::npos;
    return std::u32string_view(U"−≤≥×·±≈→∞").find(c) != std::u32string::npos;
}

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    // Reads up to the end, a closing brace (consumed) or \right.
    Row row(bool inBraces) {
        Row out;
        // A \right at depth 0 has no \left to close and is skipped. Inside a \left body, row
        // returns before it so that command can consume it.
        while (at_ < s_.size()) {
            const Glyph g = glyphAt(s_, at_);
            if (g.code == '}' && inBraces) {
                ++at_;
                return out;
            }
            if (s_.substr(at_).starts_with("\\right")) {
                if (depth_ > 0) return out;
                at_ += 6;
                continue;
            }
            if (g.code == ' ') {
                ++at_;
                continue;
            }
            if (g.code == '^' || g.code == '_' || g.code == '\'') {
                ++at_;
                attach(out, g.code);
                continue;
            }
            out.push_back(atom());
        }
        return out;
    }

  private:
    // What follows ^ or _: a braced group or one atom.
    Row argument() {
        while (at_ < s_.size() && s_[at_] == ' ')
            ++at_;
        // At the end of the text the argument is empty, as for "x^".
        if (at_ >= s_.size()) return {};
        if (s_[at_] == '{') {
            ++at_;
            return row(true);
        }
        return {atom()};
    }

    // Turns the last node into a Scripts node whose base is that node, or reuses it if it already
    // is one, then appends to its subscript (parts[1]) or superscript (parts[2]). "x_1^2" gives
    // one Scripts node with base x, subscript 1 and superscript 2, and "x''" puts two primes in
    // the superscript. With nothing or an operator before it, the base is an empty symbol.
    void attach(Row& out, char32_t how) {
        if (out.empty() || out.back().kind == Kind::Operator) out.push_back(leaf(Kind::Symbol, ""));
        Node& last = out.back();
        if (last.kind != Kind::Scripts) {
            Node scripts{Kind::Scripts, {}, {}, {Row{last}, Row{}, Row{}}};
            last = std::move(scripts);
        }
        if (how == '\'')
            last.parts[2].push_back(leaf(Kind::Operator, "′"));
        else {
            Row arg = argument();
            Row& into = last.parts[how == '_' ? 1 : 2];
            into.insert(into.end(), arg.begin(), arg.end());
        }
    }

    // The name is the whole run of Latin letters after the backslash, so "\fracab" is one unknown
    // name, not \frac with a and b.
    Node command() {
        std::size_t end = at_ + 1;
        while (end < s_.size() && isLatin(static_cast<unsigned char>(s_[end])))
            ++end;
        const std::string_view name = s_.substr(at_ + 1, end - at_ - 1);
        if (name.empty()) { // \% and the like: the character itself
            const Glyph g = glyphAt(s_, at_ + 1);
            at_ += 1 + g.bytes.size();
            return leaf(Kind::Operator, std::string(g.bytes));
        }
        at_ = end;
        if (name == "frac") {
            Row num = argument(), den = argument();
            return {Kind::Fraction, {}, {}, {std::move(num), std::move(den)}};
        }
        if (name == "sqrt") return {Kind::Root, {}, {}, {argument()}};
        if (name == "bar") return {Kind::Bar, {}, {}, {argument()}};
        // Raising depth_ makes the inner row stop at \right instead of skipping it. Without a
        // \right, the body runs to the end and the closing bracket stays empty.
        if (name == "left") {
            const std::string open = bracket();
            ++depth_;
            Row body = row(false);
            --depth_;
            std::string close;
            if (s_.substr(at_).starts_with("\\right")) {
                at_ += 6;
                close = bracket();
            }
            return {Kind::Fence, open, close, {std::move(body)}};
        }
        if (name == "cos" || name == "tan" || name == "sin" || name == "ln" || name == "lg")
            return leaf(Kind::Function, std::string(name));
        return leaf(Kind::Words, "\\" + std::string(name));
    }

    std::string bracket() {
        while (at_ < s_.size() && s_[at_] == ' ')
            ++at_;
        if (at_ >= s_.size()) return {};
        const Glyph g = glyphAt(s_, at_);
        at_ += g.bytes.size();
        return g.code == '.' ? std::string() : std::string(g.bytes);
    }

    Node atom() {
        const Glyph g = glyphAt(s_, at_);
        if (g.code == '\\') return command();
        if (g.code == '{') {
            ++at_;
            Row group = row(true);
            // A group stands for its contents: one node, or a fence without brackets.
            if (group.size() == 1) return group.front();
            return {Kind::Fence, {}, {}, {std::move(group)}};
        }
        // A number is a run of digits and points that starts with a digit, or with a point before
        // a digit. "3.14" and ".5" are one number each, while a lone "." falls through to words.
        if (isDigit(g.code) || (g.code == '.' && at_ + 1 < s_.size() && isDigit(s_[at_ + 1]))) {
            std::size_t end = at_;
            while (end < s_.size() && (isDigit(s_[end]) || s_[end] == '.'))
                ++end;
            Node n = leaf(Kind::Number, std::string(s_.substr(at_, end - at_)));
            at_ = end;
            return n;
        }
        if (isLatin(g.code) || isGreek(g.code)) {
            at_ += g.bytes.size();
            std::string name(g.bytes);
            // Only Δ or Σ joins the letter after it; any other letter stands alone, so "mn" is two
            // symbols.
            if (isPrefix(g.code) && at_ < s_.size()) {
                const Glyph next = glyphAt(s_, at_);
                if (isLatin(next.code) || isGreek(next.code)) {
                    name += next.bytes;
                    at_ += next.bytes.size();
                }
            }
            return leaf(Kind::Symbol, name);
        }
        // A '}' that reaches this point has no open brace to close. It becomes an operator so that
        // parsing still moves forward.
        if (isOperator(g.code) || g.code == '}') {
            at_ += g.bytes.size();
            return leaf(Kind::Operator, std::string(g.bytes));
        }
        // Words run on to the next symbol, number, operator or command.
        std::string words;
        while (at_ < s_.size()) {
            const Glyph w = glyphAt(s_, at_);
            if (w.code == '\\' || w.code == '{' || w.code == '}' || w.code == '^' ||
                w.code == '_' || isLatin(w.code) || isGreek(w.code) || isDigit(w.code) ||
                isOperator(w.code) || w.code == ' ')
                break;
            words += w.bytes;
            at_ += w.bytes.size();
        }
        if (words.empty()) { // a lone character no rule takes
            words = std::string(g.bytes);
            at_ += g.bytes.size();
        }
        return leaf(Kind::Words, words);
    }

    std::string_view s_;
    std::size_t at_ = 0;
    // How many \left bodies are open. row stops at \right only when this is above zero.
    int depth_ = 0;
};

void appendPlain(std::string& out, const Row& row);

// Fractions are written as (num)/(den) and a root as √(…). Scripts become base_sub^sup, each part
// only when present. A bar becomes a combining mark after its contents.
void appendPlain(std::string& out, const Node& n) {
    switch (n.kind) {
    case Kind::Symbol:
    case Kind::Number:
    case Kind::Words:
    case Kind::Function:
        out += n.text;
        return;
    case Kind::Operator:
        out += n.text == "," ? ", " : n.text;
        return;
    case Kind::Fraction:
        out += "(";
        appendPlain(out, n.parts[0]);
        out += ")/(";
        appendPlain(out, n.parts[1]);
        out += ")";
        return;
    case Kind::Root:
        out += "√(";
        appendPlain(out, n.parts[0]);
        out += ")";
        return;
    case Kind::Fence:
        out += n.text;
        appendPlain(out, n.parts[0]);
        out += n.close;
        return;
    case Kind::Scripts:
        appendPlain(out, n.parts[0]);
        if (!n.parts[1].empty()) {
            out += "_";
            appendPlain(out, n.parts[1]);
        }
        if (!n.parts[2].empty()) {
            out += "^";
            appendPlain(out, n.parts[2]);
        }
        return;
    case Kind::Bar:
        appendPlain(out, n.parts[0]);
        out += "\u0304";
        return;
    }
}

void appendPlain(std::string& out, const Row& row) {
    for (std::size_t k = 0; k < row.size(); ++k) {
        // A space goes between two nodes when either one is an operator, except before "," or ")"
        // and after "(". The comma node writes its own ", ". So "a+b" gives "a + b", "f(x)" gives
        // "f (x)" and "a,b" gives "a, b".
        if (k > 0 && (row[k].kind == Kind::Operator || row[k - 1].kind == Kind::Operator))
            if (row[k].text != "," && row[k].text != ")" && row[k - 1].text != "(") out += " ";
        appendPlain(out, row[k]);
    }
}

} // namespace

Node leaf(Node::Kind kind, std::string text) {
    return {kind, std::move(text), {}, {}};
}

Row parse(std::string_view markup) {
    return Parser(markup).row(false);
}

// Opens a new row at each top-level comma; commas inside fences or fractions sit in child rows and
// are not seen here. Empty rows are dropped afterwards, so "Q=1,,R=2" gives two equations and an
// empty formula gives none.
std::vector<Row> equations(const Row& formula) {
    std::vector<Row> out(1);
    for (const Node& n : formula) {
        if (n.kind == Kind::Operator && n.text == ",") {
            out.emplace_back();
            continue;
        }
        out.back().push_back(n);
    }
    std::erase_if(out, [](const Row& r) { return r.empty(); });
    return out;
}

std::string plainText(const Row& row) {
    std::string out;
    appendPlain(out, row);
    return out;
}

} // namespace qelvan::math
