#pragma once
class QCoreApplication;
namespace qelvan {
// Loads Qt's own Simplified-Chinese texts (file dialogs, context menus, message-box
// buttons), so that nothing around the calculators speaks English. Returns false when the
// translations are not installed; the program then runs with Qt's English texts.
bool installChineseTranslations(QCoreApplication& app);
} // namespace qelvan
