#pragma once
// A formula of the sheets (common/core/formula_markup.h) laid out and painted with a
// QPainter: fractions stacked, roots with their sign, brackets as tall as what they hold,
// scripts raised and lowered. The PDF sheet and the print preview paint formulas this way, so
// that they stay vector drawings.
#include "common/core/formula_markup.h"

#include <QFont>
#include <QSizeF>
#include <memory>

class QPaintDevice;
class QPainter;
class QPointF;

namespace qelvan {

class FormulaDrawing {
  public:
    // `device`: whose resolution the fonts are measured at (nullptr: the screen's).
    FormulaDrawing(const math::Row& row, const QFont& font, QPaintDevice* device = nullptr);
    ~FormulaDrawing();
    FormulaDrawing(FormulaDrawing&&) noexcept;
    FormulaDrawing& operator=(FormulaDrawing&&) noexcept;

    QSizeF size() const;
    qreal ascent() const; // from the top to the baseline

    // Paints with the baseline's left end at `baseline`.
    void paint(QPainter& painter, const QPointF& baseline) const;

    struct Box; // a laid-out piece

  private:
    std::unique_ptr<Box> box_;
};

} // namespace qelvan
