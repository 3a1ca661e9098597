// The section editor's window: the samples and a thousand drawn sections saved through it
// read back to the same singles; Ctrl+V, Ctrl+Z and Ctrl+Y at the keyboard; a click on the
// plot chooses its point; junk typed and pasted is marked, never saved and never crashes;
// 编辑断面 and a dropped file in the two natural-section windows.
#include "../common/quiet_interaction.h"
#include "../temp_folder.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "drawn_sections.h"
#include "flow/core/section_file.h"
#include "flow/core/section_writing.h"
#include "flow/section_edit_plot.h"
#include "flow/section_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <bit>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Both readings give the same singles, bit for bit, banks included when asked.
void expectSameSection(const section::SectionRead& a, const section::SectionRead& b, bool banks,
                       const std::string& what) {
    ASSERT_TRUE(a.section) << what << ": " << a.error;
    ASSERT_TRUE(b.section) << what << ": " << b.error;
    ASSERT_EQ(a.section->x.size(), b.section->x.size()) << what;
    for (std::size_t k = 0; k < a.section->x.size(); ++k) {
        ASSERT_TRUE(sameBits(a.section->x[k], b.section->x[k])) << what << " X" << k + 1;
        ASSERT_TRUE(sameBits(a.section->y[k], b.section->y[k])) << what << " Y" << k + 1;
    }
    if (banks) {
        EXPECT_TRUE(sameBits(a.section->xt, b.section->xt)) << what;
        EXPECT_TRUE(sameBits(a.section->xc, b.section->xc)) << what;
    }
}

struct SectionEditor : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    testing_support::TempFolder folder;
    SectionEditorWindow* editor = nullptr;
    QTableView* grid = nullptr;

    void SetUp() override {
        addAllWindows(windows);
        editor = static_cast<SectionEditorWindow*>(windows.show(names::sectionEditor));
        grid = editor->findChild<QTableView*>(QStringLiteral("Points"));
        ASSERT_NE(grid, nullptr);
    }
    template <class T> T* control(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(const char* button) { control<QPushButton>(editor, button)->click(); }
    int rows() const { return grid->model()->rowCount(); }
    QString cell(int row, int column) const {
        return grid->model()->data(grid->model()->index(row, column)).toString();
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    }
    QString sampleFile(const char* name) const {
        return QString::fromUtf8(QELVAN_ASSETS) + "/samples/" + name;
    }
    // Saves under a new name through 另存为….
    std::string saveAs(const std::string& name) {
        const std::string path = folder.path() + "/" + name;
        ui.chosenFile = QString::fromStdString(path);
        ui.answer = Button::Yes; // warnings, if any: saved all the same
        click("SaveAs");
        return path;
    }
};

TEST_F(SectionEditor, TheSamplesSavedReadBackTheSame) {
    for (const char* name : {"natural-river.txt", "floodplain-river.txt"}) {
        SCOPED_TRACE(name);
        editor->editFor(nullptr, sampleFile(name), {});
        const std::string saved = saveAs(std::string("saved-") + name);
        EXPECT_TRUE(ui.texts.isEmpty()) << ui.texts.join('\n').toStdString();
        const std::string sample = sampleFile(name).toStdString();
        for (const bool banks : {false, true}) {
            const section::SectionRead original = section::readSectionFile(sample, banks);
            if (!original.section) continue; // the natural sample has no banks
            expectSameSection(original, section::readSectionFile(saved, banks), banks, name);
        }
    }
    // the floodplain sample comes back byte for byte
    std::ifstream a(sampleFile("floodplain-river.txt").toStdString(), std::ios::binary);
    std::ifstream b(folder.path() + "/saved-floodplain-river.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
              std::string(std::istreambuf_iterator<char>(b), {}));
}

