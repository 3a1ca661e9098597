#pragma once
// The reference-table viewers: read-only windows showing a page of a design-code table,
// from which the engineer reads a coefficient and types it into a calculator.
#include "tables/core/reference_pages.h"

namespace qelvan {

class Windows;

// The tables a calculator can show; each page says which table it belongs to.
using tables::ReferenceTable;

// Makes the twelve viewer windows known by their object names.
void addReferenceTables(Windows& windows);

// Shows the table's viewer (the first page of a paged table) beside the calling window,
// which stays as it is.
void showReferenceTable(Windows& windows, ReferenceTable table);

} // namespace qelvan
