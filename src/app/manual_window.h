// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmHelp: the program's manual (help.html) in a window of the program: a read-only page with
// its links, contents list and pictures working, made once and shown at once, with no
// browser needed. 在浏览器中打开 hands the manual to the desktop's own program for HTML.
#include "common/window.h"

class QPushButton;
class QTextBrowser;

namespace qelvan {

class ManualWindow : public Window {
    Q_OBJECT
  public:
    explicit ManualWindow(Windows& windows);

    // The manual: beside the program (in the build) or in share/qelvan (installed); empty
    // when there is none.
    static QString manualPath();

    // Shows the window, raised, at the manual's anchor `anchor` (an id or a name in
    // help.html); at the top of the manual when it is empty or the manual has no such anchor.
    void showAt(const QString& anchor);
    // Whether the manual has an anchor of that name.
    bool hasAnchor(const QString& anchor) const;
    // The anchor last shown by showAt, or empty for the top of the manual.
    const QString& shownAnchor() const { return shown_; }

  private:
    void openInBrowser();

    QTextBrowser* page_;
    QPushButton* back_;
    QStringList anchors_;
    QString shown_;
};

// The anchor of the manual that F1 opens for `window`: its object name when the manual has an
// anchor of that name, else the chapter its catalogue row names (a reference-table viewer:
// the chapter of the tables), else none (the top of the manual).
QString manualAnchorFor(const ManualWindow& manual, const QWidget& window);

} // namespace qelvan
