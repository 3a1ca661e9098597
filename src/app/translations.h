// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;
class QCoreApplication;
namespace qelvan {
// Makes Simplified Chinese (China) the program's default locale (QLocale::setDefault) and
// loads Qt's own Simplified-Chinese texts (file dialogs, context menus, message-box
// buttons, the command line's help), so that nothing around the calculators speaks English.
// Returns false when the translations are not installed; the program then runs with Qt's
// English texts.
bool installChineseTranslations(QCoreApplication& app);

// Qt's own file dialogs show their file lists in the default locale: dates as 2026/12/13
// 05:20, sizes and types in Chinese, the columns 名称, 大小, 类型, 修改日期 (Qt would take
// the dates and sizes from the system's locale, and leaves 文件夹 in English). A desktop's
// own dialogs (a platform theme's) speak the desktop's language and are left as they are.
void installChineseFileDialogs(QApplication& app);
} // namespace qelvan
