#pragma once
// The picture box of a natural cross-section (SectionPicture) on white, redrawn at any
// size and present when the widget is grabbed.
#include "flow/section_picture.h"

#include <QWidget>

namespace qelvan {

class SectionPlot : public QWidget {
    Q_OBJECT
  public:
    explicit SectionPlot(QWidget* parent = nullptr);

    // As SectionPicture::draw, addText, addLine and divide; the widget repaints (the division
    // only shows in a figure).
    void draw(const std::vector<float>& x, const std::vector<float>& y, double level);
    void addText(double x, double y, const QString& text);
    void addLine(double x1, double y1, double x2, double y2, QColor color);
    void divide(const SectionPicture::Division& division) { picture_.divide(division); }

    const SectionPicture& picture() const { return picture_; }

    // A plot left from the computation before a 计算 that failed: drawn muted, with a note.
    void setStale(bool stale);
    bool stale() const { return stale_; }

  signals:
    // A section was drawn: the picture now has something to save.
    void drawn();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    SectionPicture picture_;
    bool stale_ = false;
};

} // namespace qelvan
