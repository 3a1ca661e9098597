/*
 * Keeps a table from each field to its note and watches every added field through this object's
 * event filter. A mouse move over a field, or a focus-in when the mode asks for it, copies that
 * field's note into the label.
 */
#include "common/hint_line.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace qelvan {

HintLine::HintLine(QLabel* line, On on, QObject* parent) : QObject(parent), line_(line), on_(on) {
    line_->clear();
}

void HintLine::add(QWidget* field, const QString& note) {
    notes_.insert(field, note);
    // Mouse tracking makes the field send move events with no button held, which the filter needs.
    field->setMouseTracking(true);
    field->installEventFilter(this);
}

void HintLine::add(std::initializer_list<std::pair<QWidget*, const char*>> notes) {
    for (const auto& [field, note] : notes)
        add(field, QString::fromUtf8(note));
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    const bool wanted = event->type() == QEvent::MouseMove ||
                        (on_ == On::MouseMoveAndFocus && event->type() == QEvent::FocusIn);
    if (wanted) {
        auto it = notes_.constFind(watched);
        if (it != notes_.constEnd()) line_->setText(*it);
    }
    // Returns the base result, so the event still reaches the field; the filter only watches.
    return QObject::eventFilter(watched, event);
}

} // namespace qelvan
