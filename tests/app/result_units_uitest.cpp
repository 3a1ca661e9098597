// Units beside the results of the backwater, weir and run-up windows: the legends of the
// multi-line result boxes and the units beside the run-up's result fields, with their
// declared texts, inside their labels and over no other control.
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "app/fonts.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Each test gets its own QuietInteraction and a Windows set built on it. SetUp runs
// installFontFallbacks before addAllWindows, so every window shown here is created after the
// fallbacks are in place.
struct ResultUnits : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};

    void SetUp() override {
        installFontFallbacks();
        addAllWindows(windows);
    }

    // Finds a named descendant of type T. A missing one is recorded as a non-fatal failure naming
    // it and comes back null, which is why callers check with ASSERT_TRUE before using it.
    template <class T> static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(c) << name;
        return c;
    }

    // The label shows all of its text and stands over none of the controls beside it.
    static void expectClear(const QLabel* label) {
        // Names the label in any failure below, including those from the loop over its siblings.
        SCOPED_TRACE(label->objectName().toStdString());
        // The text's advance in the label's own font must fit the content width, and one line's
        // height must fit the content height, so nothing is clipped.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width());
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
        // Every visible widget sharing the label's parent is checked. All geometries are in that
        // parent's coordinates, so intersects compares like with like; hidden widgets are skipped
        // because they cover nothing.
        for (const QObject* o : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == label || other->isHidden()) continue;
            EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                << other->objectName().toStdString();
        }
    }
};

TEST_F(ResultUnits, TheBackwaterBoxesHaveTheirUnitsBesideThem) {
    QWidget* w = windows.show(names::backwater);
    const auto* code = child<QLabel>(w, "Unit_Text1");
    const auto* head = child<QLabel>(w, "Unit_Text4");
    ASSERT_TRUE(code && head);
    EXPECT_EQ(code->text(), QStringLiteral("单位：Z、L（m）"));
    EXPECT_EQ(head->text(), QStringLiteral("单位：壅水高度、壅水长度（m）"));
    // Each legend is paired with its own box: Unit_Text1 with Text1, Unit_Text4 with Text4.
    for (const auto& [legend, box] : {std::pair{code, child<QPlainTextEdit>(w, "Text1")},
                                      {head, child<QPlainTextEdit>(w, "Text4")}}) {
        expectClear(legend);
        // On the line just above the box, within its width.
        EXPECT_EQ(legend->parentWidget(), box->parentWidget());
        // QRect::bottom is the last row inside the rectangle. With the next check, the legend's
        // last row lies at most 4 rows above the box's top row: a box top of 120 accepts a legend
        // bottom from 116 to 120.
        EXPECT_LE(legend->geometry().bottom(), box->geometry().top());
        EXPECT_GE(legend->geometry().bottom(), box->geometry().top() - 4);
        // The legend may end level with the box's right edge but not beyond it.
        EXPECT_LE(legend->geometry().right(), box->geometry().right());
    }
}

TEST_F(ResultUnits, TheWeirLegendFollowsTheFormulaOfTheLinesInTheBox) {
    QWidget* w = windows.show(names::weir);
    auto* legend = child<QLabel>(w, "Unit_Text2");
    auto* combo = child<QComboBox>(w, "Combo1");
    auto* box = child<QPlainTextEdit>(w, "Text2");
    ASSERT_TRUE(legend && combo && box);
    // One legend per combo entry, in combo order. Entries 0 to 2 share a legend; entry 3 is the
    // culvert's.
    const char* const legends[] = {
        "单位：b、Ho（m），Q（m³/s）",       "单位：b、Ho（m），Q（m³/s）",
        "单位：b、Ho（m），Q（m³/s）",       "单位：ω（m²），Ho、L、ho（m），Q（m³/s）",
        "单位：b、e、Ho、H（m），Q（m³/s）",
    };
    // Equal counts keep `legends[k]` in range for every index the loops choose.
    ASSERT_EQ(combo->count(), int(std::size(legends)));
    EXPECT_EQ(legend->text(), QString::fromUtf8(legends[0]));
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
    // lambda emits it to reproduce what a person's pick triggers.
    const auto choose = [combo](int k) {
        combo->setCurrentIndex(k);
        emit combo->activated(k);
    };
    for (int k = 0; k < combo->count(); ++k) {
        SCOPED_TRACE(k);
        choose(k);
        EXPECT_EQ(legend->text(), QString::fromUtf8(legends[k])); // the box is empty
        expectClear(legend);
    }

    // The culvert's lines in the box keep their legend while another formula is chosen.
    choose(3);
    // `culvert[k]` is typed into `fields[k]`, six values in all.
    const char* culvert[] = {"0.8", "4", "3", "0.01", "50", "1.1"};
    const char* fields[] = {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7"};
    for (int k = 0; k < 6; ++k)
        child<QLineEdit>(w, fields[k])->setText(QString::fromUtf8(culvert[k]));
    child<QPushButton>(w, "Command1")->click();
    // Confirms the box now holds culvert lines, so the checks after it test a legend tied to the
    // box's content rather than to the combo.
    ASSERT_TRUE(box->toPlainText().startsWith(QStringLiteral("φo=0.8")));
    choose(0);
    EXPECT_EQ(legend->text(), QString::fromUtf8(legends[3]));
    // A computation of the general formula brings its own.
    const char* general[] = {"0.385", "1", "10", "2"};
    for (int k = 0; k < 4; ++k)
        child<QLineEdit>(w, fields[k])->setText(QString::fromUtf8(general[k]));
    child<QPushButton>(w, "Command1")->click();
    ASSERT_TRUE(box->toPlainText().endsWith(QStringLiteral("Q=48.2")));
    // After a new computation, the legend again matches the lines in the box, now those of entry
    // 0.
    EXPECT_EQ(legend->text(), QString::fromUtf8(legends[0]));
}

TEST_F(ResultUnits, TheRunupResultsHaveTheirUnitsRightOfTheirFields) {
    QWidget* w = windows.show(names::waveRunup);
    for (const auto& [field, unit] :
         {std::pair{"Text1", "Unit_Text1"}, {"Text2", "Unit_Text2"}, {"Text3", "Unit_Text3"}}) {
        const auto* edit = child<QLineEdit>(w, field);
        const auto* label = child<QLabel>(w, unit);
        ASSERT_TRUE(edit && label);
        EXPECT_EQ(label->text(), QStringLiteral("m")) << unit;
        expectClear(label);
        // The unit starts right of the field with a gap of at most 8: a field whose right edge is
        // 200 accepts a label left edge from 201 to 208.
        EXPECT_GT(label->geometry().left(), edit->geometry().right());
        EXPECT_LE(label->geometry().left(), edit->geometry().right() + 8);
        EXPECT_EQ(label->geometry().top(), edit->geometry().top());
        // right() is width−1 for a rectangle reaching the window's last column, so the label stays
        // wholly inside the window.
        EXPECT_LE(label->geometry().right(), w->width() - 1);
    }
}

} // namespace
} // namespace qelvan
