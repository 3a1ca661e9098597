#pragma once
// The picture of a natural cross-section with its water level, as the section plots draw
// it: the surveyed points in red joined by green segments, the water level as a red line
// across the section and a blue frame round it. Elevation grows upwards. It is kept as a
// list of marks in the section's coordinates (m), so that it can be painted at any size in
// the window's plot. The points, level and division are kept as well: the figure saved for
// a report is drawn afresh from them, not from the screen's marks.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace qelvan {

class SectionPicture {
  public:
    // The section coordinates (m) at the edges of the painted area.
    struct View {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    // Clears the picture and draws the section (offsets x, elevations y, m) with the water
    // level (m). The view spans the points, raised to the level when the water stands above
    // them, with a tenth of the span as margin on every side.
    void draw(const std::vector<float>& x, const std::vector<float>& y, double level);

    // Labels and dimension lines on top of the section, in its coordinates (m); a text
    // stands with its top left corner at (x, y). They stay until the next draw.
    void addText(double x, double y, const QString& text);
    void addLine(double x1, double y1, double x2, double y2, QColor color);

    // A section divided into a main channel between two bank points and floodplains on
    // either side, with the widths of the parts at the level (m).
    struct Division {
        double left = 0, right = 0;   // offsets of the left and right bank points
        double leftY = 0, rightY = 0; // their elevations
        double floodplainWidth = 0;   // both floodplains together
        double channelWidth = 0;
    };
    // Adds the division to the section of the last draw, until the next draw. The screen
    // shows it by the marks the window adds; a figure draws it from this.
    void divide(const Division& division);

    // The view, once a section has been drawn.
    std::optional<View> view() const;
    // The water level of the last draw, when it had one (m).
    std::optional<double> level() const;
    // The points of the last draw (m) and its division, for a figure drawn afresh.
    const std::vector<float>& x() const { return x_; }
    const std::vector<float>& y() const { return y_; }
    std::optional<Division> division() const { return division_; }

    // Paints the marks into `area` (white already, or whatever lies beneath). Pen widths
    // and the gap round the area within which marks are kept are multiplied by `scale`;
    // texts use the painter's font.
    void paint(QPainter& painter, const QRectF& area, double scale = 1) const;

  private:
    struct Mark {
        enum class Kind { Dot, Line, Frame, Text } kind;
        QPointF a, b; // m
        QColor color;
        int width = 1; // pen width, pixels
        QString text;
    };

    QPointF toArea(QPointF p, const QRectF& area) const;

    std::vector<Mark> marks_;
    std::optional<View> view_; // before the first draw, marks are placed in pixels
    std::optional<double> level_;
    std::vector<float> x_, y_;
    std::optional<Division> division_;
};

} // namespace qelvan
