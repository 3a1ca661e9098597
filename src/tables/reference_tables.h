#pragma once
// The reference-table viewers: read-only windows showing a page of a design-code table,
// from which the engineer reads a coefficient and types it into a calculator.
#include "tables/core/reference_pages.h"

class QWidget;

namespace qelvan {

class Windows;

// The tables a calculator can show; each page says which table it belongs to.
using tables::ReferenceTable;

// Makes the twelve viewer windows known by their object names.
void addReferenceTables(Windows& windows);

// Shows the table's viewer (the first page of a paged table) beside `caller`, the window
// that asks for it, which stays as it is (see Window::placeBeside). Its other pages open
// beside the same window.
void showReferenceTable(Windows& windows, QWidget* caller, ReferenceTable table);

} // namespace qelvan
