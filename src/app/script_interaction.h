#pragma once
// Script mode's stand-in for the person: dialogs and shell requests print a line and take
// the answer the script prepared.
#include "common/interaction.h"

#include <cstdio>
#include <string>

namespace qelvan {

class ScriptInteraction : public Interaction {
  public:
    explicit ScriptInteraction(std::FILE* out) : out_(out) {}

    // The answer of the next file dialog: a path, or nullopt to cancel.
    void prepareFileAnswer(std::optional<QString> answer) { answer_ = std::move(answer); }
    // The button the next question is answered with; with none prepared it takes its
    // default button.
    void prepareQuestionAnswer(Button button) { button_ = button; }
    // Why the last action could not be carried out as the script asked (a prepared answer
    // the question did not offer), once; nothing when it could.
    std::optional<std::string> takeFailure();

    // Writes one output line (line breaks inside become LF).
    void printLine(const QString& text);

    std::optional<QString> saveFileName(QWidget* owner, const QString& filter,
                                        const QString& initial) override;
    std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                        const QString& initial) override;
    void message(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                 const QString& detail = QString()) override;
    // The informative text of the last message box shown; empty when it had none.
    const QString& lastDetail() const { return lastDetail_; }
    // Printed as a message box is, then answered.
    Button ask(QWidget* owner, const Question& question) override;
    bool shellOpen(const QString& path) override;
    bool startProgram(const QString& path) override;
    // Printed as "preview TITLE (N 页)"; nothing is shown.
    void printPreview(QWidget* owner, const QString& title, int pages,
                      const std::function<void(QPagedPaintDevice&)>& print) override;

  private:
    std::optional<QString> takeAnswer();

    std::FILE* out_;
    std::optional<QString> answer_; // with no answer prepared the dialog is cancelled
    QString lastDetail_;
    std::optional<Button> button_;
    std::optional<std::string> failure_;
};

} // namespace qelvan
