#pragma once
// The plot of a table of cases: result columns against an input column, one line per result,
// with axes in the quantities' units; on the screen, and as a figure saved like the section
// figure (PNG, SVG or JPEG by the name's ending).
#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace qelvan {

struct PlotLine {
    QString name;                // the legend's text: the column's heading
    std::vector<QPointF> points; // in the order of x
};

struct PlotData {
    QString xTitle, yTitle; // with their units
    std::vector<PlotLine> lines;
    bool empty() const;
};

// Paints the plot into `whole` (pixels), pens and texts scaled by `scale`.
void paintCasesPlot(QPainter& painter, const QRectF& whole, const PlotData& data, double scale = 1);

// The figure's bytes in the format of `path`'s ending; nothing for an ending that names none.
std::optional<QByteArray> casesPlotBytes(const PlotData& data, const QString& path);

class CasesPlot : public QWidget {
    Q_OBJECT
  public:
    explicit CasesPlot(QWidget* parent = nullptr);
    void setData(PlotData data);
    const PlotData& data() const { return data_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    PlotData data_;
};

} // namespace qelvan
