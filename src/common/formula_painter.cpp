/*
 * Lays out a formula tree as nested boxes and paints them. Layout::row measures each node,
 * recursing into fractions, roots, fences, scripts and bars, and returns a Box with width, ascent,
 * descent and a closure that paints it from a baseline point. FormulaDrawing measures once on
 * construction, with the font turned into pixels for the given device; afterwards it only reports
 * the box's size and replays its paint closure. Spacings and rules are fractions of the font's
 * line height, so the formula scales with the font.
 */
#include "common/formula_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace qelvan {

using math::Node;
using math::Row;
using Kind = Node::Kind;

// A laid-out piece: its width, its height above and below the baseline, and how to paint it
// with the baseline's left end at a point.
struct FormulaDrawing::Box {
    // Ascent is measured up from the baseline and descent down from it, so the box's height is
    // their sum.
    qreal width = 0, ascent = 0, descent = 0;
    // Captures child boxes and measures by value, so it can run after the Layout that built it is
    // gone.
    std::function<void(QPainter&, QPointF)> paint;
};

namespace {

using Box = FormulaDrawing::Box;

class Layout {
  public:
    explicit Layout(QPaintDevice* device) : device_(device) {}

    // Places the nodes left to right on one baseline, each with a gap before and after; the row's
    // ascent and descent are the largest among its parts.
    Box row(const Row& r, const QFont& font) {
        std::vector<Box> parts;
        std::vector<qreal> gaps;
        // Here em is 0.8 of the line height; every spacing in the row is a fraction of it.
        const qreal em = metrics(font).height() * 0.8;
        for (std::size_t k = 0; k < r.size(); ++k) {
            const Node& n = r[k];
            qreal before = 0, after = 0;
            if (n.kind == Kind::Operator) {
                static const QStringList spaced{"=", "+", "−", "×", "<", ">", "≤", "≥", "≈", "±"};
                const QString t = QString::fromStdString(n.text);
                // A leading minus or plus is a sign, not an operator, so it gets no space: "−x"
                // stays tight, "a − x" is spaced.
                if (spaced.contains(t) && !(k == 0 && (t == "−" || t == "+")))
                    before = after = em * 0.22;
                if (t == ",") after = em * 0.35;
            }
            if (n.kind == Kind::Function) after = em * 0.15;
            if (n.kind == Kind::Words) before = after = em * 0.1;
            parts.push_back(node(n, font));
            gaps.push_back(before);
            gaps.push_back(after);
        }
        Box out;
        qreal x = 0;
        std::vector<qreal> at;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // The first part's leading gap and the last part's trailing gap are dropped. Between
            // parts, the space is the gap after one plus the gap before the next: in "a = b" with
            // em 10, '=' starts 2.2 after a, and b starts 2.2 after '='.
            x += k == 0 ? 0 : gaps[2 * k];
            at.push_back(x);
            x += parts[k].width + (k + 1 < parts.size() ? gaps[2 * k + 1] : 0);
            out.ascent = std::max(out.ascent, parts[k].ascent);
            out.descent = std::max(out.descent, parts[k].descent);
        }
        out.width = x;
        // An empty row still takes the font's ascent and descent, so an empty numerator or fence
        // keeps a height.
        if (parts.empty()) {
            out.ascent = metrics(font).ascent();
            out.descent = metrics(font).descent();
        }
        out.paint = [parts = std::move(parts), at = std::move(at)](QPainter& p, QPointF o) {
            for (std::size_t k = 0; k < parts.size(); ++k)
                parts[k].paint(p, o + QPointF(at[k], 0));
        };
        return out;
    }

