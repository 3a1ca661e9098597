// The section plot on screen and as a saved figure.
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "flow/section_figure.h"
#include "flow/section_plot.h"
#include "flow/wet_parts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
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

// The figure's level line: a strong blue.
bool isLevel(QRgb c) {
    return qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 150 && qBlue(c) - qRed(c) > 100;
}

// The pale blue of the water.
bool isWater(QRgb c) {
    return qBlue(c) > 230 && qRed(c) > 170 && qRed(c) < 230 && qBlue(c) - qRed(c) > 25;
}

// The soil's tint or its hatching: warm, red above blue.
bool isSoil(QRgb c) {
    return qRed(c) - qBlue(c) > 20 && qRed(c) > 150;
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
        waterLine = waterLine || isLevel(image.pixel(650, y));
    EXPECT_TRUE(waterLine);
    // the axes run along the bottom and the left of the area, in black
    EXPECT_TRUE(isDark(image.pixel(150, 400)) || isDark(image.pixel(149, 400)));
    EXPECT_TRUE(isDark(image.pixel(650, 720)) || isDark(image.pixel(650, 719)));
    // tick labels and titles left of and below the area
    EXPECT_GT(count(image.copy(0, 80, 140, 640), isDark), 200);
    EXPECT_GT(count(image.copy(150, 730, 1000, 110), isDark), 200);
}

TEST(SectionFigure, WaterFillsTheWetPartsOnlyAndSoilLiesBelowTheGround) {
    // Two channels parted by ground at 102.5 m, the level at 101.4 m: water from 9 to 31.67 m
    // and from 38.85 to 59.33 m. The view runs from −7 to 77 m and from 98.85 to 106.65 m:
    // x = 150 + (X + 7) / 84 · 1000, y = 80 + (106.65 − Y) / 7.8 · 640.
    SectionPicture picture;
    picture.draw({0, 10, 20, 30, 35, 40, 50, 60, 70},
                 {106, 101, 99.5f, 101, 102.5f, 101.2f, 100, 101.5f, 106}, 101.4);
    const std::optional<QByteArray> bytes = sectionFigureBytes(picture, QStringLiteral("x.png"));
    ASSERT_TRUE(bytes);
    const QImage image = QImage::fromData(*bytes, "PNG");
    ASSERT_EQ(image.size(), sectionFigureSize);
    const auto x = [](double offset) { return qRound(150 + (offset + 7) / 84 * 1000); };
    const auto y = [](double level) { return qRound(80 + (106.65 - level) / 7.8 * 640); };
    const auto levelNear = [&](double offset) {
        bool seen = false;
        for (int dy = -3; dy <= 3; ++dy)
            seen = seen || isLevel(image.pixel(x(offset), y(101.4) + dy));
        return seen;
    };
    // 0.4 m under the level: water in both channels, soil in the ground between
    EXPECT_TRUE(isWater(image.pixel(x(20), y(101)))) << image.pixel(x(20), y(101));
    EXPECT_TRUE(isWater(image.pixel(x(50), y(101))));
    EXPECT_TRUE(isSoil(image.pixel(x(35), y(101))));
    // the level line over each channel, not across the ground between nor beyond the banks
    EXPECT_TRUE(levelNear(20));
    EXPECT_TRUE(levelNear(45));
    EXPECT_FALSE(levelNear(35));
    EXPECT_FALSE(levelNear(5));
    EXPECT_FALSE(levelNear(65));
    // soil down to the bottom of the area under the ground, nothing beyond the section's ends
    EXPECT_TRUE(isSoil(image.pixel(x(20), 715)));
    EXPECT_TRUE(isSoil(image.pixel(x(1), y(103))));
    EXPECT_FALSE(isSoil(image.pixel(x(-3), 715)));
    EXPECT_FALSE(isWater(image.pixel(x(-3), y(101))));
    // the ground line is dark
    EXPECT_TRUE(isDark(image.pixel(x(20), y(99.5))) || isDark(image.pixel(x(20), y(99.5) - 1)));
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

// The text elements of an SVG figure: where each stands, how it is anchored, what it says.
struct SvgText {
    double x = 0, y = 0;
    QString anchor, text;
};

std::vector<SvgText> svgTexts(const QByteArray& svg) {
    std::vector<SvgText> out;
    static const QRegularExpression element(QStringLiteral(
        R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*text-anchor="(\w+)"[^>]*>([^<]*)</text>)re"));
    auto it = element.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back(
            {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3), m.captured(4)});
    }
    return out;
}

