#pragma once
// A sheet laid out on A4 pages with Qt's text layout: its tables, its formulas painted as
// vector drawings (FormulaDrawing), its figures from their SVG, and a page number under each
// page. The PDF file and the print preview print the same pages.
#include "common/core/sheet.h"

#include <QByteArray>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace qelvan {

class SheetPages {
  public:
    explicit SheetPages(const sheet::Document& d);
    ~SheetPages();

    int pageCount() const;
    // Paints every page onto `device` (a PDF writer, a printer), a new page for each.
    void print(QPagedPaintDevice& device) const;
    // The PDF file's bytes: A4, the fonts embedded.
    QByteArray pdf() const;

    const QTextDocument& text() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace qelvan
