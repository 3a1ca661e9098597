/*
 * Installs the Chinese translations into the running application, then checks that Qt's standard
 * dialog buttons and a line edit's standard context menu show Chinese text.
 */
#include "app/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

TEST(ChineseTranslations, DialogButtonsAndContextMenusSpeakChinese) {
    ASSERT_TRUE(installChineseTranslations(*qApp)) << "qt6-translations-l10n is not installed";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), "确定");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "取消");

    QLineEdit field;
    field.setText("x");
    // createStandardContextMenu hands a new menu to the caller, so the unique_ptr deletes it when
    // the test ends.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        items << a->text().section('\t', 0, 0);
    EXPECT_TRUE(items.contains("复制(&C)")) << items.join(" | ").toStdString();
    EXPECT_TRUE(items.contains("全选")) << items.join(" | ").toStdString();
}

} // namespace
} // namespace qelvan