TEST_F(SectionEditor, AThousandDrawnSectionsPastedAndSavedReadBack) {
    testing_support::SectionDraw draw(2024);
    for (int n = 0; n < 1000; ++n) {
        const testing_support::DrawnSection s = draw.next();
        const std::string what = std::string(s.shape) + " #" + std::to_string(n);
        // typed into a spreadsheet with every digit a double shows, then copied
        QString table = QStringLiteral("起点距\t高程\r\n");
        for (std::size_t k = 0; k < s.x.size(); ++k)
            table += QString::number(double(s.x[k]) + 1e-9 * n, 'g', 17) + '\t' +
                     QString::number(double(s.y[k]), 'g', 17) + "\r\n";
        editor->editFor(nullptr, QString(), {});
        paste(table);
        ASSERT_EQ(rows(), int(s.x.size())) << what;
        const bool banks = s.kt > 0 && s.kc > 0;
        if (banks) {
            control<QLineEdit>(editor, "Xt")->setText(cell(s.kt - 1, 0));
            emit control<QLineEdit>(editor, "Xt")->textEdited(cell(s.kt - 1, 0));
            control<QLineEdit>(editor, "Xc")->setText(cell(s.kc - 1, 0));
            emit control<QLineEdit>(editor, "Xc")->textEdited(cell(s.kc - 1, 0));
        }
        const std::string saved = saveAs("drawn.txt");
        ASSERT_TRUE(ui.texts.isEmpty()) << what << ": " << ui.texts.join('\n').toStdString();
        // what the editor read from the pasted text, as the calculators read it back
        std::string expected = std::to_string(s.x.size()) + "\n";
        for (int k = 0; k < rows(); ++k)
            expected += cell(k, 0).toStdString() + " " + cell(k, 1).toStdString() + "\n";
        if (banks)
            expected += cell(s.kt - 1, 0).toStdString() + " " + cell(s.kc - 1, 0).toStdString();
        expectSameSection(section::readSection(expected, banks),
                          section::readSectionFile(saved, banks), banks, what);
        // and the grid holds what was pasted, as singles
        for (int k = 0; k < rows(); ++k) {
            const float x = float(double(s.x[std::size_t(k)]) + 1e-9 * n);
            ASSERT_EQ(cell(k, 0).toStdString(), section::singleText(x)) << what;
        }
    }
}

TEST_F(SectionEditor, KeysPasteUndoAndRedo) {
    QApplication::setActiveWindow(editor);
    paste(QStringLiteral("0\t104\n20\t102.5\n40\t102\n"));
    ASSERT_EQ(rows(), 3);
    paste(QStringLiteral("50，101.8\n55　99\n"));
    ASSERT_EQ(rows(), 5);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(), 3);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(), 0);
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rows(), 3);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(cell(4, 1), QStringLiteral("99"));
    // Delete removes the chosen rows, one step to undo
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(cell(1, 0), QStringLiteral("40"));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 0), QStringLiteral("20"));
}

// The points of the grid, "X Y" each, the name after them when there is one.
QStringList gridPoints(QAbstractItemModel* m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QString p = m->index(r, 0).data().toString() + ' ' + m->index(r, 1).data().toString();
        if (!m->index(r, 2).data().toString().isEmpty())
            p += ' ' + m->index(r, 2).data().toString();
        out << p;
    }
    return out;
}

