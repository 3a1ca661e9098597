#include "flow/section_figure.h"

#include "common/core/number_format.h"
#include "common/core/whole_file.h"
#include "common/field.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/window.h"
#include "flow/plot_axes.h"
#include "flow/section_plot.h"
#include "flow/wet_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>

namespace qelvan {

namespace {

// Pens and ticks of the figure, against the window's plot of about 400 pixels.
constexpr double figureScale = 2.5;
constexpr int figureFontPixels = 24;
// Printed at 200 dots per inch the figure is 152 mm wide: a page's text width.
constexpr int figureDpi = 200;
constexpr int jpegQuality = 95;

// Drawn for print: a dark ground over tinted, hatched soil, pale water under a blue level,
// a grid light enough to stay behind everything.
const QColor gridColour(222, 222, 222);
const QColor groundColour(45, 45, 45);
const QColor soilColour(238, 229, 211);
const QColor hatchColour(184, 164, 130);
const QColor waterColour(205, 228, 248);
const QColor levelColour(25, 95, 190);
const QColor dimensionColour(60, 60, 60);
// Between hatch lines, pixels across them.
constexpr double hatchSpacing = 16;

// One family for every text of the figure, Chinese and Latin characters alike, the same in
// every format (the package depends on it).
QFont figureFont() {
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(figureFontPixels);
    return font;
}

// The texts of a figure. Into an image they are drawn at once. For an SVG they are kept and
// written afterwards as one text element each, anchored at its start, middle or end:
// drawn by the painter a label would come out as several elements, one per run of Chinese
// or Latin characters, each at a fixed place, and a viewer with other fonts would run them
// into one another.
class Texts {
  public:
    explicit Texts(bool keep) : keep_(keep) {}

    void operator()(QPainter& painter, QPointF baseline, const QString& text, Anchor anchor) {
        if (!keep_) return drawAnchored(painter, baseline, text, anchor);
        kept_.push_back({baseline, text, anchor, painter.pen().color()});
    }

    // The kept texts as SVG elements, in the figure's font.
    QByteArray svg() const {
        QByteArray out;
        const QFont font = figureFont();
        for (const Kept& k : kept_) {
            const char* anchor = k.anchor == Anchor::Start    ? "start"
                                 : k.anchor == Anchor::Middle ? "middle"
                                                              : "end";
            out += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\" font-family=\"'%4', "
                                  "sans-serif\" font-size=\"%5\" text-anchor=\"%6\" "
                                  "xml:space=\"preserve\">%7</text>\n")
                       .arg(QString::number(k.at.x(), 'f', 2), QString::number(k.at.y(), 'f', 2),
                            k.colour.name(), font.family(), QString::number(font.pixelSize()),
                            QLatin1String(anchor), k.text.toHtmlEscaped())
                       .toUtf8();
        }
        return out;
    }

  private:
    struct Kept {
        QPointF at;
        QString text;
        Anchor anchor;
        QColor colour;
    };
    bool keep_;
    std::vector<Kept> kept_;
};

QString metres(double value) {
    return qs(formatFixed(value, 2)) + QStringLiteral(" m");
}

wet::Point point(QPointF p) {
    return {p.x(), p.y()};
}

// Section coordinates (m) to pixels of the plotted area.
struct Layout {
    QRectF area;
    AxisSpan span;
    QPointF at(double x, double y) const {
        return {area.left() + (x - span.left) / (span.right - span.left) * area.width(),
                area.top() + (span.top - y) / (span.top - span.bottom) * area.height()};
    }
};

// What a label must keep clear of: the lines drawn and the labels placed so far.
struct Obstacles {
    std::vector<QLineF> lines;
    std::vector<QRectF> boxes;

    bool clear(const QRectF& r, const QRectF& area) const {
        if (!area.contains(r)) return false;
        for (const QLineF& l : lines)
            if (wet::meetsBox(point(l.p1()), point(l.p2()), r.left(), r.top(), r.right(),
                              r.bottom()))
                return false;
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const QRectF& b) { return b.intersects(r); });
    }
    void addPath(const std::vector<QPointF>& path) {
        for (std::size_t k = 1; k < path.size(); ++k)
            lines.emplace_back(path[k - 1], path[k]);
    }
};

