#pragma once
// A hint line: a label whose caption becomes the note of the field under the mouse (and,
// in some windows, of the field that takes the focus). Moving away leaves the last note.
#include <QHash>
#include <QObject>
#include <QString>
#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace qelvan {

class HintLine : public QObject {
    Q_OBJECT
  public:
    enum class On { MouseMove, MouseMoveAndFocus };
    HintLine(QLabel* line, On on, QObject* parent);

    void add(QWidget* field, const QString& note);
    // The fields and their notes, as the window's table lists them.
    void add(std::initializer_list<std::pair<QWidget*, const char*>> notes);

    // A hint line over `line` for the listed fields, owned by `parent`.
    static void install(QLabel* line, On on, QObject* parent,
                        std::initializer_list<std::pair<QWidget*, const char*>> notes) {
        (new HintLine(line, on, parent))->add(notes);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* line_;
    On on_;
    QHash<QObject*, QString> notes_;
};

} // namespace qelvan