// Ctrl+C copies the chosen rows as typed, or the whole grid under its headings: pasted into
// a new grid they give the same points.
TEST_F(SectionEditor, CtrlCCopiesTheChosenRowsOrTheWholeGrid) {
    QApplication::setActiveWindow(editor);
    paste(QStringLiteral("0\t104\t左堤\n20\t102.50\n40\t1e2\n"));
    ASSERT_EQ(rows(), 3);
    grid->clearSelection();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString all = QGuiApplication::clipboard()->text();
    QStringList headings;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        headings << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(all.startsWith(headings.join('\t') + '\n')) << all.toStdString();
    const QString second = cell(1, 0) + '\t' + cell(1, 1) + '\t'; // as the grid shows it
    EXPECT_TRUE(all.contains('\n' + second)) << all.toStdString();
    grid->selectRow(1);
    grid->selectionModel()->select(grid->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString two = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(two.startsWith(second)) << two.toStdString();
    EXPECT_EQ(two.count('\n'), 2);
    EXPECT_EQ(rows(), 3); // copying changes nothing
    // the whole grid pasted again: its heading row read as such, the points as they were
    const QStringList before = gridPoints(grid->model());
    grid->selectAll();
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(rows(), 0);
    paste(all);
    EXPECT_EQ(gridPoints(grid->model()), before);
}

TEST_F(SectionEditor, RowsInsertedDeletedAndMovedEachOneStepToUndo) {
    QApplication::setActiveWindow(editor);
    editor->editFor(nullptr, QString(), {});
    // a row inserted into the empty grid, typed cell by cell as a person types
    click("Insert");
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(cell(0, 3), QStringLiteral("缺少起点距；缺少高程"));
    // The first key opens the cell's editor with itself, the rest go into the editor (in
    // the test the window never gets the keyboard's focus to pass them on), Enter commits.
    const auto type = [&](int row, int column, const QString& text) {
        grid->setCurrentIndex(grid->model()->index(row, column));
        grid->setFocus();
        QTest::keyClick(grid, text.at(0).toLatin1());
        auto* field = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr) << "no cell editor opened";
        QTest::keyClicks(field, text.mid(1));
        EXPECT_EQ(field->text(), text);
        QTest::keyClick(field, Qt::Key_Return);
        // the view commits a cell and closes its editor once it gets round to it
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    type(0, 0, QStringLiteral("0"));
    type(0, 1, QStringLiteral("104"));
    EXPECT_EQ(gridPoints(grid->model()), QStringList{"0 104"});
    EXPECT_EQ(cell(0, 3), QString());
    // each inserted after the chosen row
    for (const char* p : {"20 102.5", "40 102"}) {
        click("Insert");
        const int r = grid->currentIndex().row();
        const QStringList xy = QString::fromUtf8(p).split(' ');
        grid->model()->setData(grid->model()->index(r, 0), xy[0]);
        grid->model()->setData(grid->model()->index(r, 1), xy[1]);
    }
    grid->selectRow(0);
    click("Insert");
    EXPECT_EQ(grid->currentIndex().row(), 1);
    grid->model()->setData(grid->model()->index(1, 0), QStringLiteral("10"));
    grid->model()->setData(grid->model()->index(1, 1), QStringLiteral("103"));
    grid->model()->setData(grid->model()->index(1, 2), QStringLiteral("左岸"));
    EXPECT_EQ(gridPoints(grid->model()),
              (QStringList{"0 104", "10 103 左岸", "20 102.5", "40 102"}));

    // two rows moved down, then one up; a selection with a gap is not moved
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 3)),
        QItemSelectionModel::ClearAndSelect);
    click("Down");
    EXPECT_EQ(gridPoints(grid->model()),
              (QStringList{"0 104", "40 102", "10 103 左岸", "20 102.5"}));
    grid->selectRow(1);
    click("Up");
    EXPECT_EQ(gridPoints(grid->model()),
              (QStringList{"40 102", "0 104", "10 103 左岸", "20 102.5"}));
    // the first row goes no higher
    click("Up");
    EXPECT_EQ(gridPoints(grid->model()).front(), QStringLiteral("40 102"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("起点距折回：小于第 1 点的"));
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 0), grid->model()->index(0, 3)),
        QItemSelectionModel::ClearAndSelect);
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(2, 0), grid->model()->index(2, 3)),
        QItemSelectionModel::Select);
    click("Down");
    EXPECT_EQ(control<QLabel>(editor, "Status")->text(), QStringLiteral("只能移动相连的几行"));
    click("Undo");
    click("Undo");
    EXPECT_EQ(gridPoints(grid->model()),
              (QStringList{"0 104", "10 103 左岸", "20 102.5", "40 102"}));

    // rows deleted together: one step
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 3)),
        QItemSelectionModel::ClearAndSelect);
    click("Delete");
    EXPECT_EQ(gridPoints(grid->model()), (QStringList{"0 104", "40 102"}));
    EXPECT_TRUE(control<QLabel>(editor, "Checks")
                    ->text()
                    .contains(QStringLiteral("断面只有 2 个点，少于 3 个")));
    click("Undo");
    EXPECT_EQ(rows(), 4);
    // undone back to the empty grid, then redone to the end, step by step
    int steps = 0;
    while (control<QPushButton>(editor, "Undo")->isEnabled()) {
        click("Undo");
        ++steps;
    }
    EXPECT_EQ(rows(), 0);
    // an insert and two cells, two inserts of two cells each, an insert of three cells
    // (the moves undone before the deletion are gone; the deletion is undone already)
    EXPECT_EQ(steps, 1 + 2 + 2 * 3 + 4);
    while (control<QPushButton>(editor, "Redo")->isEnabled())
        click("Redo");
    EXPECT_EQ(gridPoints(grid->model()), (QStringList{"0 104", "40 102"}));
}