  private:
    QFontMetricsF metrics(const QFont& f) const {
        return device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f);
    }

    Box text(const QString& s, QFont font, bool italic) {
        font.setItalic(italic);
        const QFontMetricsF m = metrics(font);
        // Italic text gets 6% of the line height of extra width for its slant; its ascent is cut
        // to 0.9 to tighten stacked boxes.
        Box b{m.horizontalAdvance(s) + (italic ? m.height() * 0.06 : 0),
              m.ascent() * 0.9,
              m.descent(),
              {}};
        b.paint = [s, font](QPainter& p, QPointF o) {
            p.setFont(font);
            p.drawText(o, s);
        };
        return b;
    }

    static QFont smaller(QFont f) {
        // Scripts shrink to 72% of the pixel size, but never below 7 px: 20 px gives 14 px, and 8
        // px gives 7 px rather than 6.
        f.setPixelSize(std::max(qRound(f.pixelSize() * 0.72), 7));
        return f;
    }

    // Fraction bars sit this far above the baseline, about half the x-height.
    qreal axis(const QFont& f) { return metrics(f).xHeight() * 0.55; }
    // Rules follow the font's own line width, but are never thinner than half a pixel.
    qreal line(const QFont& f) { return std::max(metrics(f).lineWidth() * 0.8, 0.5); }

    Box node(const Node& n, const QFont& font) {
        const QString t = QString::fromStdString(n.text);
        switch (n.kind) {
        case Kind::Symbol:
            return text(t, font, true);
        case Kind::Number:
        case Kind::Operator:
        case Kind::Function:
        case Kind::Words:
            // An ASCII hyphen in these kinds is drawn as the minus sign U+2212.
            return text(t == "-" ? QStringLiteral("−") : t, font, false);
        case Kind::Fraction:
            // Each kind reads its parts without checking: Fraction needs parts 0 and 1, Scripts
            // parts 0 to 2, the others part 0.
            return fraction(row(n.parts[0], font), row(n.parts[1], font), font);
        case Kind::Root:
            return root(row(n.parts[0], font), font);
        case Kind::Fence:
            return fence(row(n.parts[0], font), QString::fromStdString(n.text),
                         QString::fromStdString(n.close), font);
        case Kind::Scripts:
            return scripts(row(n.parts[0], font), n.parts[1], n.parts[2], font);
        case Kind::Bar:
            return bar(row(n.parts[0], font), font);
        }
        return {};
    }

    Box fraction(Box num, Box den, const QFont& font) {
        const qreal gap = metrics(font).height() * 0.12, a = axis(font), w = line(font);
        const qreal pad = metrics(font).height() * 0.12;
        Box b;
        b.width = std::max(num.width, den.width) + 2 * pad;
        // The bar is at height a; the numerator's baseline sits gap + num.descent above it. With a
        // 4, gap 2.4, and numerator ascent 12 and descent 4, the ascent is 22.4.
        b.ascent = a + gap + num.descent + num.ascent;
        b.descent = -a + gap + den.ascent + den.descent;
        const qreal width = b.width;
        b.paint = [num = std::move(num), den = std::move(den), width, gap, a, w, pad](QPainter& p,
                                                                                      QPointF o) {
            const qreal y = o.y() - a;
            // y is the bar's position in painter coordinates, which grow downward; both parts are
            // centred in the padded width.
            num.paint(p, QPointF(o.x() + (width - num.width) / 2, y - gap - num.descent));
            den.paint(p, QPointF(o.x() + (width - den.width) / 2, y + gap + den.ascent));
            p.save();
            p.setPen(QPen(p.pen().color(), w));
            // The bar is inset half a pad at each end, so it overhangs the wider part by half a
            // pad.
            p.drawLine(QPointF(o.x() + pad / 2, y), QPointF(o.x() + width - pad / 2, y));
            p.restore();
        };
        return b;
    }

    Box root(Box body, const QFont& font) {
        const qreal em = metrics(font).height(), w = line(font);
        const qreal sign = em * 0.55, top = em * 0.12;
        Box b;
        b.width = sign + body.width + em * 0.1;
        b.ascent = body.ascent + top;
        b.descent = body.descent + em * 0.05;
        const qreal ascent = b.ascent, descent = b.descent, width = b.width;
        b.paint = [body = std::move(body), sign, ascent, descent, width, w, em](QPainter& p,
                                                                                QPointF o) {
            QPainterPath path;
            // The sign's path runs as a short tick up from 35% to 45% of ascent minus descent,
            // down to the descent, up to just under the top, then across the body as an overline.
            path.moveTo(o.x(), o.y() - (ascent - descent) * 0.35);
            path.lineTo(o.x() + sign * 0.3, o.y() - (ascent - descent) * 0.45);
            path.lineTo(o.x() + sign * 0.6, o.y() + descent);
            path.lineTo(o.x() + sign * 0.95, o.y() - ascent + w);
            path.lineTo(o.x() + width, o.y() - ascent + w);
            p.save();
            p.setPen(QPen(p.pen().color(), w));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.restore();
            body.paint(p, o + QPointF(sign, 0));
            (void)em;
        };
        return b;
    }

    Box fence(Box body, const QString& open, const QString& close, const QFont& font) {
        const qreal em = metrics(font).height(), w = line(font);
        const qreal side = em * 0.32;
        // An empty opening or closing string takes no width and draws nothing, so a fence can be
        // one-sided.
        const qreal wOpen = open.isEmpty() ? 0 : side, wClose = close.isEmpty() ? 0 : side;
        Box b;
        // The fence is at least the font's own height, so small contents still get full-size
        // brackets, with 0.05 em more at each end.
        b.ascent = std::max(body.ascent, metrics(font).ascent()) + em * 0.05;
        b.descent = std::max(body.descent, metrics(font).descent()) + em * 0.05;
        b.width = wOpen + body.width + wClose;
        const qreal ascent = b.ascent, descent = b.descent;
        const auto bracket = [w, side, ascent, descent](QPainter& p, qreal x, const QString& c,
                                                        bool left) {
            const qreal top = -ascent, bottom = descent;
            const qreal inner = left ? x + side * 0.8 : x + side * 0.2;
            const qreal outer = left ? x + side * 0.25 : x + side * 0.75;
            QPainterPath path;
            // Square brackets are three straight strokes; any other string is drawn as a curve
            // whose control point lies beyond the outer edge, bulging outward.
            if (c == "[" || c == "]") {
                path.moveTo(inner, top);
                path.lineTo(outer, top);
                path.lineTo(outer, bottom);
                path.lineTo(inner, bottom);
            } else {
                path.moveTo(inner, top);
                path.quadTo(outer - (inner - outer) * 0.3, (top + bottom) / 2, inner, bottom);
            }
            p.save();
            p.setPen(QPen(p.pen().color(), w));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.restore();
        };
        b.paint = [body = std::move(body), open, close, wOpen, bracket](QPainter& p, QPointF o) {
            p.save();
            // Translating to o lets the bracket helper draw with the baseline at y 0.
            p.translate(o);
            if (!open.isEmpty()) bracket(p, 0, open, true);
            body.paint(p, QPointF(wOpen, 0));
            if (!close.isEmpty()) bracket(p, wOpen + body.width, close, false);
            p.restore();
        };
        return b;
    }

    Box scripts(Box base, const Row& sub, const Row& sup, const QFont& font) {
        const QFont small = smaller(font);
        const qreal em = metrics(font).height();
        std::optional<Box> below, above;
        if (!sub.empty()) below = row(sub, small);
        if (!sup.empty()) above = row(sup, small);
        const qreal down = em * 0.2;
        // The superscript is raised to 0.3 em below the base's top, but at least 0.38 em, so a
        // short base still lifts it clear.
        const qreal up = std::max(base.ascent - em * 0.3, em * 0.38);
        Box b;
        // Subscript and superscript share one x position, so only the wider of the two adds width.
        b.width =
            base.width + std::max(below ? below->width : 0, above ? above->width : 0) + em * 0.04;
        b.ascent = std::max(base.ascent, above ? up + above->ascent : 0);
        b.descent = std::max(base.descent, below ? down + below->descent : 0);
        b.paint = [base = std::move(base), below, above, down, up](QPainter& p, QPointF o) {
            base.paint(p, o);
            const qreal x = o.x() + base.width + 0.5;
            if (below) below->paint(p, QPointF(x, o.y() + down));
            if (above) above->paint(p, QPointF(x, o.y() - up));
        };
        return b;
    }

    Box bar(Box body, const QFont& font) {
        const qreal em = metrics(font).height(), w = line(font);
        // The body's width and descent are kept; only the ascent grows, by 0.1 em, to make room
        // for the overline.
        Box b = body;
        b.ascent = body.ascent + em * 0.1;
        const qreal top = b.ascent - w;
        b.paint = [body = std::move(body), top, w](QPainter& p, QPointF o) {
            body.paint(p, o);
            p.save();
            p.setPen(QPen(p.pen().color(), w));
            // The overline spans from 15% to 95% of the body's width, a line width below the new
            // top.
            p.drawLine(QPointF(o.x() + body.width * 0.15, o.y() - top),
                       QPointF(o.x() + body.width * 0.95, o.y() - top));
            p.restore();
        };
        return b;
    }

    QPaintDevice* device_;
};

} // namespace

