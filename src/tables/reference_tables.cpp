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

void showReferenceTable(Windows& windows, ReferenceTable table) {
    // The first page of each table, by the order of ReferenceTable.
    static const char* const firstPage[] = {"Form7", "Form8", "Form13", "Form14", "Form15", "KA"};
    windows.show(QString::fromLatin1(firstPage[static_cast<int>(table)]));
}

} // namespace qelvan