QPolygonF polygon(const std::vector<QPointF>& points) {
    return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

// The soil under the ground, down to the bottom of the area: tinted, with hatch lines at 45°
// cut to it (no clipping, which SVG viewers do not all honour).
void paintSoil(QPainter& painter, const std::vector<QPointF>& ground, const QRectF& area) {
    if (ground.size() < 2) return;
    std::vector<QPointF> soil = ground;
    soil.emplace_back(ground.back().x(), area.bottom());
    soil.emplace_back(ground.front().x(), area.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(soilColour);
    painter.drawPolygon(polygon(soil));
    painter.setBrush(Qt::NoBrush);

    std::vector<wet::Point> outline;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const QPointF& p : soil) {
        outline.push_back(point(p));
        low = std::min(low, p.x() + p.y());
        high = std::max(high, p.x() + p.y());
    }
    // Lines x + y = c, c on multiples of the step so that they do not move with the section.
    // The soil lies within the area, so their count is bounded; a sum that is not a number
    // draws none.
    const double step = hatchSpacing * std::sqrt(2.0);
    if (!(high - low < 4 * (area.width() + area.height()))) return;
    painter.setPen(QPen(hatchColour, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (double c = std::ceil(low / step) * step; c <= high; c += step) {
        const wet::Point origin{c, 0}, along{1, -1};
        for (const auto& [t0, t1] : wet::insideSpans(outline, origin, along))
            painter.drawLine(QPointF(c + t0, -t0), QPointF(c + t1, -t1));
    }
}

// A label's box with its text baseline: `width` × the font's height, centred on x.
struct Label {
    QString text;
    QRectF box;
    double baseline(const QFontMetricsF& m) const { return box.top() + m.ascent(); }
};

Label labelAt(const QFontMetricsF& metrics, const QString& text, double x, double bottom) {
    const double w = metrics.horizontalAdvance(text);
    return {text, QRectF(x - w / 2, bottom - metrics.height(), w, metrics.height())};
}

void drawLabel(QPainter& painter, Texts& texts, const QFontMetricsF& metrics, const Label& label,
               const QColor& colour) {
    painter.setPen(colour);
    texts(painter, QPointF(label.box.center().x(), label.baseline(metrics)), label.text,
          Anchor::Middle);
}

// The widths of a divided section along a dimension line above the water: the main channel
// between the bank points, the floodplains outside them to where the water ends; the bank
// points marked and carried up to the line by dashed lines.
void paintDivision(QPainter& painter, const Layout& layout, const SectionPicture& picture,
                   const SectionPicture::Division& d, const std::vector<wet::Part>& parts,
                   Obstacles& obstacles, Texts& texts) {
    const QFontMetricsF metrics(painter.font());
    const QRectF& area = layout.area;
    const QPointF leftBank = layout.at(d.left, d.leftY);
    const QPointF rightBank = layout.at(d.right, d.rightY);
    for (const QPointF& bank : {leftBank, rightBank})
        if (!std::isfinite(bank.x()) || !std::isfinite(bank.y())) return;

    double wetLeft = std::numeric_limits<double>::infinity(), wetRight = -wetLeft;
    for (const wet::Part& part : parts)
        for (const wet::Point& p : {part.bed.front(), part.bed.back()}) {
            wetLeft = std::min(wetLeft, p.x);
            wetRight = std::max(wetRight, p.x);
        }
    // Above the ground and the water under the line, leaving room between for the level's
    // mark and label.
    double top = std::max({d.leftY, d.rightY, *picture.level()});
    for (std::size_t k = 0; k < picture.x().size(); ++k)
        if (picture.x()[k] >= std::min(wetLeft, d.left) &&
            picture.x()[k] <= std::max(wetRight, d.right))
            top = std::max(top, double(picture.y()[k]));
    const double lineY = std::max(layout.at(0, top).y() - 2 * metrics.height() - 24,
                                  area.top() + 2 * metrics.height() + 16);

    painter.setPen(QPen(dimensionColour, 1.5, Qt::DashLine, Qt::FlatCap));
    for (const QPointF& bank : {leftBank, rightBank}) {
        const QLineF up(bank, QPointF(bank.x(), lineY - 10));
        painter.drawLine(up);
        obstacles.lines.push_back(up);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(groundColour);
    for (const QPointF& bank : {leftBank, rightBank})
        painter.drawEllipse(bank, 6, 6);
    painter.setBrush(Qt::NoBrush);
    if (parts.empty()) return;

    // The stretches of the line, in offsets: floodplain, main channel, floodplain.
    struct Stretch {
        double from, to;
    };
    const Stretch channel{std::max(wetLeft, d.left), std::min(wetRight, d.right)};
    const std::optional<Stretch> leftPlain =
        wetLeft < d.left ? std::optional<Stretch>({wetLeft, d.left}) : std::nullopt;
    const std::optional<Stretch> rightPlain =
        wetRight > d.right ? std::optional<Stretch>({d.right, wetRight}) : std::nullopt;

    painter.setPen(QPen(dimensionColour, 2, Qt::SolidLine, Qt::FlatCap));
    const QLineF line(layout.at(wetLeft, 0).x(), lineY, layout.at(wetRight, 0).x(), lineY);
    painter.drawLine(line);
    obstacles.lines.push_back(line);
    // Where stretches start and end: a short upright and a slash.
    std::vector<double> ends{line.x1(), line.x2()};
    if (channel.from < channel.to) {
        ends.push_back(layout.at(channel.from, 0).x());
        ends.push_back(layout.at(channel.to, 0).x());
    }
    for (const double x : ends) {
        painter.setPen(QPen(dimensionColour, 1.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, lineY + 12), QPointF(x, lineY - 10));
        painter.setPen(QPen(dimensionColour, 2.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x - 6, lineY + 6), QPointF(x + 6, lineY - 6));
        obstacles.lines.emplace_back(x, lineY + 12, x, lineY - 10);
    }

    // Labels in rows above the line, each over its stretch: kept inside the area, moved
    // outward (or up a row) until a character's width clear of the labels placed before.
    const double clearance = metrics.horizontalAdvance(QStringLiteral("宽"));
    const auto centre = [&](const Stretch& s) {
        return (layout.at(s.from, 0).x() + layout.at(s.to, 0).x()) / 2;
    };
    const auto pixels = [&](const Stretch& s) {
        return layout.at(s.to, 0).x() - layout.at(s.from, 0).x();
    };
    std::vector<QRectF> placed;
    const auto free = [&](const QRectF& box) {
        return std::none_of(placed.begin(), placed.end(), [&](const QRectF& b) {
            return b.adjusted(-clearance, -2, clearance, 2).intersects(box);
        });
    };
    const auto commit = [&](const Label& label) {
        placed.push_back(label.box);
        obstacles.boxes.push_back(label.box);
        drawLabel(painter, texts, metrics, label, dimensionColour);
    };
    const auto place = [&](const QString& text, double x, int row, double outward) {
        Label label;
        for (; row < 4; ++row) {
            label = labelAt(metrics, text, x, lineY - 8 - row * (metrics.height() + 4));
            label.box.translate(std::max(0.0, area.left() - label.box.left()) -
                                    std::max(0.0, label.box.right() - area.right()),
                                0);
            for (;;) {
                if (free(label.box)) return commit(label);
                const QRectF moved = label.box.translated(outward * 8, 0);
                if (outward == 0 || !area.contains(moved)) break;
                label.box = moved;
            }
        }
        commit(label);
    };
    if (channel.from < channel.to)
        place(QStringLiteral("主槽宽 ") + metres(d.channelWidth), centre(channel), 0, 0);
    const QString plains = QStringLiteral("滩地宽 ") + metres(d.floodplainWidth);
    if (leftPlain && rightPlain) {
        // Each floodplain named where its name fits over it, their width together a row up
        // over the wider one.
        for (const Stretch& s : {*leftPlain, *rightPlain}) {
            const Label name = labelAt(metrics, QStringLiteral("滩地"), centre(s), lineY - 8);
            if (name.box.width() + clearance <= pixels(s) && free(name.box)) commit(name);
        }
        const bool onLeft = pixels(*leftPlain) >= pixels(*rightPlain);
        place(plains + QStringLiteral("（两岸合计）"), centre(onLeft ? *leftPlain : *rightPlain), 1,
              onLeft ? -1 : 1);
    } else if (leftPlain) {
        place(plains, centre(*leftPlain), 0, -1);
    } else if (rightPlain) {
        place(plains, centre(*rightPlain), 0, 1);
    }
}

// The level written once, "水位 101.01 m", over a mark ▽ standing on the level line: above
// the water of the widest wet part, nearest its middle, where it keeps clear of every line
// and label; raised on a leader where the water is narrower than the label; else below the
// line in the water; else over the middle of the widest part regardless.
void paintLevelLabel(QPainter& painter, const Layout& layout, double level,
                     const std::vector<wet::Part>& parts, const Obstacles& obstacles,
                     Texts& texts) {
    const QFontMetricsF metrics(painter.font());
    const QString text = QStringLiteral("水位 ") + metres(level);
    const double width = metrics.horizontalAdvance(text);
    const double y = layout.at(0, level).y();
    const double mark = 14, half = 9, gap = 4, margin = 8;
    if (!(y >= layout.area.top() && y <= layout.area.bottom())) return; // a level out of view

    // Stretches of the level line in pixels, widest first; without water the whole width.
    std::vector<std::pair<double, double>> stretches;
    for (const wet::Part& part : parts) {
        const double a = layout.at(part.bed.front().x, 0).x();
        const double b = layout.at(part.bed.back().x, 0).x();
        stretches.emplace_back(std::min(a, b), std::max(a, b));
    }
    if (stretches.empty()) stretches.emplace_back(layout.area.left(), layout.area.right());
    std::stable_sort(stretches.begin(), stretches.end(), [](const auto& a, const auto& b) {
        return a.second - a.first > b.second - b.first;
    });

    // Rows 0–3 above the line (the text's bottom `raise` pixels higher than the mark's top),
    // row −1 below it.
    const auto textAt = [&](double x, int row) {
        return row < 0 ? labelAt(metrics, text, x, y + gap + metrics.height())
                       : labelAt(metrics, text, x, y - mark - gap - row * metrics.height() * 0.75);
    };
    const auto clear = [&](double x, int row) {
        const QRectF box = textAt(x, row).box;
        const QRectF leader(x - half, box.bottom(), 2 * half, std::max(0.0, y - 1 - box.bottom()));
        return obstacles.clear(box.adjusted(-margin, -margin, margin, margin), layout.area) &&
               (row < 0 || obstacles.clear(leader, layout.area));
    };
    struct Choice {
        double x;
        int row;
    };
    std::optional<Choice> chosen;
    for (const int row : {0, 1, 2, 3, -1}) {
        for (const auto& [a, b] : stretches) {
            const double middle = (a + b) / 2, step = std::max(4.0, width / 8);
            for (int k = 0; !chosen && middle - k * step >= a; ++k)
                for (const double x : {middle - k * step, middle + k * step})
                    if (!chosen && x >= a + half && x <= b - half && clear(x, row))
                        chosen = Choice{x, row};
            if (chosen) break;
        }
        if (chosen) break;
    }
    const Choice c =
        chosen.value_or(Choice{(stretches.front().first + stretches.front().second) / 2, 0});
    const Label label = textAt(c.x, c.row);
    if (c.row >= 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(levelColour);
        painter.drawPolygon(QPolygonF{QPointF(c.x, y), QPointF(c.x - half, y - mark),
                                      QPointF(c.x + half, y - mark)});
        painter.setBrush(Qt::NoBrush);
        if (c.row > 0) {
            painter.setPen(QPen(levelColour, 1.5, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(c.x, y - mark), QPointF(c.x, label.box.bottom() + 2));
        }
    }
    drawLabel(painter, texts, metrics, label, levelColour);
}

void paintFigure(QPainter& painter, const SectionPicture& picture, Texts& texts) {
    const QRectF whole(QPointF(0, 0), QSizeF(sectionFigureSize));
    painter.fillRect(whole, Qt::white);
    painter.setFont(figureFont());
    const auto view = picture.view();
    if (!view) return;

    // Room for the elevation labels and title on the left and above, the offset labels and
    // title below. A divided section gets headroom for its widths.
    Layout layout{whole.adjusted(150, 80, -50, -120),
                  {view->left, view->right, view->bottom, view->top}};
    const std::optional<SectionPicture::Division> division = picture.division();
    if (division) layout.span.top += (layout.span.top - layout.span.bottom) / 4;
    const QRectF& area = layout.area;
    painter.setRenderHint(QPainter::Antialiasing);
    paintGrid(painter, area, layout.span, gridColour, 1.5);

    std::vector<QPointF> ground;
    for (std::size_t k = 0; k < picture.x().size(); ++k) {
        const QPointF p = layout.at(picture.x()[k], picture.y()[k]);
        if (std::isfinite(p.x()) && std::isfinite(p.y())) ground.push_back(p);
    }
    paintSoil(painter, ground, area);

    const std::optional<double> level = picture.level();
    std::vector<wet::Part> parts =
        level ? wet::wetParts(picture.x(), picture.y(), *level) : std::vector<wet::Part>{};
    // A section beyond what the view can place (coordinates past single range) has no water
    // to draw: the painter is given no coordinates that are not numbers.
    std::erase_if(parts, [&](const wet::Part& part) {
        return std::any_of(part.bed.begin(), part.bed.end(), [&](const wet::Point& p) {
            const QPointF at = layout.at(p.x, p.y);
            return !std::isfinite(at.x()) || !std::isfinite(at.y());
        });
    });
    if (level && !std::isfinite(layout.at(0, *level).y())) parts.clear();
    painter.setPen(Qt::NoPen);
    painter.setBrush(waterColour);
    for (const wet::Part& part : parts) {
        std::vector<QPointF> water;
        for (const wet::Point& p : part.bed)
            water.push_back(layout.at(p.x, p.y));
        water.push_back(layout.at(part.bed.back().x, *level));
        water.push_back(layout.at(part.bed.front().x, *level));
        painter.drawPolygon(polygon(water));
    }
    painter.setBrush(Qt::NoBrush);

    Obstacles obstacles;
    painter.setPen(QPen(groundColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(polygon(ground));
    obstacles.addPath(ground);
    painter.setPen(QPen(levelColour, 2.5, Qt::SolidLine, Qt::FlatCap));
    for (const wet::Part& part : parts)
        painter.drawLine(layout.at(part.bed.front().x, *level),
                         layout.at(part.bed.back().x, *level));
    // The surveyed points, small enough to leave the line readable.
    painter.setPen(Qt::NoPen);
    painter.setBrush(groundColour);
    for (const QPointF& p : ground)
        painter.drawEllipse(p, 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);

    if (division && level)
        paintDivision(painter, layout, picture, *division, parts, obstacles, texts);

    paintAxes(painter, area, layout.span, QStringLiteral("起点距（m）"),
              QStringLiteral("高程（m）"), figureScale, std::ref(texts));
    // The top and right sides close the frame, lighter than the axes.
    painter.setPen(QPen(QColor(120, 120, 120), 1.5));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    if (level) paintLevelLabel(painter, layout, *level, parts, obstacles, texts);
}

QByteArray imageBytes(const SectionPicture& picture, const char* format, int quality, bool& drawn) {
    QImage image(sectionFigureSize, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(figureDpi / 0.0254));
    image.setDotsPerMeterY(qRound(figureDpi / 0.0254));
    QPainter painter;
    QByteArray bytes;
    drawn = false;
    if (!painter.begin(&image)) return bytes;
    Texts texts(false);
    paintFigure(painter, picture, texts);
    painter.end();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawn = image.save(&buffer, format, quality);
    return bytes;
}

} // namespace

std::optional<FigureFormat> figureFormat(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ending = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (ending.isEmpty() || ending == QLatin1String("png")) return FigureFormat::Png;
    if (ending == QLatin1String("svg")) return FigureFormat::Svg;
    if (ending == QLatin1String("jpg") || ending == QLatin1String("jpeg"))
        return FigureFormat::Jpeg;
    return std::nullopt;
}

std::optional<QByteArray> sectionFigureBytes(const SectionPicture& picture, const QString& path) {
    const std::optional<FigureFormat> format = figureFormat(path);
    if (!format) return std::nullopt;
    QByteArray bytes;
    bool drawn = false;
    switch (*format) {
    case FigureFormat::Svg: {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(sectionFigureSize);
        svg.setViewBox(QRect(QPoint(0, 0), sectionFigureSize));
        svg.setResolution(figureDpi);
        svg.setTitle(QStringLiteral("断面图"));
        QPainter painter;
        if (!painter.begin(&svg)) return std::nullopt;
        Texts texts(true);
        paintFigure(painter, picture, texts);
        drawn = painter.end();
        // The texts on top of everything, in the view box's coordinates.
        const qsizetype end = bytes.lastIndexOf("</svg>");
        if (end < 0) return std::nullopt;
        bytes.insert(end, texts.svg());
        break;
    }
    case FigureFormat::Png:
        bytes = imageBytes(picture, "PNG", -1, drawn);
        break;
    case FigureFormat::Jpeg:
        bytes = imageBytes(picture, "JPEG", jpegQuality, drawn);
        break;
    }
    if (!drawn) return std::nullopt;
    return bytes;
}

bool saveSectionFigure(const SectionPicture& picture, const QString& path) {
    const std::optional<QByteArray> name = fileNameBytes(path);
    const std::optional<QByteArray> bytes = sectionFigureBytes(picture, path);
    return name && bytes &&
           files::writeWhole(name->toStdString(), bytes->toStdString(), files::Existing::Replace) ==
               files::Written::Done;
}

namespace {

bool replaceConfirmed(Window& window, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const Question question{QStringLiteral("确认另存为"),
                            (name.isEmpty() ? path : name) +
                                QStringLiteral(" 已存在。\n要替换它吗？"),
                            {Button::Yes, Button::No},
                            Button::No};
    return window.ui().ask(&window, question) == Button::Yes;
}

// Writes the figure to the chosen file, asking first whether a file of that name is to be
// replaced: a figure has no earlier work to keep beside it, as a report has.
void saveAsked(Window& window, const SectionPicture& picture, const QString& path) {
    const std::optional<QByteArray> name =
        usableFileName(window.ui(), &window, path, FileUse::Write);
    if (!name) return;
    const std::string target = name->toStdString();
    struct stat st {};
    const bool replace = ::lstat(target.c_str(), &st) == 0;
    if (replace && !replaceConfirmed(window, path)) return;
    const std::optional<QByteArray> bytes = sectionFigureBytes(picture, path);
    files::Written written = files::Written::Failed;
    if (bytes) {
        const std::string figure = bytes->toStdString();
        written = files::writeWhole(target, figure,
                                    replace ? files::Existing::Replace : files::Existing::Keep);
        // A file that appeared after the look is asked about too.
        if (written == files::Written::Exists && replaceConfirmed(window, path))
            written = files::writeWhole(target, figure, files::Existing::Replace);
    }
    if (written == files::Written::Failed)
        window.ui().message(&window, QStringLiteral("错误"),
                            QStringLiteral("无法写入文件：") + path, MessageIcon::Critical);
}

} // namespace

void offerFigureSave(Window& window, QAbstractButton* button, SectionPlot* plot) {
    button->setEnabled(plot->picture().view().has_value());
    QObject::connect(plot, &SectionPlot::drawn, button, [button] { button->setEnabled(true); });
    auto last = std::make_shared<QString>();
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, plot, last] {
        const std::optional<QString> path =
            window.ui().saveFileName(&window, QString::fromUtf8(figureFilter), *last);
        if (!path) return;
        *last = *path;
        // Refused before any question: nothing is to be written under a name whose ending
        // promises another format.
        if (!figureFormat(*path)) {
            window.ui().message(&window, QStringLiteral("错误"),
                                QStringLiteral("不支持的图片格式：") + QFileInfo(*path).fileName() +
                                    QStringLiteral("（可用 .png、.svg、.jpg）"),
                                MessageIcon::Warning);
            return;
        }
        if (plot->stale() &&
            window.ui().ask(&window, {QStringLiteral("保存图片"),
                                      QStringLiteral("上次计算出错，此图来自再前一次计算。\n"
                                                     "仍要保存吗？"),
                                      {Button::Yes, Button::No},
                                      Button::No}) != Button::Yes)
            return;
        saveAsked(window, plot->picture(), *path);
    });
}

} // namespace qelvan
