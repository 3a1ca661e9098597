#pragma once
// The picture of a natural cross-section with its water level: the surveyed points in red
// joined by green segments, the water level as a red line across the section and a blue
// frame round it, on white. Elevation grows upwards. The picture is kept as a list of marks
// in the section's coordinates (m), so that it is redrawn at any size and is present when
// the widget is grabbed.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace qelvan {

class SectionPlot : public QWidget {
    Q_OBJECT
  public:
    explicit SectionPlot(QWidget* parent = nullptr);

    // Clears the picture and draws the section (offsets x, elevations y, m) with the water
    // level (m). The view spans the points, raised to the level when the water stands above
    // them, with a tenth of the span as margin on every side.
    void draw(const std::vector<float>& x, const std::vector<float>& y, double level);

    // Labels and dimension lines on top of the section, in its coordinates (m); a text
    // stands with its top left corner at (x, y). They stay until the next draw.
    void addText(double x, double y, const QString& text);
    void addLine(double x1, double y1, double x2, double y2, QColor color);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    struct Mark {
        enum class Kind { Dot, Line, Frame, Text } kind;
        QPointF a, b; // m
        QColor color;
        int width = 1; // pen width, pixels
        QString text;
    };

    // The section coordinates (m) at the widget's edges.
    struct View {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    QPointF toPixels(QPointF p) const;

    std::vector<Mark> marks_;
    View view_;
    bool hasView_ = false; // before the first draw, marks are placed in pixels
};

} // namespace qelvan
