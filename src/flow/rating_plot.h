#pragma once
// The rating curve beside the rating table: water level against discharge, with axes.
#include <QPointF>
#include <QWidget>
#include <vector>

namespace qelvan {

class RatingPlot : public QWidget {
    Q_OBJECT
  public:
    explicit RatingPlot(QWidget* parent = nullptr);

    // The points (discharge m³/s, level m) from the lowest level up; the widget repaints.
    void setCurve(std::vector<QPointF> points);
    // A curve left from the table before a 计算 that failed: drawn muted, with a note.
    void setStale(bool stale);
    bool stale() const { return stale_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<QPointF> points_;
    bool stale_ = false;
};

} // namespace qelvan
