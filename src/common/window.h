// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the program shares: one instance created on first show, centred
// on load, the common error box, 返回 and 退出, what closing it does, and the keys every
// window answers: F1 (the manual at this window's chapter), Ctrl+Q (ends the program as
// closing the main menu does, asking first what the project keeper asks), and in a window
// that closes only itself (the manual, a viewer, the About box) Esc and Ctrl+W, which close
// it.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QPlainTextEdit;

namespace qelvan {

class Interaction;
class Windows;

class Window : public QWidget {
    Q_OBJECT
  public:
    enum class Closing {
        EndsProgram, // calculators, the menu and the scour chooser
        ClosesSelf,  // the About box, table viewers and the allowable-velocity sheet
    };
    enum class Placement { Centred, AsLaidOut };
    // The window's background: as its layout leaves it, or one of the program's two grounds.
    enum class Ground { AsLaidOut, LightGreen, Grey };
    static const QColor lightGreen; // RGB 192, 255, 192
    static const QColor grey;       // RGB 240, 240, 240

    Window(Windows& windows, Closing closing, Placement placement = Placement::Centred,
           Ground ground = Ground::AsLaidOut);

    Interaction& ui();

    // The common error box: title "错误", four lines, question icon, OK.
    // `detail` says what failed, below the four lines.
    void showCommonError(const QString& detail = QString());

    // Stands this window beside `caller` (a window on the screen): to its right when it fits
    // on that screen's available area, else to its left, else where it covers as little of
    // the caller as it can; always wholly inside that area. At once when the window has been
    // shown before, else when it is first shown.
    void placeBeside(QWidget* caller);
    // The window it was last placed beside, while that one exists.
    QWidget* besideOf() const { return beside_; }

    // Every window of the program.
    Windows& windows() { return windows_; }

  protected:

    // After setupUi: fixes the client size to the layout's and gives control-array members
    // their names ("Label3__3" in the form becomes "Label3(3)").
    void finishLayout();
    // A multi-line result box: read-only, with the narrow margins of the layouts, so that
    // its lines fit the box's size as laid out.
    static void prepareResultBox(QPlainTextEdit* box);
    // 返回: hides this window and shows `to` (a name of common/core/window_names.h).
    void backTo(const char* to);
    // The buttons that do so, and 退出: `then` runs after 返回 has switched windows.
    void backOn(QAbstractButton* button, const char* to, std::function<void()> then = {});
    void quitOn(QAbstractButton* button);
    // Empties text boxes and result boxes (as some windows' 返回 does).
    static void clearFields(std::initializer_list<QWidget*> fields);
    // 退出: ends the program.
    void quit();

    void showEvent(QShowEvent* e) override;
    // Centres the window (or keeps its laid-out position) inside the screen's available area.
    void placeOnScreen();
    void fitIntoScreen(const QRect& available);
    // Moves the window beside the window given to placeBeside.
    void moveBeside();
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override; // remembers where the window stood
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Windows& windows_;
    Closing closing_;
    Placement placement_;
    Ground ground_;
    bool loaded_ = false;
    QPointer<QWidget> beside_;
};

// Where the frame of a window of size `frame` (title bar and borders included) stands
// beside the frame `caller`, within `available`: its top-left corner (see placeBeside).
QPoint besidePosition(const QRect& caller, const QSize& frame, const QRect& available);

} // namespace qelvan