TEST_F(SectionEditor, ChecksStandOnTheirRowsAsTheSectionIsEdited) {
    const QColor errorTint(255, 205, 205), warningTint(255, 240, 185);
    const auto tint = [&](int row) {
        return grid->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
    };
    auto* checks = control<QLabel>(editor, "Checks");
    paste(QStringLiteral("0 104\n20 102.5\n10 102\n20 102.5\n30 101\n"));
    ASSERT_EQ(rows(), 5);
    EXPECT_EQ(cell(0, 3), QString());
    EXPECT_FALSE(grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(cell(2, 3), QStringLiteral("起点距折回：小于第 2 点的"));
    EXPECT_EQ(tint(2), warningTint);
    EXPECT_EQ(cell(3, 3), QStringLiteral("与第 2 点重合"));
    EXPECT_EQ(grid->model()->index(3, 1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("与第 2 点重合"));
    EXPECT_EQ(tint(3), warningTint);
    EXPECT_EQ(checks->text(),
              QStringLiteral("5 个点：0 处错误，2 处提示（表中标色的行，指向可看说明）。"));
    // an error outweighs a warning on the same row
    grid->model()->setData(grid->model()->index(2, 1), QStringLiteral("1O2"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("高程 \"1O2\" 不是数；起点距折回：小于第 2 点的"));
    EXPECT_EQ(tint(2), errorTint);
    // mended, the marks go
    grid->model()->setData(grid->model()->index(2, 0), QStringLiteral("25"));
    grid->model()->setData(grid->model()->index(2, 1), QStringLiteral("102"));
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(cell(3, 3), QStringLiteral("起点距折回：小于第 3 点的；与第 2 点重合"));

    // bank points: one without the other is an error, one that is no point a warning
    auto* xt = control<QLineEdit>(editor, "Xt");
    auto* xc = control<QLineEdit>(editor, "Xc");
    xt->setText(QStringLiteral("21"));
    emit xt->textEdited(xt->text());
    EXPECT_EQ(xc->toolTip(), QStringLiteral("缺少 Xc：Xt 与 Xc 须同时给出"));
    EXPECT_EQ(xc->palette().color(QPalette::Base), errorTint);
    xc->setText(QStringLiteral("30"));
    emit xc->textEdited(xc->text());
    EXPECT_EQ(xt->toolTip(), QStringLiteral("Xt 不是断面上的点：须与某点的起点距完全相同"));
    EXPECT_EQ(xt->palette().color(QPalette::Base), warningTint);
    EXPECT_TRUE(xc->toolTip().isEmpty());
    EXPECT_TRUE(checks->text().contains(QStringLiteral("Xt 不是断面上的点")));
    xt->setText(QStringLiteral("20"));
    emit xt->textEdited(xt->text());
    EXPECT_TRUE(xt->toolTip().isEmpty());
    EXPECT_EQ(grid->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4 Xt"));

    // fewer than three points: a warning for the whole section, under the plot
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 0), grid->model()->index(2, 3)),
        QItemSelectionModel::ClearAndSelect);
    click("Delete");
    ASSERT_EQ(rows(), 2);
    EXPECT_TRUE(checks->text().contains(QStringLiteral("断面只有 2 个点，少于 3 个")));
    // warnings: saved once the person says so, and only then
    const std::string path = folder.path() + "/two.txt";
    ui.chosenFile = QString::fromStdString(path);
    ui.answer = Button::No;
    click("SaveAs");
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].text.contains(QStringLiteral("断面只有 2 个点，少于 3 个")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    ui.answer = Button::Yes;
    click("SaveAs");
    std::ifstream saved(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}),
              "2\r\n20,102.5\r\n30,101\r\n20,30\r\n");
    // no points at all: an error, nothing to save
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 3)),
        QItemSelectionModel::ClearAndSelect);
    click("Delete");
    ui.texts.clear();
    click("Save");
    ASSERT_EQ(ui.texts.size(), 1);
    EXPECT_TRUE(ui.texts[0].contains(QStringLiteral("断面没有点")));
}