TEST(SectionFigure, EveryLabelOfAnSvgIsOneAnchoredElement) {
    SectionPicture picture;
    drawRiver(picture);
    const std::optional<QByteArray> svg = sectionFigureBytes(picture, QStringLiteral("x.svg"));
    ASSERT_TRUE(svg);
    const std::vector<SvgText> texts = svgTexts(*svg);
    // every text element is whole: none left split into runs of Chinese and Latin characters
    EXPECT_EQ(std::size_t(svg->count("<text")), texts.size());
    QStringList all;
    for (const SvgText& t : texts)
        all << t.text;
    for (const char* whole : {"水位 101.01 m", "起点距（m）", "高程（m）", "20", "103"})
        EXPECT_EQ(all.count(QString::fromUtf8(whole)), 1)
            << whole << " in " << all.join('|').toStdString();
    // the level centred on its mark, tick labels under their ticks and against the axis
    for (const SvgText& t : texts) {
        if (t.text == QStringLiteral("水位 101.01 m")) {
            EXPECT_EQ(t.anchor, QStringLiteral("middle"));
        } else if (t.text == QStringLiteral("20")) {
            EXPECT_EQ(t.anchor, QStringLiteral("middle"));
            EXPECT_NEAR(t.x, 150 + 25.0 / 60 * 1000, 0.01);
        } else if (t.text == QStringLiteral("103")) {
            EXPECT_EQ(t.anchor, QStringLiteral("end"));
            EXPECT_LT(t.x, 150);
        }
    }
}

// The level's label in an SVG figure of `x`, `y` at `level`, with the box it takes in the
// figure's font; nothing when there is none.
std::optional<QRectF> levelLabelBox(const std::vector<float>& x, const std::vector<float>& y,
                                    double level, const QString& text) {
    SectionPicture picture;
    picture.draw(x, y, level);
    const std::optional<QByteArray> svg = sectionFigureBytes(picture, QStringLiteral("x.svg"));
    if (!svg) return std::nullopt;
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(24);
    const QFontMetricsF metrics(font);
    for (const SvgText& t : svgTexts(*svg)) {
        if (t.text != text || t.anchor != QStringLiteral("middle")) continue;
        const double w = metrics.horizontalAdvance(text);
        return QRectF(t.x - w / 2, t.y - metrics.ascent(), w, metrics.height());
    }
    return std::nullopt;
}

