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
    const char* first = "";
    switch (table) {
    case ReferenceTable::RailwayNonScourVelocity:
        first = "Form7";
        break;
    case ReferenceTable::RailwayPierShape:
        first = "Form8";
        break;
    case ReferenceTable::PierContraction:
        first = "Form13";
        break;
    case ReferenceTable::HighwayNonScourVelocity:
        first = "Form14";
        break;
    case ReferenceTable::HighwayPierShape:
        first = "Form15";
        break;
    case ReferenceTable::SlopeRoughness:
        first = "KA";
        break;
    }
    windows.show(QString::fromLatin1(first));
}

} // namespace qelvan