TEST_F(SectionEditor, AClickOnThePlotChoosesThePoint) {
    editor->editFor(nullptr, sampleFile("floodplain-river.txt"), {});
    auto* plot = control<SectionEditPlot>(editor, "Picture1");
    ASSERT_TRUE(plot->picture().view());
    const float x[] = {0, 20, 40, 50, 55, 65, 75, 80, 95, 120};
    const float y[] = {104, 102.5f, 102, 101.8f, 99, 98, 99.2f, 101.9f, 102.2f, 104.5f};
    // the points stand inside the plotted area, the axes round it
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(plot->plotArea().contains(plot->pixelOf(x[k], y[k]))) << k;
    for (int k = 0; k < 10; ++k) {
        // a few pixels off the point still hits it
        const QPoint at = (plot->pixelOf(x[k], y[k]) + QPointF(3, -2)).toPoint();
        QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(grid->currentIndex().row(), k);
    }
    // far from any point: the choice stays
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(2, plot->height() - 2));
    EXPECT_EQ(grid->currentIndex().row(), 9);
    // the bank points picked on the plot: click the point, then 设为选中点
    auto* xt = control<QLineEdit>(editor, "Xt");
    auto* xc = control<QLineEdit>(editor, "Xc");
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->pixelOf(55, 99).toPoint());
    click("SetXt");
    EXPECT_EQ(xt->text(), QStringLiteral("55"));
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->pixelOf(95, 102.2).toPoint());
    click("SetXc");
    EXPECT_EQ(xc->text(), QStringLiteral("95"));
    EXPECT_EQ(grid->model()->headerData(4, Qt::Vertical).toString(), QStringLiteral("5 Xt"));
    EXPECT_EQ(grid->model()->headerData(8, Qt::Vertical).toString(), QStringLiteral("9 Xc"));
    EXPECT_TRUE(xt->toolTip().isEmpty());
    // and in the grid: a click on a row, then 设为选中点; each pick one step to undo
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(3, 1)).center());
    EXPECT_EQ(grid->currentIndex().row(), 3);
    click("SetXt");
    EXPECT_EQ(xt->text(), QStringLiteral("50"));
    click("Undo");
    EXPECT_EQ(xt->text(), QStringLiteral("55"));
    click("Redo");
    EXPECT_EQ(xt->text(), QStringLiteral("50"));
    // a right click on a point chooses it and offers it as either bank point
    auto* pickXc = editor->findChild<QAction*>(QStringLiteral("PickXc"));
    ASSERT_NE(pickXc, nullptr);
    EXPECT_TRUE(plot->actions().contains(pickXc));
    EXPECT_TRUE(grid->actions().contains(pickXc));
    EXPECT_EQ(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
    QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, plot->pixelOf(80, 101.9).toPoint());
    EXPECT_EQ(grid->currentIndex().row(), 7);
    pickXc->trigger();
    EXPECT_EQ(xc->text(), QStringLiteral("80"));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(8, 1)).center());
    EXPECT_EQ(grid->currentIndex().row(), 8);
    pickXc->trigger();
    EXPECT_EQ(xc->text(), QStringLiteral("95"));
    // the right bank picked left of the left one: a warning on Xt, saved only when asked
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(1, 0)).center());
    click("SetXc");
    EXPECT_EQ(xt->toolTip(), QStringLiteral("Xt 须在 Xc 之左（不成主槽）"));
}

