// Every result field of every calculator window can be copied as a person copies: a click
// into it, Ctrl+A and Ctrl+C, or the selection made with the mouse.
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "app/fonts.h"
#include "common/bindings.h"
#include "common/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Brings the tab pages that hold the field to the front.
void reveal(QWidget* field) {
    for (QWidget* page = field; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    }
}

// Clicks into the field, selects everything in it with the keyboard and copies it; returns
// what the clipboard holds then.
QString copiedFrom(QWidget* field) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = field;
    if (auto* box = qobject_cast<QPlainTextEdit*>(field)) target = box->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

TEST(ResultFields, EveryResultFieldOfEveryCalculatorCanBeSelectedAndCopied) {
    installFontFallbacks();
    test_support::QuietInteraction ui;
    Windows windows(ui);
    addAllWindows(windows);
    int checked = 0, boxes = 0;
    for (const CatalogueRow& row : catalogueRows()) {
        if (row.kind == WindowKind::Other) continue;
        SCOPED_TRACE(row.name);
        QWidget* window = windows.show(row.name);
        QApplication::processEvents();
        const auto bindings = window->findChildren<Bindings*>();
        ASSERT_FALSE(bindings.isEmpty());
        for (const Bindings* b : bindings) {
            for (const Bindings::Bound* bound : b->bound()) {
                for (const Result& result : bound->method->results) {
                    const Field* field = fieldOf(bound->binding, result.name());
                    ASSERT_NE(field, nullptr) << result.name();
                    for (QWidget* w : field->widgets) {
                        SCOPED_TRACE(w->objectName().toStdString());
                        reveal(w);
                        EXPECT_TRUE(w->isVisible());
                        EXPECT_TRUE(w->isEnabled());
                        EXPECT_TRUE(w->focusPolicy() & Qt::ClickFocus);
                        if (auto* line = qobject_cast<QLineEdit*>(w)) {
                            const QString text = QStringLiteral("12.345 米");
                            line->setText(text);
                            EXPECT_EQ(copiedFrom(line), text);
                            ++checked;
                        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
                            EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
                            const QString text = QStringLiteral("壅水高度Z=0.650\n壅水长度L=2167");
                            box->setPlainText(text);
                            EXPECT_EQ(copiedFrom(box), text);
                            ++checked;
                            ++boxes;
                        } else {
                            ADD_FAILURE() << "a result in a widget that is no text field";
                        }
                    }
                }
            }
        }
        window->hide();
    }
    // Every calculator has its results: the read-only boxes (backwater, weir, trapezoid,
    // natural section, run-up detail) among them.
    EXPECT_GE(checked, 30);
    EXPECT_GE(boxes, 5);
}

} // namespace
} // namespace qelvan
