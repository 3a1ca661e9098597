// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qelvan {

namespace {

// Simplified Chinese as spoken in China: the locale made the default and used to load Qt's own
// translations.
const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);

// The file list of a Qt file dialog as the default locale writes it.
class ChineseFileList : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // Only display text from a file system model is rewritten; other roles, invalid indexes
        // and other source models pass through unchanged.
        if (!files || role != Qt::DisplayRole || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // A default-constructed QLocale is whatever default locale is set at the time of the call.
        const QLocale locale;
        switch (index.column()) {
        case 1:
            // Folders get no size, and files get the locale's data-size format; column 2 renames
            // only folders, leaving file types to the source; column 3 dates use the short format.
            return files->isDir(file) ? QString() : locale.formattedDataSize(files->size(file));
        case 2:
            if (files->isDir(file)) return QStringLiteral("文件夹");
            break;
        case 3:
            return locale.toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Qt's translation calls the size column 体积 (volume).
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 1)
            return QStringLiteral("大小");
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// Gives every Qt file dialog the Chinese file list before it is first shown.
class FileDialogWatch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QFileDialog*>(watched);
            // Only a dialog with no proxy yet and a file system model inside gets one, so showing
            // it again adds no second proxy.
            if (dialog && !dialog->proxyModel() &&
                dialog->findChild<QFileSystemModel*>() != nullptr)
                dialog->setProxyModel(new ChineseFileList(dialog));
        }
        // Returning false lets every event go on to its receiver.
        return false;
    }
};

} // namespace

bool installChineseTranslations(QCoreApplication& app) {
    QLocale::setDefault(chinese);
    // The translator is parented to the application so it lives as long as it does; a failed load
    // deletes it and reports false.
    auto* translator = new QTranslator(&app);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void installChineseFileDialogs(QApplication& app) {
    // The filter object is parented to the application and watches events sent to every object of
    // it.
    app.installEventFilter(new FileDialogWatch(&app));
}

} // namespace qelvan