TEST_F(SectionEditor, JunkIsMarkedAndNeverSaved) {
    const char* const junk[] = {"",
                                " ",
                                "abc",
                                "1,5",
                                "１０４",
                                "NaN",
                                "-inf",
                                "1e39",
                                "&H10",
                                "1D3",
                                "--1",
                                ".",
                                "1.2.3",
                                "0x1A",
                                "10 m",
                                "\t",
                                "１２.５",
                                "1e-999999",
                                "99999999999999999999999999999999999999999999999"};
    paste(QStringLiteral("0 104\n20 102.5\n40 102\n"));
    const std::string target = folder.path() + "/never.txt";
    for (const char* text : junk) {
        SCOPED_TRACE(text);
        grid->model()->setData(grid->model()->index(1, 1), QString::fromUtf8(text));
        const QString check = cell(1, 3);
        const bool reads =
            section::readValue(QString::fromUtf8(text).trimmed().toStdString()).value.has_value();
        if (reads) continue; // "1e-999999" reads as 0, as in a file
        EXPECT_FALSE(check.isEmpty());
        ui.texts.clear();
        ui.chosenFile = QString::fromStdString(target);
        click("SaveAs");
        ASSERT_EQ(ui.texts.size(), 1);
        EXPECT_TRUE(ui.texts[0].startsWith(QStringLiteral("断面有错，没有保存：")))
            << ui.texts[0].toStdString();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    }
    // junk pasted with no cell chosen: nothing is pasted, the rows are listed
    grid->selectionModel()->clear();
    for (const char* text : {"abc\ndef", "0\t1\t2\t3", "\x01\x02\x03", "1,5\t2,5", "起点距\n"}) {
        ui.texts.clear();
        paste(QString::fromUtf8(text));
        EXPECT_EQ(rows(), 3) << text;
        EXPECT_EQ(ui.texts.size(), 1) << text;
    }
    // one cell copied, a cell chosen: it goes into that cell, checked as typed, one step
    grid->setCurrentIndex(grid->model()->index(2, 1));
    ui.texts.clear();
    paste(QStringLiteral("1O2\r\n"));
    EXPECT_TRUE(ui.texts.isEmpty());
    EXPECT_EQ(cell(2, 1), QStringLiteral("1O2"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("高程 \"1O2\" 不是数"));
    paste(QStringLiteral("101.5"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("101.5"));
    EXPECT_EQ(control<QLabel>(editor, "Status")->text(),
              QStringLiteral("已粘贴到第 3 点的高程 Y（m）"));
    click("Undo");
    EXPECT_EQ(cell(2, 1), QStringLiteral("1O2"));
    // a whole point copied is a point, inserted after the chosen row
    paste(QStringLiteral("50\t101\n"));
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(cell(3, 0), QStringLiteral("50"));
    // junk typed into the bank fields
    auto* xt = control<QLineEdit>(editor, "Xt");
    auto* xc = control<QLineEdit>(editor, "Xc");
    for (const char* text : {"abc", "1e39", "55.5", "-0", "２０"}) {
        xt->setText(QString::fromUtf8(text));
        emit xt->textEdited(xt->text());
        EXPECT_FALSE(xt->toolTip().isEmpty() && xc->toolTip().isEmpty()) << text;
    }
}

// 编辑断面 in a calculator window opens the editor with the window's file, and a save puts
// the saved file into the window's path box.
TEST_F(SectionEditor, EditSectionInBothCalculators) {
    for (const char* window : {names::naturalSection, names::floodplainSection}) {
        SCOPED_TRACE(window);
        QWidget* w = windows.show(window);
        auto* pathBox = control<QPlainTextEdit>(w, "Text1");
        pathBox->setPlainText(sampleFile("floodplain-river.txt"));
        control<QPushButton>(w, "EditSection")->click();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(rows(), 10);
        EXPECT_EQ(control<QLineEdit>(editor, "Xc")->text(), QStringLiteral("80"));
        const std::string saved = saveAs(std::string(window) + ".txt");
        EXPECT_EQ(pathBox->toPlainText().toStdString(), saved);
        w->hide();
    }
}

struct SectionDrop : SectionEditor {
    // Drags `urls` onto `target` and drops them there; whether the drag was taken.
    bool drop(QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(SectionDrop, AFileDroppedAnywhereOnTheWindowIsChosen) {
    const std::string file = folder.file("dropped.txt", "3\r\n0,10\r\n5,8.5\r\n10,10\r\n");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
    for (const char* window : {names::naturalSection, names::floodplainSection}) {
        SCOPED_TRACE(window);
        QWidget* w = windows.show(window);
        auto* pathBox = control<QPlainTextEdit>(w, "Text1");
        auto* field = control<QLineEdit>(w, "Text8");
        const QString before = field->text();
        for (QWidget* target :
             {static_cast<QWidget*>(w), static_cast<QWidget*>(field), pathBox->viewport(),
              control<QWidget>(w, "Picture1"), control<QWidget>(w, "Label4")}) {
            pathBox->clear();
            EXPECT_TRUE(drop(target, {url})) << target->objectName().toStdString();
            EXPECT_EQ(pathBox->toPlainText().toStdString(), file);
        }
        EXPECT_EQ(field->text(), before); // a field takes no file name as text
        w->hide();
    }
}

TEST_F(SectionDrop, AFileDroppedOntoTheEditorIsImported) {
    const QUrl table = QUrl::fromLocalFile(QString::fromStdString(
        folder.file("survey.csv", "\xEF\xBB\xBF点号,起点距,高程\r\nZ1,0,104\r\nZ2,20,102.5\r\n"
                                  "Z3,40,102\r\n")));
    const QUrl file = QUrl::fromLocalFile(
        QString::fromStdString(folder.file("section.txt", "3\r\n0,10\r\n5,8.5\r\n10,10\r\n")));
    EXPECT_TRUE(drop(grid->viewport(), {table}));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell(0, 2), QStringLiteral("Z1"));
    EXPECT_TRUE(
        control<QLabel>(editor, "FileName")->text().startsWith(QStringLiteral("新断面，读自 ")));
    // edits not saved are given up only when the person says so
    grid->model()->setData(grid->model()->index(0, 1), QStringLiteral("104.5"));
    ui.answer = Button::No;
    EXPECT_TRUE(drop(control<QWidget>(editor, "Picture1"), {file}));
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(cell(0, 1), QStringLiteral("104.5"));
    ui.answer = Button::Yes;
    EXPECT_TRUE(drop(control<QLineEdit>(editor, "Xt"), {file}));
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(cell(1, 1), QStringLiteral("8.5"));
    EXPECT_EQ(control<QLineEdit>(editor, "Xt")->text(), QString()); // no file name typed
    EXPECT_EQ(control<QLabel>(editor, "FileName")->text().toStdString(),
              folder.path() + "/section.txt");
    EXPECT_EQ(ui.questions.size(), 2u);
}

TEST_F(SectionDrop, WhatIsNoSingleFileIsNotTaken) {
    QWidget* w = windows.show(names::naturalSection);
    auto* pathBox = control<QPlainTextEdit>(w, "Text1");
    pathBox->setPlainText(QStringLiteral("kept.txt"));
    const QUrl a = QUrl::fromLocalFile(QString::fromStdString(folder.file("a.txt", "1 0 0")));
    const QUrl b = QUrl::fromLocalFile(QString::fromStdString(folder.file("b.txt", "1 0 0")));
    EXPECT_FALSE(drop(w, {a, b}));
    EXPECT_FALSE(drop(w, {QUrl::fromLocalFile(QString::fromStdString(folder.path()))}));
    EXPECT_FALSE(drop(w, {QUrl(QStringLiteral("https://example.org/section.txt"))}));
    EXPECT_FALSE(drop(w, {}));
    EXPECT_EQ(pathBox->toPlainText(), QStringLiteral("kept.txt"));
    // a name that cannot stand for its bytes (GBK bytes, as Qt reads them) is refused
    const QString gbk = QFile::decodeName(QByteArray("/tmp/\xb6\xcf\xc3\xe6.txt"));
    EXPECT_TRUE(drop(w, {QUrl::fromLocalFile(gbk)}));
    EXPECT_EQ(pathBox->toPlainText(), QStringLiteral("kept.txt"));
    ASSERT_EQ(ui.texts.size(), 1);
    EXPECT_TRUE(ui.texts[0].startsWith(QStringLiteral("文件名含有无法识别的字符，无法打开：")))
        << ui.texts[0].toStdString();
}

} // namespace
} // namespace qelvan