namespace {

// Sized in pixels of the device the formula is measured on, so that a painter scaled to
// another device draws it at the size it was laid out at.
QFont inPixels(QFont f, QPaintDevice* device) {
    // A point-sized font gets a pixel size of points × dpi / 72, at least 8: 10.5 pt at 96 dpi
    // gives 14 px. Without a device, 96 dpi is used.
    if (f.pixelSize() <= 0) {
        const qreal dpi = device ? device->logicalDpiY() : 96;
        f.setPixelSize(std::max(qRound(f.pointSizeF() * dpi / 72), 8));
    }
    return f;
}

} // namespace

// The Layout is temporary: the Box it returns owns every closure it paints with.
FormulaDrawing::FormulaDrawing(const math::Row& row, const QFont& font, QPaintDevice* device)
    : box_(std::make_unique<Box>(Layout(device).row(row, inPixels(font, device)))) {}
// These are defined here, where Box is a complete type, so that unique_ptr<Box> can delete it.
FormulaDrawing::~FormulaDrawing() = default;
FormulaDrawing::FormulaDrawing(FormulaDrawing&&) noexcept = default;
FormulaDrawing& FormulaDrawing::operator=(FormulaDrawing&&) noexcept = default;

QSizeF FormulaDrawing::size() const {
    // paint takes the baseline point, so a caller placing the top at y paints at y + ascent().
    return {box_->width, box_->ascent + box_->descent};
}

qreal FormulaDrawing::ascent() const {
    return box_->ascent;
}

void FormulaDrawing::paint(QPainter& painter, const QPointF& baseline) const {
    box_->paint(painter, baseline);
}

} // namespace qelvan
