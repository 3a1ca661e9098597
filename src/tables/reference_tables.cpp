/*
 * Registers one viewer window per reference page under that page's window name, and opens a
 * table's first page beside the window that asked for it.
 */
#include "tables/reference_tables.h"

#include "common/windows.h"
#include "tables/core/reference_pages.h"
#include "tables/reference_page_window.h"

namespace qelvan {

void addReferenceTables(Windows& windows) {
    for (const tables::Page& page : tables::referencePages())
        windows.add(QString::fromStdString(page.window),
                    [&page](Windows& w) { return new ReferencePageWindow(w, page); });
}

void showReferenceTable(Windows& windows, QWidget* caller, ReferenceTable table) {
    // firstPage throws std::logic_error for a table without pages, before any window is looked up.
    const QString name = QString::fromStdString(tables::firstPage(table).window);
    static_cast<ReferencePageWindow*>(windows.get(name))->placeBeside(caller);
    windows.show(name);
}

} // namespace qelvan
