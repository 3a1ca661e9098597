// The section plot on screen and as a saved figure.
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "flow/section_figure.h"
#include "flow/section_plot.h"

#include <QAbstractButton>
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
