/*
 * Turns the CATALOGUE_ROW entries of catalogue_rows.inc into one constant array and registers each
 * row with a Windows object as a factory under its object name. A factory makes its window and
 * connects the buttons that any rows place on that window, so each button opens its target through
 * Windows::switchTo. Registration also adds the reference-table viewers and the flow sheet
 * outputs, and installs the F1 help hook. connectMenuButtons walks the same rows and throws when a
 * menu lacks a named button.
 */
#include "app/catalogue.h"

#include "app/about_box.h"
#include "app/main_menu.h"
#include "app/manual_window.h"
#include "bridge/backwater_window.h"
#include "bridge/bridge_wave_window.h"
#include "bridge/wave_runup_window.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "flow/discharge_split_window.h"
#include "flow/floodplain_section_window.h"
#include "flow/natural_section_window.h"
#include "flow/rating_window.h"
#include "flow/section_editor_window.h"
#include "flow/sheet_figures.h"
#include "flow/trapezoid_window.h"
#include "scour/highway_scour_window.h"
#include "scour/levee_scour_window.h"
#include "scour/railway_scour_window.h"
#include "scour/scour_chooser_window.h"
#include "structures/weir_window.h"
#include "tables/allowable_velocity_window.h"
#include "tables/reference_tables.h"

#include <QAbstractButton>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qelvan {

namespace {

// The menus a row's MENU column can name.
namespace menus {
constexpr const char* mainMenu = names::mainMenu;
constexpr const char* scourChooser = names::scourChooser;
constexpr const char* none = nullptr;
} // namespace menus

// One instantiation per window class gives each row a plain function pointer, which a constexpr
// array can hold where a capturing lambda could not.
template <class W> QWidget* make(Windows& windows) {
    return new W(windows);
}

// Each row keeps six of the macro's seven fields, dropping the calculator one; menus::menu turns
// the MENU column's word into an object name or nullptr.
constexpr CatalogueRow allRows[] = {
#define CATALOGUE_ROW(kind, name, Class, menu, button, anchor, calculator)                         \
    {WindowKind::kind, names::name, &make<Class>, menus::menu, button, anchor},
#include "app/catalogue_rows.inc"
#undef CATALOGUE_ROW
};

} // namespace

std::span<const CatalogueRow> catalogueRows() {
    return allRows;
}

void addAllWindows(Windows& windows) {
    for (const CatalogueRow& row : allRows) {
        // A menu comes with its buttons connected to the windows the rows open from it.
        windows.add(row.name, [&row](Windows& w) {
            QWidget* made = row.make(w);
            // Every made window goes through this under its own name; a window that no row names
            // as its menu finds no matching rows and gets no connections.
            connectMenuButtons(*made, row.name,
                               [&w, made](const char* to) { w.switchTo(made, to); });
            return made;
        });
    }
    addReferenceTables(windows);
    windows.sheetOutputs = flowSheetBlocks;
    // F1 in a window: the manual at the window's chapter (the manual itself stays where it
    // is). Without a manual nothing happens.
    windows.help = [&windows](QWidget* window) {
        if (ManualWindow::manualPath().isEmpty()) return;
        auto* manual = qobject_cast<ManualWindow*>(windows.get(QString::fromUtf8(names::manual)));
        // F1 pressed in the manual itself does nothing, because the manual is never sent to its
        // own anchor.
        if (manual && manual != window) manual->showAt(manualAnchorFor(*manual, *window));
    };
}

void connectMenuButtons(QWidget& menu, const char* menuName,
                        const std::function<void(const char*)>& open,
                        std::span<const CatalogueRow> rows) {
    for (const CatalogueRow& row : rows) {
        if (!row.menu || std::string_view(row.menu) != menuName) continue;
        auto* button = menu.findChild<QAbstractButton*>(QString::fromUtf8(row.button));
        if (!button)
            throw std::logic_error(std::string(menuName) + " has no button " + row.button +
                                   " to open " + row.name);
        const char* target = row.name;
        QObject::connect(button, &QAbstractButton::clicked, &menu,
                         [open, target] { open(target); });
    }
}

} // namespace qelvan
