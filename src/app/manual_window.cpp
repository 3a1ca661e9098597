// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/manual_window.h"

#include "app/catalogue.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "tables/reference_page_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace qelvan {

namespace {

// Every anchor of the page: the ids of its elements and the names of its <a name> marks.
QStringList anchorsOf(const QTextDocument& document) {
    QStringList all;
    // Anchors are gathered from each block's own format and from every fragment inside it, since
    // both can carry names.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        all << block.charFormat().anchorNames();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            all << it.fragment().charFormat().anchorNames();
    }
    all.removeDuplicates();
    return all;
}

} // namespace

ManualWindow::ManualWindow(Windows& windows)
    : Window(windows, Closing::ClosesSelf), page_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Qelvan 使用手册"));
    page_->setObjectName(QStringLiteral("Text1"));
    // Links inside the manual move within it; links to the web go to the desktop's browser.
    page_->setOpenExternalLinks(true);

    // Makes a button with an object name, with autoDefault off.
    const auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* contents = button("cmdContents", "目录");
    back_ = button("cmdBack", "后退");
    QPushButton* browser = button("cmdBrowser", "在浏览器中打开");
    QPushButton* close = button("cmdClose", "关闭");
    // Back starts disabled and then follows backwardAvailable, so it is enabled only while the
    // page has history.
    back_->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showAt(QStringLiteral("contents")); });
    connect(back_, &QPushButton::clicked, page_, &QTextBrowser::backward);
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser, &QPushButton::clicked, this, &ManualWindow::openInBrowser);
    connect(close, &QPushButton::clicked, this, &ManualWindow::close);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 8, 8);
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(browser);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window keeps the size the person gives it: no minimum from the layout.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(page_);
    layout->addLayout(buttons);
    // A comfortable page, smaller on a small screen so that it fits whole (the window's
    // frame included) and keeps its layout.
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    // On the 800×600 fallback this gives min(760, 760) by min(600, 540): 760×540.
    resize(std::min(760, room.width() - 40), std::min(600, room.height() - 60));

    const QString path = manualPath();
    if (!path.isEmpty()) {
        page_->setSource(QUrl::fromLocalFile(path));
        // Anchors are read once, from the page first loaded, and hasAnchor tests against this
        // list.
        anchors_ = anchorsOf(*page_->document());
    }
    // With no manual there is nothing to hand to the desktop.
    browser->setEnabled(!path.isEmpty());
}

QString ManualWindow::manualPath() {
    const QDir program(QCoreApplication::applicationDirPath());
    // Beside the program first, then ../share/qelvan; the first that exists wins. cleanPath turns
    // "bin/../share" into "share".
    for (const QString& candidate :
         {program.filePath(QStringLiteral("help.html")),
          program.filePath(QStringLiteral("../share/qelvan/help.html"))}) {
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
    }
    return {};
}

bool ManualWindow::hasAnchor(const QString& anchor) const {
    // An empty anchor never counts.
    return !anchor.isEmpty() && anchors_.contains(anchor);
}

void ManualWindow::showAt(const QString& anchor) {
    // An unknown anchor is recorded as empty, which means the top of the manual.
    shown_ = hasAnchor(anchor) ? anchor : QString();
    windows().show(objectName());
    activateWindow();
    // Returning to the top first means that a show with no anchor starts at the top, and an anchor
    // scroll starts from a known place.
    page_->moveCursor(QTextCursor::Start); // nothing left selected from an earlier visit
    page_->verticalScrollBar()->setValue(0);
    if (!shown_.isEmpty()) page_->scrollToAnchor(shown_);
    page_->setFocus();
}

void ManualWindow::openInBrowser() {
    const QString path = manualPath();
    // A successful shellOpen needs nothing more; otherwise the person is told why nothing opened.
    if (path.isEmpty() || ui().shellOpen(path)) return;
    ui().message(this, QStringLiteral("Qelvan 使用手册"),
                 QStringLiteral("桌面没有可以打开 HTML 文件的程序。\n使用手册仍在本窗口中。"),
                 MessageIcon::Information, path);
}

QString manualAnchorFor(const ManualWindow& manual, const QWidget& window) {
    const QString name = window.objectName();
    // Tried in order: the window's own object name, then the anchor of the catalogue row with that
    // name, then "tables" for a reference page, else empty.
    if (manual.hasAnchor(name)) return name;
    for (const CatalogueRow& row : catalogueRows())
        if (name == QString::fromUtf8(row.name) && manual.hasAnchor(QString::fromUtf8(row.anchor)))
            return QString::fromUtf8(row.anchor);
    if (qobject_cast<const ReferencePageWindow*>(&window)) return QStringLiteral("tables");
    return {};
}

} // namespace qelvan
