#include "app/manual_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qelvan {

ManualWindow::ManualWindow(Windows& windows)
    : Window(windows, Closing::ClosesSelf), page_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Qelvan 使用手册"));
    page_->setObjectName(QStringLiteral("Text1"));
    page_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(720, 560);
    const QString path = manualPath();
    if (!path.isEmpty()) page_->setSource(QUrl::fromLocalFile(path));
}

QString ManualWindow::manualPath() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {program.filePath(QStringLiteral("help.html")),
          program.filePath(QStringLiteral("../share/qelvan/help.html"))}) {
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
    }
    return {};
}

} // namespace qelvan
