/*
 * Answers the program's dialogs and shell requests from a script instead of a person. Each request
 * writes one line to the output stream, and file dialogs and questions take the answer the script
 * prepared beforehand. A prepared file answer and a prepared button are each used up by the next
 * request of their kind, so each answers one dialog only. A prepared button the question does not
 * offer is kept as a failure, which takeFailure hands out once.
 */
#include "app/script_interaction.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace qelvan {

void ScriptInteraction::printLine(const QString& text) {
    QString t = text;
    // CRLF is folded first and lone CR after it, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One LF always ends the line, even when the text already ends with one; the flush that
    // follows keeps the output in step with the script's actions.
    const QByteArray bytes = t.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_);
    std::fflush(out_);
}

std::optional<QString> ScriptInteraction::takeAnswer() {
    // Moving out of an optional leaves it engaged with a moved-from value, so the reset below is
    // what makes the next dialog with no fresh prepare cancel.
    std::optional<QString> a = std::move(answer_);
    answer_.reset();
    return a;
}

std::optional<QString> ScriptInteraction::saveFileName(QWidget*, const QString& filter,
                                                       const QString&) {
    printLine(QStringLiteral("dialog save ") + filter);
    return takeAnswer();
}

std::optional<QString> ScriptInteraction::openFileName(QWidget*, const QString& filter,
                                                       const QString&) {
    printLine(QStringLiteral("dialog open ") + filter);
    return takeAnswer();
}

void ScriptInteraction::message(QWidget*, const QString& title, const QString& text, MessageIcon,
                                const QString& detail) {
    // The detail is kept for a later detail request rather than printed; line breaks in the text
    // become '|' so that one box prints as one line.
    lastDetail_ = detail;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    printLine(QStringLiteral("message [") + title + QStringLiteral("] ") +
              QString(text).replace(lineBreak, QStringLiteral("|")));
}

Button ScriptInteraction::ask(QWidget* owner, const Question& question) {
    message(owner, question.title, question.text, MessageIcon::Question);
    // exchange clears the prepared button whatever happens next, so it answers this question only.
    const std::optional<Button> prepared = std::exchange(button_, std::nullopt);
    if (!prepared) return question.defaultButton;
    if (std::find(question.buttons.begin(), question.buttons.end(), *prepared) ==
        question.buttons.end()) {
        // The action ends as a person closing the box would end it; the script stops.
        failure_ = ("the question [" + question.title + "] has no button " + caption(*prepared))
                       .toStdString();
        return question.defaultButton;
    }
    return *prepared;
}

std::optional<std::string> ScriptInteraction::takeFailure() {
    return std::exchange(failure_, std::nullopt);
}

bool ScriptInteraction::shellOpen(const QString& path) {
    printLine(QStringLiteral("shell open ") + path);
    // Nothing is opened; the request is printed and reported as carried out, as startProgram does
    // too.
    return true;
}

void ScriptInteraction::printPreview(QWidget*, const QString& title, int pages,
                                     const std::function<void(QPagedPaintDevice&)>&) {
    // Only the title and page count are printed; the print callback is never called.
    printLine(QStringLiteral("preview %1 (%2 页)").arg(title).arg(pages));
}

bool ScriptInteraction::startProgram(const QString& path) {
    printLine(QStringLiteral("shell start ") + path);
    return true;
}

} // namespace qelvan
