#pragma once
// The section editor's plot: the section as it is being edited on a light grid with its
// axes (起点距, 高程), its points numbered, the bed level, the bank points marked and the
// chosen point ringed. A click near a point chooses it.
#include "flow/section_plot.h"

#include <QRectF>
#include <vector>

namespace qelvan {

namespace section {
struct SectionDraft;
struct BankRows;
} // namespace section

class SectionEditPlot : public SectionPlot {
    Q_OBJECT
  public:
    explicit SectionEditPlot(QWidget* parent = nullptr);

    // Draws the points of `draft` that read; `current` is the chosen row (or −1).
    void show(const section::SectionDraft& draft, const section::BankRows& banks, int current);

    // The part of the widget the section is drawn into, the axes round it.
    QRectF plotArea() const;
    // Where the point (x, y) in m stands on the widget, in pixels (a section drawn).
    QPointF pixelOf(double x, double y) const;
    // The row of the point drawn nearest to `at` (pixels), within a few pixels, or −1.
    int rowAt(QPointF at) const;

  signals:
    void pointClicked(int row);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<float> x_, y_;
    std::vector<int> rows_; // the draft's row of each point drawn
};

} // namespace qelvan
