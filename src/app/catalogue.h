#pragma once
// The catalogue of the program's windows: one row per window (app/catalogue_rows.inc).
#include <functional>
#include <span>

class QWidget;

namespace qelvan {

class Windows;

enum class WindowKind {
    Calculator, // junk-swept under its help anchor
    Companion,  // opened from a calculator and swept with it
    Other,      // menus, boxes, the manual and sheets
};

struct CatalogueRow {
    WindowKind kind;
    const char* name; // the object name, from common/window_names.h
    QWidget* (*make)(Windows&);
    const char* menu;   // object name of the menu whose button opens it, or nullptr
    const char* button; // that button's object name, "" without a menu
    const char* anchor; // id of its chapter in help.html, "" for none
};

// Every row of app/catalogue_rows.inc, in its order.
std::span<const CatalogueRow> catalogueRows();

// Makes every window of the program known by its object name: the rows' windows and the
// reference-table viewers.
void addAllWindows(Windows& windows);

// Connects the buttons of `menu` (whose object name is `menuName`) that rows name: a click
// calls `open` with the row's window name. A row naming a button the menu does not have is
// a programming error: std::logic_error.
void connectMenuButtons(QWidget& menu, const char* menuName,
                        const std::function<void(const char*)>& open,
                        std::span<const CatalogueRow> rows = catalogueRows());

} // namespace qelvan
