// What the dialogs and a written report tell the engineer: the ending a save dialog adds,
// and the passing note after a report was written.
#include "../temp_folder.h"
#include "common/core/report.h"
#include "common/interaction.h"
#include "common/passing_note.h"
#include "common/report_file.h"
#include "quiet_interaction.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// A typed name without an ending gets the ending of the chosen type's pattern, so
// "/tmp/trap_report" with "数据文档 (*.csv)" becomes "/tmp/trap_report.csv". Some names are returned
// unchanged: a name with its own ending, a wildcard type "*.*", an empty type, and the path of an
// existing folder.
TEST(SaveDialog, AddsTheChosenTypesEndingToANameWithoutOne) {
    // The temporary folder gives a path that really exists, which the folder case needs; the /tmp
    // names need not exist.
    const testing_support::TempFolder folder;
    const QString existingFolder = QString::fromStdString(folder.path());
    const struct {
        QString typed, type, chosen;
    } cases[] = {
        {"/tmp/trap_report", "文本文档 (*.txt)", "/tmp/trap_report.txt"},
        {"/tmp/trap_report", "数据文档 (*.csv)", "/tmp/trap_report.csv"},
        {"/tmp/plot", "PNG 图片 (*.png)", "/tmp/plot.png"},
        {"/tmp/trap_report.dat", "文本文档 (*.txt)", "/tmp/trap_report.dat"}, // its own ending
        {"/tmp/trap_report", "所有文件 (*.*)", "/tmp/trap_report"},           // any ending
        {"/tmp/trap_report", "", "/tmp/trap_report"},                         // no type chosen
        {existingFolder, "文本文档 (*.txt)", existingFolder},                 // a folder
    };
    // Each failure message carries the typed name, so the report shows which case went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(withTypeEnding(c.typed, c.type), c.chosen) << c.typed.toStdString();
}

// qtFilter turns the "label|pattern" pairs of a report filter into the dialog's type strings
// joined by ";;"; splitting them back gives one type per pair.
TEST(SaveDialog, TheTypesOfAReportFilterGiveTheirEndings) {
    // as the dialog lists them from a report filter
    const QStringList types =
        qtFilter(QStringLiteral("数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt"))
            .split(QStringLiteral(";;"));
    // ASSERT stops the test here so that types[1] is never read when the split gave fewer than two
    // entries.
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(withTypeEnding(QStringLiteral("/r"), types[0]), QStringLiteral("/r.csv"));
    EXPECT_EQ(withTypeEnding(QStringLiteral("/r"), types[1]), QStringLiteral("/r.txt"));
}

// The first write fails and must leave no note. The second must show the label named
// qelvanPassingNote with "已写入 " and the path, and the label must hide again within the allowed
// time.
TEST(PassingNote, AWrittenReportIsToldForAFewSecondsAndAFailedOneIsNot) {
    const testing_support::TempFolder folder;
    // Each write goes to the path set in ui.chosenFile, as the later checks on the note's text
    // show.
    test_support::QuietInteraction ui;
    QWidget window;
    window.resize(400, 300);
    ReportFile file(ui, &window, QStringLiteral("文本文档(*.txt)|*.txt"),
                    report::Discipline::CreateOrAppend);
    // compose builds a new one-line report each time write calls it.
    const auto compose = [] {
        report::Report r(report::threeLineSeparator());
        r.line().text("报告");
        return r;
    };
    // The label is looked up by object name on every call, so this gives nullptr while no note has
    // been made.
    const auto note = [&] {
        return window.findChild<QLabel*>(QStringLiteral("qelvanPassingNote"));
    };
    // The "missing" subfolder is never created, so this write cannot succeed.
    ui.chosenFile = QString::fromStdString(folder.path()) + QStringLiteral("/missing/r.txt");
    file.write(compose);
    EXPECT_EQ(note(), nullptr); // the error box said it instead
    const QString path = QString::fromStdString(folder.path()) + QStringLiteral("/r.txt");
    ui.chosenFile = path;
    file.write(compose);
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->isVisibleTo(&window));
    EXPECT_EQ(note()->text(), QStringLiteral("已写入 ") + path);
    // qWaitFor keeps the event loop running so the note's timer can fire; the extra 2000 ms is
    // slack over passingNoteMilliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !note()->isVisibleTo(&window); },
                                passingNoteMilliseconds + 2000));
}

} // namespace
} // namespace qelvan
