/*
 * Shows a brief label at the window's bottom-left, reusing one named child label per window. A
 * counter kept in a property lets only the latest call's timer hide the note.
 */
#include "common/passing_note.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace qelvan {

void showPassingNote(QWidget* window, const QString& text) {
    const QString name = QStringLiteral("qelvanPassingNote");
    // Looks among direct children only, so a note belonging to a nested widget is not reused.
    auto* note = window->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QLabel(window);
        note->setObjectName(name);
        note->setStyleSheet(
            QStringLiteral("QLabel { background: rgb(255, 250, 205); color: black; "
                           "border: 1px solid rgb(200, 180, 90); padding: 2px 6px; }"));
        // Clicks pass through the note to the widgets it covers.
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    note->setText(text);
    note->setToolTip(text);
    note->adjustSize();
    // The width is capped at the window's width less 8, matching the 4-pixel margin on each side.
    // The text may then be cut, and the tooltip holds all of it.
    note->resize(std::min(note->width(), window->width() - 8), note->height());
    note->move(4, window->height() - note->height() - 4);
    note->raise();
    note->show();
    // A later note starts its own time; only the latest hides it.
    const int shown = note->property("qelvanShown").toInt() + 1;
    note->setProperty("qelvanShown", shown);
    // The timer has the note as its context, so it is dropped if the note is destroyed first.
    QTimer::singleShot(passingNoteMilliseconds, note, [note, shown] {
        if (note->property("qelvanShown").toInt() == shown) note->hide();
    });
}

} // namespace qelvan
