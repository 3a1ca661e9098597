#pragma once
// Reading a field's text as a number, by the two rules the calculator windows use.
#include <string_view>

namespace qelvan {

// Leading-number rule: blanks, tabs and line feeds are removed wherever they stand; then
// an optional sign, digits with at most one ".", an optional exponent (E or D, either
// case, optional sign, digits); or "&H" hexadecimal / "&O" octal digits read as an
// integer. Reading stops at the first character that cannot continue the number; an
// empty or non-numeric text reads as 0. A value beyond double range is a CalcFailure.
double readLeading(std::string_view text);

// The same, telling whether the number took the whole text (blanks aside): "1,000" reads
// as 1 and "10abc" as 10 from part of their text; an empty text counts as whole.
struct LeadingRead {
    double value;
    bool whole;
};
LeadingRead readLeadingPart(std::string_view text);

// Whole-text rule: the text, with blanks around it, must be exactly one number in the
// ordinary notation (sign, digits, one ".", optional exponent). Empty or junk text, or a
// value beyond double range, is a CalcFailure.
double readWhole(std::string_view text);

} // namespace qelvan
