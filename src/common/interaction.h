#pragma once
// The seam between the windows and the person using them: file dialogs, message boxes and
// requests to the desktop shell. Normal use answers with the real Qt dialogs; script mode
// answers from the script and prints what was asked.
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace qelvan {

enum class MessageIcon { None, Information, Question, Warning, Critical };

// The buttons a question may offer.
enum class Button { Yes, No, Save, DontSave, Cancel, Restore, Discard, UseFile, UseCopy };

// Its caption as the box shows it ("是", "否"), and the button of a caption.
QString caption(Button button);
std::optional<Button> buttonCaptioned(const QString& caption);

// A message box that asks: its buttons in order, and the one Enter presses (and the answer
// when the box is closed without one).
struct Question {
    QString title;
    QString text; // line breaks are CR LF or LF
    std::vector<Button> buttons;
    Button defaultButton;
};

class Interaction {
  public:
    virtual ~Interaction() = default;

    // `filter` is written in the form "文本文档(*.txt)|*.txt|所有文件(*.*)|*.*".
    // An empty result means the dialog was cancelled.
    virtual std::optional<QString> saveFileName(QWidget* owner, const QString& filter,
                                                const QString& initial) = 0;
    virtual std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                                const QString& initial) = 0;

    // A message box with a single OK button; line breaks in `text` are CR LF or LF.
    // `detail`, when given, says below the text what failed (the box's informative text).
    virtual void message(QWidget* owner, const QString& title, const QString& text,
                         MessageIcon icon, const QString& detail = QString()) = 0;

    // Asks the question; returns the button chosen.
    virtual Button ask(QWidget* owner, const Question& question) = 0;

    // Asks the desktop to open a document; false when the desktop has no program for it.
    virtual bool shellOpen(const QString& path) = 0;
    // Starts another program; false when it could not be started.
    virtual bool startProgram(const QString& path) = 0;

    // Whether a computation that may take long runs beside the window, which stays
    // responsive and offers to cancel it. Script mode and the window tests compute in turn,
    // so that what they print follows the lines exactly.
    virtual bool computesAside() const { return false; }
};

// The real dialogs and the real desktop.
class DesktopInteraction : public Interaction {
  public:
    // `firstFolder`: where an open dialog starts before any file was opened (the sample
    // sections); later it starts where the last file was opened, also in a later run.
    explicit DesktopInteraction(QString firstFolder = QString())
        : firstFolder_(std::move(firstFolder)) {}

    std::optional<QString> saveFileName(QWidget* owner, const QString& filter,
                                        const QString& initial) override;
    std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                        const QString& initial) override;
    void message(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                 const QString& detail = QString()) override;
    Button ask(QWidget* owner, const Question& question) override;
    bool shellOpen(const QString& path) override;
    bool startProgram(const QString& path) override;
    bool computesAside() const override { return true; }

  private:
    QString firstFolder_;
};

// "desc(*.txt)|*.txt|desc2|*.*" as Qt's ";;"-separated filter list.
QString qtFilter(const QString& filter);

// A name typed into a save dialog with the ending of the file type chosen (one of
// qtFilter's entries, "文本文档(*.txt)") when it has none of its own: "trap_report" becomes
// "trap_report.txt". A type of any ending (*.*) and an existing folder add nothing.
QString withTypeEnding(const QString& name, const QString& chosenType);

} // namespace qelvan
