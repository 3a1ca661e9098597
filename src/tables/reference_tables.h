#pragma once
// The reference-table viewers: read-only windows showing a page of a design-code table,
// from which the engineer reads a coefficient and types it into a calculator.
namespace qelvan {

class Windows;

// The tables a calculator can show, by what they give.
enum class ReferenceTable {
    RailwayNonScourVelocity, // 表F, Form7: v_H1 at 1 m depth, railway code
    RailwayPierShape,        // 表G, Form8 to Form11: Kξ and B1, railway code
    PierContraction,         // 表7.3.1-1, Form13: μ of bridge piers
    HighwayNonScourVelocity, // 表7.3.1-3, Form14: v_H1 at 1 m depth, highway code
    HighwayPierShape,        // 表B, Form15 to Form18: Kξ and B1, highway code
    SlopeRoughness,          // 表C.3.1-1, KA: K△ of levee slope facings
};

// Makes the twelve viewer windows known by their object names.
void addReferenceTables(Windows& windows);

// Shows the table's viewer (the first page of a paged table) beside the calling window,
// which stays as it is.
void showReferenceTable(Windows& windows, ReferenceTable table);

} // namespace qelvan