TEST(SectionFigure, TheLevelsLabelStandsOverTheWaterClearOfTheGround) {
    const struct {
        const char* name;
        std::vector<float> x, y;
        double level;
        const char* text;
        double left, top, right, bottom; // the view, m
        double wetFrom, wetTo;           // m
    } cases[] = {
        // the worked river: water from 9.975 to 35.1 m
        {"river",
         {0, 10, 20, 30, 40, 50},
         {105, 101, 100, 100.5f, 101.5f, 106},
         101.01,
         "水位 101.01 m",
         -5,
         106.6,
         55,
         99.4,
         9.975,
         35.1},
        // a gorge whose water, 21.6 to 26.4 m, is narrower than the label: raised over it
        {"gorge",
         {0, 20, 24, 28, 48},
         {106, 101, 100, 101, 106},
         100.6,
         "水位 100.60 m",
         -4.8,
         106.6,
         52.8,
         99.4,
         21.6,
         26.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRectF> box =
            levelLabelBox(c.x, c.y, c.level, QString::fromUtf8(c.text));
        ASSERT_TRUE(box);
        const auto px = [&](double x) { return 150 + (x - c.left) / (c.right - c.left) * 1000; };
        const auto py = [&](double y) { return 80 + (c.top - y) / (c.top - c.bottom) * 640; };
        // inside the area, above the level line, its middle over the water
        EXPECT_TRUE(QRectF(150, 80, 1000, 640).contains(*box));
        EXPECT_LT(box->bottom(), py(c.level));
        EXPECT_GT(box->center().x(), px(c.wetFrom));
        EXPECT_LT(box->center().x(), px(c.wetTo));
        // no stretch of the ground runs through it
        for (std::size_t k = 1; k < c.x.size(); ++k)
            EXPECT_FALSE(wet::meetsBox({px(c.x[k - 1]), py(c.y[k - 1])}, {px(c.x[k]), py(c.y[k])},
                                       box->left(), box->top(), box->right(), box->bottom()))
                << "segment " << k;
    }
}

TEST(SectionFigure, TheFormatIsTheOneTheNamesEndingAsksFor) {
    using F = std::optional<FigureFormat>;
    const struct {
        const char* name;
        F format;
    } cases[] = {
        {"a.png", FigureFormat::Png},
        {"a.PNG", FigureFormat::Png},
        {"a.svg", FigureFormat::Svg},
        {"a.Svg", FigureFormat::Svg},
        {"a.jpg", FigureFormat::Jpeg},
        {"a.JPG", FigureFormat::Jpeg},
        {"a.jpeg", FigureFormat::Jpeg},
        {"a.JpEg", FigureFormat::Jpeg},
        // without an ending: PNG, as ever; a dot in a folder's name is no ending
        {"a", FigureFormat::Png},
        {"dir.svg/a", FigureFormat::Png},
        {"a.", FigureFormat::Png},
        {"x.jpg.png", FigureFormat::Png},
        {"a.bmp", std::nullopt},
        {"a.png.bmp", std::nullopt},
        {"a.gif", std::nullopt},
        {"a.jpe", std::nullopt},
        {".jpgx", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figureFormat(QString::fromUtf8(c.name)), c.format) << c.name;
}

TEST(SectionFigure, EachFormatWritesItsOwnBytes) {
    SectionPicture picture;
    drawRiver(picture);
    const struct {
        const char* name;
        QByteArray signature;
    } cases[] = {
        {"f.png", QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"f", QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"f.JPG", QByteArray("\xff\xd8\xff", 3)},
        {"f.jpeg", QByteArray("\xff\xd8\xff", 3)},
        {"f.svg", QByteArray("<?xml")},
    };
    for (const auto& c : cases) {
        const std::optional<QByteArray> bytes =
            sectionFigureBytes(picture, QString::fromUtf8(c.name));
        ASSERT_TRUE(bytes) << c.name;
        EXPECT_TRUE(bytes->startsWith(c.signature)) << c.name;
    }
    // the JPEG is the figure at its size and resolution
    const std::optional<QByteArray> jpeg = sectionFigureBytes(picture, QStringLiteral("f.jpg"));
    ASSERT_TRUE(jpeg);
    const QImage image = QImage::fromData(*jpeg, "JPEG");
    EXPECT_EQ(image.size(), sectionFigureSize);
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 200);

    // another ending gives nothing, and nothing is written
    EXPECT_FALSE(sectionFigureBytes(picture, QStringLiteral("f.bmp")));
    QTemporaryDir dir;
    EXPECT_TRUE(savedRiver(dir, "plot.bmp").isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(SectionFigure, SectionsAtTheEdgesOfTheNumbersAreDrawn) {
    const float big = 3e38f;
    const struct {
        const char* name;
        std::vector<float> x, y;
        double level;
        bool water;
    } cases[] = {
        {"one point", {5}, {100}, 101, false},
        {"flat, water on it", {0, 10}, {100, 100}, 100.5, true},
        {"no level", {0, 10, 20}, {2, 0, 2}, std::nan(""), false},
        {"beyond single range", {-big, 0, big}, {big, -big, big}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionPicture picture;
        picture.draw(c.x, c.y, c.level);
        for (const char* name : {"f.png", "f.svg"})
            ASSERT_TRUE(sectionFigureBytes(picture, QString::fromUtf8(name))) << name;
        const QImage image =
            QImage::fromData(*sectionFigureBytes(picture, QStringLiteral("f.png")), "PNG");
        ASSERT_EQ(image.size(), sectionFigureSize);
        EXPECT_EQ(count(image.copy(150, 80, 1000, 640), isWater) > 1000, c.water);
    }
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

// 保存图片… in the natural-section window, its plot drawn from the worked section.
struct FigureSave : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    QTemporaryDir dir;
    QWidget* window = nullptr;

    void SetUp() override {
        addAllWindows(windows);
        window = windows.show(names::naturalSection);
        QFile section(dir.filePath(QStringLiteral("section.txt")));
        ASSERT_TRUE(section.open(QIODevice::WriteOnly));
        section.write("6\n0,105\n10,101\n20,100\n30,100.5\n40,101.5\n50,106\n");
        section.close();
        ui.chosenFile = section.fileName();
        button("Command4")->click();
        button("Command5")->click();
        ASSERT_TRUE(button("SavePicture")->isEnabled());
    }
    QAbstractButton* button(const char* name) const {
        return window->findChild<QAbstractButton*>(QString::fromUtf8(name));
    }
    // Saves the figure to `name` in the folder, the question answered `answer`.
    void save(const QString& name, std::optional<Button> answer) {
        ui.chosenFile = dir.filePath(name);
        ui.answer = answer;
        button("SavePicture")->click();
    }
    QByteArray bytesOf(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList names() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void writeOld(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old figure");
    }
};

TEST_F(FigureSave, ANewFileIsWrittenWithoutAQuestion) {
    save(QStringLiteral("plot.png"), std::nullopt);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(ui.titles.empty());
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("plot.png"))).size(), sectionFigureSize);
}

TEST_F(FigureSave, AnExistingFileIsReplacedOnlyWhenThePersonSaysYes) {
    const struct {
        const char* name;
        std::optional<Button> answer; // nothing: the box closed, its default taken
        bool replaced;
    } cases[] = {
        {"否", Button::No, false},
        {"the default", std::nullopt, false},
        {"是", Button::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.questions.clear();
        writeOld(QStringLiteral("plot.png"));
        save(QStringLiteral("plot.png"), c.answer);
        ASSERT_EQ(ui.questions.size(), 1u);
        const Question& q = ui.questions[0];
        EXPECT_EQ(q.title, QStringLiteral("确认另存为"));
        EXPECT_EQ(q.text, QStringLiteral("plot.png 已存在。\n要替换它吗？"));
        EXPECT_EQ(q.buttons, (std::vector<Button>{Button::Yes, Button::No}));
        EXPECT_EQ(q.defaultButton, Button::No);
        if (c.replaced)
            EXPECT_EQ(QImage(dir.filePath(QStringLiteral("plot.png"))).size(), sectionFigureSize);
        else
            EXPECT_EQ(bytesOf(QStringLiteral("plot.png")), QByteArray("old figure"));
        // nothing else written, no temporary file left
        EXPECT_EQ(names(),
                  (QStringList{QStringLiteral("plot.png"), QStringLiteral("section.txt")}));
        EXPECT_TRUE(ui.titles.empty());
    }
}

// A name with GBK bytes, as Qt gives it: U+FFFD where its bytes could not be read.
QString gbkNamed(const QTemporaryDir& dir, const char* gbk) {
    return dir.filePath(QFile::decodeName(QByteArray(gbk)));
}

TEST_F(FigureSave, ANameThatCannotStandForItsBytesIsRefused) {
    // "断面.png" in GBK, and a file of that name already there
    const QByteArray gbk("\xb6\xcf\xc3\xe6.png");
    const std::string oldPath = (QFile::encodeName(dir.path()) + '/' + gbk).toStdString();
    std::FILE* f = std::fopen(oldPath.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("old figure", f);
    std::fclose(f);
    const QString asQtGivesIt = gbkNamed(dir, gbk.constData());
    ASSERT_TRUE(asQtGivesIt.contains(QChar::ReplacementCharacter));
    const QStringList before = names();

    ui.chosenFile = asQtGivesIt;
    ui.answer = Button::Yes;
    button("SavePicture")->click();
    EXPECT_EQ(ui.texts,
              QStringList{QStringLiteral("文件名含有无法识别的字符，无法写入：") + asQtGivesIt});
    EXPECT_EQ(names(), before);
    std::FILE* again = std::fopen(oldPath.c_str(), "rb");
    ASSERT_NE(again, nullptr);
    char buffer[32] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, again), 10u);
    std::fclose(again);
    EXPECT_STREQ(buffer, "old figure");

    SectionPicture picture;
    drawRiver(picture);
    EXPECT_FALSE(saveSectionFigure(picture, asQtGivesIt));
    EXPECT_EQ(names(), before);
}

TEST_F(FigureSave, ANameWithAnotherEndingIsRefusedBeforeAnyQuestion) {
    // a file of that name exists and the plot is stale: neither is asked about
    writeOld(QStringLiteral("plot.bmp"));
    auto* flow = window->findChild<QLineEdit*>(QStringLiteral("Text9"));
    ASSERT_NE(flow, nullptr);
    flow->setText(QStringLiteral("0")); // n = 0 fails
    button("Command5")->click();
    ui.titles.clear();
    ui.texts.clear();
    save(QStringLiteral("plot.bmp"), Button::Yes);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ui.titles, QStringList{QStringLiteral("错误")});
    EXPECT_EQ(ui.texts,
              QStringList{QStringLiteral("不支持的图片格式：plot.bmp（可用 .png、.svg、.jpg）")});
    EXPECT_EQ(bytesOf(QStringLiteral("plot.bmp")), QByteArray("old figure"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("plot.bmp"), QStringLiteral("section.txt")}));
}

