// File names that cannot stand for their bytes: a name with GBK bytes reaches the program
// from Qt with U+FFFD in it. A report, a figure or a section file of such a name is refused
// with a message; no other file is written or read in its place.
#include "app/catalogue.h"
#include "common/core/report.h"
#include "common/core/window_names.h"
#include "common/file_name.h"
#include "common/report_file.h"
#include "common/windows.h"
#include "quiet_interaction.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// "报告.txt" and "断面.txt" in GBK.
const QByteArray gbkReport("\xb1\xa8\xb8\xe6.txt");
const QByteArray gbkSection("\xb6\xcf\xc3\xe6.txt");

QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes `bytes` to the file whose name in the folder is the bytes `name`.
void writeBytesNamed(const QTemporaryDir& dir, const QByteArray& name, const char* bytes) {
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    std::FILE* f = std::fopen(path.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(bytes, f);
    std::fclose(f);
}

std::string readBytesNamed(const QTemporaryDir& dir, const QByteArray& name) {
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    std::FILE* f = std::fopen(path.constData(), "rb");
    if (!f) return "(missing)";
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;)
        out += static_cast<char>(c);
    std::fclose(f);
    return out;
}

// The name as Qt's file dialog gives it.
QString asQtGivesIt(const QTemporaryDir& dir, const QByteArray& name) {
    return QFile::decodeName(QFile::encodeName(dir.path()) + '/' + name);
}

TEST(FileNameBytes, ANameStandsForItsBytesOnlyWhenItComesBackFromThem) {
    const struct {
        const char* name;
        QString path;
        bool usable;
    } cases[] = {
        {"ASCII", QStringLiteral("/tmp/report.txt"), true},
        {"Chinese in UTF-8", QStringLiteral("/tmp/报告.txt"), true},
        {"GBK bytes read by Qt", QFile::decodeName("/tmp/" + gbkReport), false},
        {"a stray byte", QFile::decodeName("/tmp/a\xff.txt"), false},
        {"a lone surrogate", QStringLiteral("/tmp/a") + QChar(0xD800) + QStringLiteral(".txt"),
         false},
    };
    for (const auto& c : cases) {
        const std::optional<QByteArray> bytes = fileNameBytes(c.path);
        EXPECT_EQ(bytes.has_value(), c.usable) << c.name;
        if (bytes) {
            EXPECT_EQ(QFile::decodeName(*bytes), c.path) << c.name;
        }
    }
}

TEST(ReportFileName, AReportToANameWithGbkBytesIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    writeBytesNamed(dir, gbkReport, "old\r\n");
    const QStringList before = entries(dir);
    test_support::QuietInteraction ui;
    const QString path = asQtGivesIt(dir, gbkReport);
    ui.chosenFile = path;
    ReportFile file(ui, nullptr, QStringLiteral("文本文档(*.txt)|*.txt"),
                    report::Discipline::CreateOrAppend);
    bool composed = false;
    file.write([&] {
        composed = true;
        report::Report r(report::threeLineSeparator());
        r.line().text("水深");
        return r;
    });
    EXPECT_EQ(ui.texts, QStringList{QStringLiteral("文件名含有无法识别的字符，无法写入：") + path});
    EXPECT_EQ(entries(dir), before);
    EXPECT_EQ(readBytesNamed(dir, gbkReport), "old\r\n");
    EXPECT_FALSE(composed);

    // A name in UTF-8 is written to by its bytes.
    ui.texts.clear();
    ui.chosenFile = dir.filePath(QStringLiteral("报告.txt"));
    file.write([] {
        report::Report r(report::threeLineSeparator());
        r.line().text("水深");
        return r;
    });
    EXPECT_TRUE(ui.texts.isEmpty());
    EXPECT_EQ(readBytesNamed(dir, QByteArray("报告.txt")), "\xcb\xae\xc9\xee\r\n");
}

struct SectionOpen : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    QTemporaryDir dir;
    void SetUp() override { addAllWindows(windows); }
};

TEST_F(SectionOpen, ASectionFileNamedWithGbkBytesIsRefused) {
    writeBytesNamed(dir, gbkSection, "6\n0,105\n10,101\n20,100\n30,100.5\n40,101.5\n50,106\n");
    for (const char* name : {names::naturalSection, names::floodplainSection}) {
        SCOPED_TRACE(name);
        QWidget* window = windows.show(name);
        auto* path = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        auto* open = window->findChild<QAbstractButton*>(QStringLiteral("Command4"));
        ASSERT_TRUE(path && open);
        const QString before = path->toPlainText();

        ui.texts.clear();
        ui.chosenFile = asQtGivesIt(dir, gbkSection);
        open->click();
        EXPECT_EQ(ui.texts, QStringList{QStringLiteral("文件名含有无法识别的字符，无法打开：") +
                                        *ui.chosenFile});
        EXPECT_EQ(path->toPlainText(), before);

        // A name in UTF-8 goes into the path box.
        ui.texts.clear();
        ui.chosenFile = dir.filePath(QStringLiteral("断面.txt"));
        open->click();
        EXPECT_TRUE(ui.texts.isEmpty());
        EXPECT_EQ(path->toPlainText(), *ui.chosenFile);
    }
}

} // namespace
} // namespace qelvan
