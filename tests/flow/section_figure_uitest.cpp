// The section plot on screen and as a saved figure.
#include "flow/section_figure.h"
#include "flow/section_plot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelvan;

namespace {

// The worked river section with the level its computation gives.
template <class Picture> void drawRiver(Picture& p) {
    p.draw({0, 10, 20, 30, 40, 50}, {105, 101, 100, 100.5f, 101.5f, 106}, 101.01);
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

bool isBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 180 && qGreen(c) < 180; // also where antialiased
}

bool isDark(QRgb c) {
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

// The worked section saved as a figure in `dir` under `name`; empty when it failed.
QString savedRiver(const QTemporaryDir& dir, const char* name) {
    SectionPicture picture;
    drawRiver(picture);
    const QString path = dir.filePath(QString::fromUtf8(name));
    return saveSectionFigure(picture, path) ? path : QString();
}

int count(const QImage& image, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

} // namespace

TEST(SectionFigure, PngHasItsSizeTheWaterLineAndAxes) {
    QTemporaryDir dir;
    const QString path = savedRiver(dir, "plot.png");
    ASSERT_FALSE(path.isEmpty());

    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), sectionFigureSize);
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 200);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The plotted area spans (150, 80)–(1150, 720); the view runs from −5 to 55 m across and
    // from 99.4 to 106.6 m up, so the level 101.01 m stands at y = 80 + 5.59 / 7.2 · 640 =
    // 576.9, and offset 25 m at x = 650.
    bool waterLine = false;
    for (int y = 574; y <= 580; ++y)
        waterLine = waterLine || isRed(image.pixel(650, y));
    EXPECT_TRUE(waterLine);
    // the axes run along the bottom and the left of the area, in black
    EXPECT_TRUE(isDark(image.pixel(150, 400)) || isDark(image.pixel(149, 400)));
    EXPECT_TRUE(isDark(image.pixel(650, 720)) || isDark(image.pixel(650, 719)));
    // tick labels and titles left of and below the area
    EXPECT_GT(count(image.copy(0, 80, 140, 640), isDark), 200);
    EXPECT_GT(count(image.copy(150, 730, 1000, 110), isDark), 200);
}

TEST(SectionFigure, SvgHasItsViewBoxAndTexts) {
    QTemporaryDir dir;
    const QString path = savedRiver(dir, "plot.SVG"); // the ending in either case
    ASSERT_FALSE(path.isEmpty());

    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), sectionFigureSize));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"152.4mm\"")));
    // tick labels, each a text element of its own
    for (const char* t : {">100<", ">106<", ">0<", ">50<"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // titles and the level: text that font fallback may split into several elements
    QString words = text;
    words.remove(QRegularExpression(QStringLiteral("<[^>]*>|\\s")));
    for (const char* t : {"水位101.01m", "高程（m）", "起点距（m）"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(t))) << t;
}

TEST(SectionFigure, AFileThatCannotBeWrittenIsLeftAsItWas) {
    QTemporaryDir dir;
    EXPECT_TRUE(savedRiver(dir, "missing/plot.png").isEmpty());
    EXPECT_TRUE(savedRiver(dir, "").isEmpty()); // the folder itself
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());

    // an existing figure is replaced whole
    QFile old(dir.filePath(QStringLiteral("plot.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    const QString path = savedRiver(dir, "plot.png");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QImage(path).size(), sectionFigureSize);
}

TEST(SectionPlot, TheWindowsPlotHasNoAxes) {
    // On screen the plot is the section, the level and the frame in their colours, nothing
    // more: no black axes or labels.
    SectionPlot plot;
    plot.resize(401, 281);
    drawRiver(plot);
    const QImage image = plot.grab().toImage();
    EXPECT_EQ(count(image, isDark), 0);
    EXPECT_GT(count(image, isRed), 50);
    // the frame's left side: −50/11 m, 3 pixels in from the edge at −5 m
    bool frame = false;
    for (int x = 1; x <= 5; ++x)
        frame = frame || isBlue(image.pixel(x, 140));
    EXPECT_TRUE(frame);
}
