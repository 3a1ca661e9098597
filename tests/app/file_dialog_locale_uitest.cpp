// SPDX-License-Identifier: GPL-3.0-or-later
// File dialogs speak the program's default locale, Chinese: the column names, the dates, the
// sizes and the type of a folder, as the program's own dialogs (DesktopInteraction) show them.
#include "../temp_folder.h"
#include "app/translations.h"
#include "common/interaction.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

struct Shown {
    QStringList headers;
    std::map<QString, QStringList> rows; // name: size, type, date
};

// What the open dialog's detail view shows of the folder, read while it waits for a person.
Shown readDialog(QFileDialog* dialog) {
    Shown shown;
    dialog->setViewMode(QFileDialog::Detail);
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return shown;
    QAbstractItemModel* model = view->model();
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 2; }, 5000))
        return shown;
    QTest::qWait(300); // the sizes and dates come in after the names
    for (int c = 0; c < 4; ++c)
        shown.headers << model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
        QStringList cells;
        for (int c = 1; c < 4; ++c)
            cells << model->index(r, c, view->rootIndex()).data().toString();
        shown.rows[model->index(r, 0, view->rootIndex()).data().toString()] = cells;
    }
    return shown;
}

TEST(ChineseFileDialogs, ShowColumnsDatesSizesAndFoldersInChinese) {
    ASSERT_TRUE(installChineseTranslations(*qApp)) << "qt6-translations-l10n is not installed";
    installChineseFileDialogs(*static_cast<QApplication*>(qApp));
    testing_support::TempFolder folder;
    folder.file("断面.txt", std::string(3000, 'x'));
    ASSERT_TRUE(QDir(QString::fromStdString(folder.path())).mkdir(QStringLiteral("子文件夹")));
    const QDateTime modified =
        QFileInfo(QString::fromStdString(folder.path() + "/断面.txt")).lastModified();

    Shown shown;
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = readDialog(dialog);
        dialog->reject();
    });
    DesktopInteraction desktop;
    EXPECT_EQ(desktop.openFileName(nullptr, QStringLiteral("文本文件(.txt)|*.txt"),
                                   QString::fromStdString(folder.path())),
              std::nullopt);

    EXPECT_EQ(shown.headers.join('|').toStdString(), "名称|大小|类型|修改日期");
    ASSERT_EQ(shown.rows.count(QStringLiteral("断面.txt")), 1u);
    const QStringList file = shown.rows[QStringLiteral("断面.txt")];
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    EXPECT_EQ(file[0].toStdString(), chinese.formattedDataSize(3000).toStdString());
    EXPECT_EQ(file[2].toStdString(),
              chinese.toString(modified, QLocale::ShortFormat).toStdString());
    EXPECT_TRUE(file[2].contains(QString::number(modified.date().year()))) << file[2].toStdString();
    EXPECT_FALSE(file[1].isEmpty());
    ASSERT_EQ(shown.rows.count(QStringLiteral("子文件夹")), 1u);
    EXPECT_EQ(shown.rows[QStringLiteral("子文件夹")][1].toStdString(), "文件夹");
}

} // namespace
} // namespace qelvan
