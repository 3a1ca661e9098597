/*
 * Turns the output of a flow computation into sheet blocks: headings, figures and a table.
 * flowSheetBlocks checks which type the std::any holds, either a natural section drawing, a
 * floodplain picture or a list of rating rows, and builds the blocks for that type; any other type
 * yields none. Section outputs are drawn into a SectionPicture and turned into figure bytes by
 * sectionFigure. Rating rows are plotted once by a RatingPlot, rendered both as SVG and as PNG,
 * and also listed as a table.
 */
#include "flow/sheet_figures.h"

#include "flow/core/floodplain_calculation.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "flow/rating_plot.h"
#include "flow/section_figure.h"
#include "flow/section_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace qelvan {

namespace {

// The figure's size comes from sectionFigureSize. The SVG and PNG texts are each set only when
// sectionFigureBytes returns bytes for the file name given, so a format that yields nothing leaves
// its field empty.
sheet::Figure sectionFigure(const SectionPicture& picture, std::string caption) {
    sheet::Figure f{std::move(caption),        {}, {}, {}, sectionFigureSize.width(),
                    sectionFigureSize.height()};
    if (const auto svg = sectionFigureBytes(picture, QStringLiteral("section.svg")))
        f.svg = svg->toStdString();
    if (const auto png = sectionFigureBytes(picture, QStringLiteral("section.png")))
        f.png = png->toStdString();
    return f;
}

// The rating curve as the window's plot draws it, at the figure's size.
sheet::Figure curveFigure(const std::vector<natural::RatingRow>& rows) {
    const QSize size(900, 640);
    std::vector<QPointF> points;
    for (const natural::RatingRow& r : rows)
        points.emplace_back(r.discharge, r.level);
    RatingPlot plot;
    plot.setCurve(std::move(points));
    plot.resize(size);
    sheet::Figure f{"水位流量关系曲线", {}, {}, {}, size.width(), size.height()};
    // The inner braces end the generator and its buffer before svg is copied into the figure.
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("水位流量关系曲线"));
        plot.render(&generator);
    }
    f.svg = svg.toStdString();
    // The image is filled white first, so any area the plot leaves unpainted comes out white in
    // the PNG.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    plot.render(&image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    f.png = png.toStdString();
    return f;
}

// Column widths are percentages. Each column gets 100 divided by the column count, rounded down,
// and the last column also takes the remainder so the widths total 100: with 3 headings they are
// 33, 33 and 34.
sheet::Table ratingTable(const std::vector<natural::RatingRow>& rows) {
    sheet::Table t{natural::ratingHeadings(), {}, {}};
    for (std::size_t k = 0; k < t.head.size(); ++k)
        t.widths.push_back(int(100 / t.head.size()));
    t.widths.back() += 100 - t.widths.front() * int(t.head.size());
    for (const natural::RatingRow& r : rows) {
        std::vector<sheet::Cell> cells;
        for (std::string& text : natural::ratingTexts(r))
            cells.push_back({std::move(text)});
        t.rows.push_back(std::move(cells));
    }
    return t;
}

} // namespace

// The pointer form of std::any_cast returns null when the held type differs, so each branch
// matches exactly one output type.
std::vector<sheet::Block> flowSheetBlocks(const std::any& output) {
    if (const auto* d = std::any_cast<natural::Drawing>(&output)) {
        SectionPicture p;
        p.draw(d->section.x, d->section.y, d->level);
        return {sheet::Heading{2, "断面图"}, sectionFigure(p, "断面图")};
    }
    if (const auto* fp = std::any_cast<floodplain::Picture>(&output)) {
        SectionPicture p;
        // kt and kc are 1-based point indices. The division therefore takes x and y at kt − 1 and
        // kc − 1 as its two boundary points, together with bt and bc.
        p.draw(fp->x, fp->y, fp->level);
        // The division as the window's plot gives it to the figure.
        p.divide({fp->x[std::size_t(fp->kt - 1)], fp->x[std::size_t(fp->kc - 1)],
                  fp->y[std::size_t(fp->kt - 1)], fp->y[std::size_t(fp->kc - 1)], fp->bt, fp->bc});
        return {sheet::Heading{2, "断面图"}, sectionFigure(p, "断面图（主槽与滩地）")};
    }
    if (const auto* rows = std::any_cast<std::vector<natural::RatingRow>>(&output)) {
        return {sheet::Heading{2, "水位流量关系"}, curveFigure(*rows),
                sheet::Heading{2, "水位流量关系表"}, ratingTable(*rows)};
    }
    // An output of any other type contributes no blocks to the sheet.
    return {};
}

} // namespace qelvan