TEST_F(FigureSave, AJpegNameGetsAJpeg) {
    for (const char* name : {"plot.jpg", "plot.JPEG"}) {
        save(QString::fromUtf8(name), std::nullopt);
        const QByteArray bytes = bytesOf(QString::fromUtf8(name));
        EXPECT_TRUE(bytes.startsWith(QByteArray("\xff\xd8\xff", 3))) << name;
        EXPECT_EQ(QImage::fromData(bytes, "JPEG").size(), sectionFigureSize) << name;
    }
    EXPECT_TRUE(ui.titles.empty());
}

// 保存图片… in the floodplain window, its plot drawn from the worked section at 4.5 m.
struct FloodplainFigureSave : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    QTemporaryDir dir;
    QWidget* window = nullptr;

    void SetUp() override {
        addAllWindows(windows);
        window = windows.show(names::floodplainSection);
        QFile section(dir.filePath(QStringLiteral("river.txt")));
        ASSERT_TRUE(section.open(QIODevice::WriteOnly));
        section.write("10\n0,104\n20,102.5\n40,102\n50,101.8\n55,99\n65,98\n75,99.2\n"
                      "80,101.9\n95,102.2\n120,104.5\n50,80\n");
        section.close();
        ui.chosenFile = section.fileName();
        button("Command4")->click();
        window->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("4.5"));
    }
    QAbstractButton* button(const char* name) const {
        return window->findChild<QAbstractButton*>(QString::fromUtf8(name));
    }
    QByteArray save(const char* name) {
        ui.chosenFile = dir.filePath(QString::fromUtf8(name));
        button("SavePicture")->click();
        QFile f(*ui.chosenFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FloodplainFigureSave, SavePictureWaitsForAPlotThenSavesIt) {
    QAbstractButton* save = button("SavePicture");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    button("Command5")->click();
    ASSERT_TRUE(ui.titles.empty()) << ui.texts.join('|').toStdString();
    EXPECT_TRUE(save->isEnabled());
    // clear of the plot and of every other control
    const QRect plot = window->findChild<QWidget*>(QStringLiteral("Picture1"))->geometry();
    for (QWidget* other :
         save->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != save && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(save->geometry()))
                << other->objectName().toStdString();
        }
    EXPECT_EQ(save->geometry().left(), plot.left());
    EXPECT_GT(save->geometry().top(), plot.bottom());

    EXPECT_EQ(QImage::fromData(this->save("plot.png"), "PNG").size(), sectionFigureSize);
    EXPECT_TRUE(this->save("plot.jpg").startsWith(QByteArray("\xff\xd8\xff", 3)));
    EXPECT_TRUE(this->save("plot.bmp").isEmpty());
    EXPECT_EQ(ui.texts,
              QStringList{QStringLiteral("不支持的图片格式：plot.bmp（可用 .png、.svg、.jpg）")});
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FloodplainFigureSave, TheFigureShowsTheWidthsOverTheirParts) {
    button("Command5")->click();
    const QByteArray svg = save("plot.svg");
    ASSERT_TRUE(svg.startsWith("<?xml"));
    // the view, raised a quarter for the widths: −12 to 132 m across, so the bank points at
    // 50 and 80 m stand at x = 580.6 and 788.9
    const auto px = [](double x) { return 150 + (x + 12) / 144 * 1000; };
    std::optional<SvgText> channel, plains, level;
    for (const SvgText& t : svgTexts(svg)) {
        if (t.text == QStringLiteral("主槽宽 30.00 m")) channel = t;
        if (t.text == QStringLiteral("滩地宽 48.26 m（两岸合计）")) plains = t;
        if (t.text == QStringLiteral("水位 102.50 m")) level = t;
    }
    ASSERT_TRUE(channel && plains && level);
    EXPECT_NEAR(channel->x, (px(50) + px(80)) / 2, 1);
    // the floodplains' width over the wider one, the left (20 to 50 m), above the channel's
    EXPECT_LT(plains->x, px(50));
    EXPECT_LT(plains->y, channel->y);
    // the widths above the level's label, which stands over the water
    EXPECT_LT(channel->y, level->y);
}

TEST_F(FloodplainFigureSave, AStalePlotAndAnExistingFileAreAskedAbout) {
    button("Command5")->click();
    QFile old(dir.filePath(QStringLiteral("kept.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old figure");
    old.close();
    ui.answer = Button::No;
    EXPECT_EQ(save("kept.png"), QByteArray("old figure"));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, QStringLiteral("确认另存为"));

    window->findChild<QLineEdit*>(QStringLiteral("Text10"))->setText(QStringLiteral("-0.001"));
    button("Command5")->click();
    ASSERT_EQ(ui.titles.size(), 1u); // the computation's error box
    ui.questions.clear();
    EXPECT_TRUE(save("stale.png").isEmpty());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, QStringLiteral("保存图片"));
    ui.answer = Button::Yes;
    EXPECT_EQ(QImage::fromData(save("stale.png"), "PNG").size(), sectionFigureSize);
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
