/*
 * Drives the real windows from script lines. Each line's verb is dispatched to a method that finds
 * the window by name and the control by the child object name after the first dot. Acting verbs
 * refuse controls a person could not reach, then act through the same signals, events or actions a
 * person's input causes. After each line, pending events run and any failure the script
 * interaction recorded is raised, so a question answered with a button it does not offer stops the
 * script like any other error. Errors go to standard error with the line number and end the run
 * with status 2, while the program ending stops it with status 0.
 */
#include "app/script_runner.h"

#include "app/project_keeper.h"
#include "app/script_interaction.h"
#include "common/bindings.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <cstdio>

namespace qelvan {

namespace {

// Splits "ADDR REST" at the first blank; REST keeps its inner and trailing blanks.
std::pair<QString, QString> splitFirst(const QString& args) {
    const std::string utf8 = args.toStdString();
    // The split works on the UTF-8 bytes, so each half is converted back from UTF-8 on its own.
    const auto [first, rest] = script::splitFirst(utf8);
    return {QString::fromUtf8(first.data(), first.size()),
            QString::fromUtf8(rest.data(), rest.size())};
}

bool isReadOnly(const QObject* c) {
    // Only the three text edit kinds can be read-only; every other control counts as writable.
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(c)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(c)) return e->isReadOnly();
    return false;
}

} // namespace

int ScriptRunner::run(std::string_view text) {
    int status = 0;
    // status stays 0 unless step sets it, and a script that runs past its last line without the
    // program ending also returns 0.
    for (const script::Line& line : script::parse(text))
        if (!step(line, status)) return status;
    return 0;
}

int ScriptRunner::run(script::LineReader& lines) {
    int status = 0;
    while (const std::optional<script::LineReader::Read> read = lines.next()) {
        // An overlong line ends the run with status 2 before any later line is read.
        if (read->tooLong) {
            std::fprintf(stderr, "script line %d: line longer than %zu bytes\n", read->number,
                         script::maxLineBytes);
            return 2;
        }
        // A line that toPerform returns nothing for is skipped without being performed.
        if (const std::optional<script::Line> line = script::toPerform(read->text, read->number))
            if (!step(*line, status)) return status;
    }
    return 0;
}

bool ScriptRunner::step(const script::Line& line, int& status) {
    try {
        perform(line);
        // Events are processed so that queued signals and posted events from the action run before
        // the failure and the ended state are checked.
        QApplication::processEvents();
        // A question the line's action asked and its prepared answer did not fit.
        if (std::optional<std::string> failure = io_.takeFailure()) throw ScriptError(*failure);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "script line %d: %s\n", line.number, e.what());
        status = 2;
        return false;
    }
    // Ending is checked only after a line has succeeded; "ended" is printed so the output shows
    // where the program stopped.
    if (windows_.ended()) {
        io_.printLine(QStringLiteral("ended"));
        status = 0;
        return false;
    }
    return true;
}

void ScriptRunner::perform(const script::Line& line) {
    const QString args = QString::fromStdString(line.args);
    // A verb the parser did not recognise has no value, and its text is reported as it was
    // written.
    if (!line.verb) throw ScriptError("unknown verb " + line.verbText);
    switch (*line.verb) {
    case script::Verb::Set:
        return set(args);
    case script::Verb::Click:
        return click(args);
    case script::Verb::Choose:
        return choose(args);
    case script::Verb::Focus:
        return focus(args);
    case script::Verb::Hover:
        return hover(args);
    case script::Verb::Tab:
        return tab(args);
    case script::Verb::Key:
        return key(args);
    case script::Verb::Close:
        return close(args);
    case script::Verb::Print:
        return print(args);
    case script::Verb::Cell:
        return cell(args);
    case script::Verb::Windows:
        return listWindows(args);
    case script::Verb::File:
        return file(args);
    case script::Verb::Cancel:
        return cancel(args);
    case script::Verb::Grab:
        return grab(args);
    case script::Verb::Groups:
        return groups(args);
    case script::Verb::Detail:
        return io_.printLine(io_.lastDetail());
    case script::Verb::Answer:
        return answer(args);
    case script::Verb::SetCell:
        return setCell(args);
    case script::Verb::Paste:
        return paste(args);
    case script::Verb::Select:
        return select(args);
    case script::Verb::Project:
        return project(args);
    case script::Verb::Cautions:
        return cautions(args);
    }
}

void ScriptRunner::file(const QString& path) {
    // An empty path is refused; the cancel verb is what prepares a cancelled dialog.
    if (path.isEmpty()) throw ScriptError("file needs a path");
    io_.prepareFileAnswer(path);
}

void ScriptRunner::cancel(const QString&) {
    io_.prepareFileAnswer(std::nullopt);
}

// A button no question has is refused here; one the next question does not have, when it
// is asked.
void ScriptRunner::answer(const QString& button) {
    const std::optional<Button> b = buttonCaptioned(button);
    if (!b) throw ScriptError(("no button " + button).toStdString());
    io_.prepareQuestionAnswer(*b);
}

void ScriptRunner::close(const QString& name) {
    QWidget* w = window(name);
    // A hidden window is refused rather than closed again; close() runs the window's own close
    // handling as a person's closing would.
    if (!w->isVisible()) throw ScriptError(("window " + name + " is hidden").toStdString());
    w->close();
}

QWidget* ScriptRunner::window(const QString& name) const {
    QWidget* w = windows_.find(name);
    if (!w) throw ScriptError(("no window " + name).toStdString());
    return w;
}

QObject* ScriptRunner::control(const QString& address, QWidget** owner) const {
    // The address is split at the first dot, so the control name may itself contain dots;
    // findChild searches all descendants and takes the first match.
    const qsizetype dot = address.indexOf(QLatin1Char('.'));
    if (dot < 0) throw ScriptError(("not a control address: " + address).toStdString());
    QWidget* w = window(address.left(dot));
    const QString name = address.mid(dot + 1);
    QObject* c = w->findChild<QObject*>(name);
    // An empty name is refused even when findChild found something, since an empty name matches
    // any child.
    if (!c || name.isEmpty())
        throw ScriptError(
            ("window " + address.left(dot) + " has no control " + name).toStdString());
    if (owner) *owner = w;
    return c;
}

QObject* ScriptRunner::usableControl(const QString& address) const {
    QWidget* w = nullptr;
    // Checks in order: window shown, control shown within its window, enabled, not read-only; the
    // first failing check gives the message, e.g. "main.ok is disabled". Objects that are neither
    // widgets nor actions skip the shown and enabled checks.
    QObject* c = control(address, &w);
    const auto refuse = [&](const char* why) {
        throw ScriptError((address + ' ' + QLatin1String(why)).toStdString());
    };
    if (!w->isVisible()) refuse("is in a hidden window");
    if (auto* widget = qobject_cast<QWidget*>(c)) {
        // isVisibleTo(w) also fails for a control inside a hidden group or page of the window; the
        // window's own visibility was checked above.
        if (!widget->isVisibleTo(w)) refuse("is hidden");
        if (!widget->isEnabled()) refuse("is disabled");
    } else if (auto* action = qobject_cast<QAction*>(c)) {
        if (!action->isVisible()) refuse("is hidden");
        if (!action->isEnabled()) refuse("is disabled");
    }
    if (isReadOnly(c)) refuse("is read-only");
    return c;
}

void ScriptRunner::set(const QString& args) {
    const auto [address, text] = splitFirst(args);
    QObject* c = usableControl(address);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(text);
        emit e->textEdited(text); // typed, as a person types
        return;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return e->setPlainText(text);
    if (auto* e = qobject_cast<QTextEdit*>(c)) return e->setPlainText(text);
    // A combo box that is not editable falls through to the error; its items are picked with
    // choose.
    if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable())
        return combo->setEditText(text);
    throw ScriptError((address + " takes no text").toStdString());
}

void ScriptRunner::click(const QString& address) {
    QObject* c = usableControl(address);
    // QAbstractButton::click emits pressed, released and clicked, and toggles a checkable button,
    // as a real click does.
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->click();
    if (auto* a = qobject_cast<QAction*>(c)) return a->trigger();
    throw ScriptError((address + " cannot be clicked").toStdString());
}

void ScriptRunner::choose(const QString& args) {
    const auto [address, item] = splitFirst(args);
    auto* combo = qobject_cast<QComboBox*>(usableControl(address));
    if (!combo) throw ScriptError((address + " is not a combo box").toStdString());
    // Only an item whose text matches exactly is accepted.
    const int index = combo->findText(item, Qt::MatchExactly);
    if (index < 0) throw ScriptError((address + " has no item " + item).toStdString());
    // The index and then the edit text are set before activated is emitted; activated is sent even
    // when the index did not change, as it is for a person's pick.
    combo->setCurrentIndex(index);
    combo->setEditText(item);
    emit combo->activated(index);
}

void ScriptRunner::focus(const QString& address) {
    auto* widget = qobject_cast<QWidget*>(usableControl(address));
    if (!widget) throw ScriptError((address + " cannot take the focus").toStdString());
    QWidget* top = widget->window();
    // The window is activated and events processed first, so the focus test below sees the focus
    // as it stands after activation.
    top->activateWindow();
    QApplication::processEvents();
    if (top->focusWidget() == widget) {
        // A click into the field that has the focus already: its handlers run all the same.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(widget, &in);
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (!widget->hasFocus()) {
        // An inactive window gets no focus events from the platform; deliver it directly.
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(widget, &in);
    }
}

void ScriptRunner::hover(const QString& address) {
    auto* widget = qobject_cast<QWidget*>(usableControl(address));
    if (!widget) throw ScriptError((address + " cannot be hovered").toStdString());
    // The move goes to the widget's centre, its global position mapped from that point, with no
    // button held.
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void ScriptRunner::key(const QString& args) {
    const auto [address, name] = splitFirst(args);
    auto* widget = qobject_cast<QWidget*>(usableControl(address));
    if (!widget) throw ScriptError((address + " takes no keys").toStdString());
    // Tab moves the focus rather than sending a key; only Enter and Escape are sent as key events.
    if (name == QLatin1String("Tab")) return tabFrom(widget);
    int code = 0;
    QString text;
    if (name == QLatin1String("Enter")) {
        code = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else if (name == QLatin1String("Escape")) {
        code = Qt::Key_Escape;
        text = QString(QChar(0x1b));
    } else {
        throw ScriptError(("unknown key " + name).toStdString());
    }
    // Press and release are sent straight to the widget, not through whatever has the focus.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void ScriptRunner::tabFrom(QWidget* widget) {
    // The next control of the window's tab order that takes the focus by Tab, reached as by
    // Tab: its focus handlers see a Tab, not a click.
    QWidget* next = widget->nextInFocusChain();
    // The walk stops when it comes back round to the widget, so with no other control that is
    // tabbable, shown in the window and enabled, nothing happens.
    while (next != widget && !((next->focusPolicy() & Qt::TabFocus) &&
                               next->isVisibleTo(widget->window()) && next->isEnabled()))
        next = next->nextInFocusChain();
    if (next == widget) return;
    next->setFocus(Qt::TabFocusReason);
    if (!next->hasFocus()) {
        // An inactive window gets no focus events from the platform; deliver them directly.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(next, &in);
    }
}

void ScriptRunner::tab(const QString& args) {
    const auto [address, number] = splitFirst(args);
    auto* tabs = qobject_cast<QTabWidget*>(usableControl(address));
    if (!tabs) throw ScriptError((address + " is not a tab control").toStdString());
    bool ok = false;
    const int n = number.toInt(&ok);
    // The number must parse, lie in 0 to count-1 and name an enabled tab; on a three-tab control
    // "2" is the last tab and "3" is refused.
    if (!ok || n < 0 || n >= tabs->count() || !tabs->isTabEnabled(n))
        throw ScriptError((address + " has no tab " + number).toStdString());
    tabs->setCurrentIndex(n);
}

void ScriptRunner::print(const QString& target) {
    // A target with no dot names a window and prints its title; a control is found with control,
    // not usableControl, since reading acts on nothing.
    if (!target.contains(QLatin1Char('.'))) return io_.printLine(window(target)->windowTitle());
    QObject* c = control(target);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return io_.printLine(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return io_.printLine(e->toPlainText());
    if (auto* e = qobject_cast<QTextEdit*>(c)) return io_.printLine(e->toPlainText());
    if (auto* l = qobject_cast<QLabel*>(c)) return io_.printLine(l->text());
    // Check boxes and radio buttons print their state as 1 or 0; they are tested before the
    // general button case, which prints the caption.
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
        return io_.printLine(static_cast<QAbstractButton*>(c)->isChecked() ? "1" : "0");
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return io_.printLine(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(c)) return io_.printLine(g->title());
    if (auto* a = qobject_cast<QAction*>(c)) return io_.printLine(a->text());
    if (auto* combo = qobject_cast<QComboBox*>(c)) return io_.printLine(combo->currentText());
    if (auto* tabs = qobject_cast<QTabWidget*>(c))
        return io_.printLine(tabs->tabText(tabs->currentIndex()));
    // A table prints its whole model rather than one text.
    if (auto* table = qobject_cast<QTableView*>(c)) return printTable(table->model());
    throw ScriptError((target + " has no text to print").toStdString());
}

namespace {

QString cellText(const QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

} // namespace

// Headers come first, then every row, with cells joined by tabs and rows by LF, all in one
// printLine; a model with headers A and B and one row x, y gives "A\tB\nx\ty".
void ScriptRunner::printTable(const QAbstractItemModel* model) {
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QString out = cells.join(QLatin1Char('\t'));
    for (int r = 0; r < model->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < model->columnCount(); ++c)
            cells << cellText(model, r, c);
        out += QLatin1Char('\n') + cells.join(QLatin1Char('\t'));
    }
    io_.printLine(out);
}

void ScriptRunner::cell(const QString& args) {
    // Arguments are split on single spaces, so a doubled space makes a fourth part and the line is
    // refused.
    const QStringList parts = args.split(QLatin1Char(' '));
    if (parts.size() != 3) throw ScriptError("cell needs an address, a row and a column");
    // Reading a cell uses control, so it also works on hidden or disabled tables.
    auto* table = qobject_cast<QTableView*>(control(parts[0]));
    if (!table) throw ScriptError((parts[0] + " is not a table").toStdString());
    const QAbstractItemModel* model = table->model();
    bool rowOk = false, colOk = false;
    const int row = parts[1].toInt(&rowOk), col = parts[2].toInt(&colOk);
    if (!rowOk || !colOk || row < 0 || col < 0 || row >= model->rowCount() ||
        col >= model->columnCount())
        throw ScriptError((parts[0] + " has no cell " + parts[1] + ' ' + parts[2]).toStdString());
    io_.printLine(cellText(model, row, col));
}

QTableView* ScriptRunner::usableTable(const QString& address) const {
    auto* table = qobject_cast<QTableView*>(usableControl(address));
    if (!table) throw ScriptError((address + " is not a table").toStdString());
    return table;
}

namespace {

// "N" as a row or column of `count`, counted from 0.
std::optional<int> indexIn(const QString& text, int count) {
    // Text that is not a number, or lies outside 0 to count-1, gives nothing; with count 0 every
    // text is refused.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n >= count) return std::nullopt;
    return n;
}

} // namespace

// Types TEXT into a cell of a table, as a person types into it and presses Enter.
void ScriptRunner::setCell(const QString& args) {
    // Address, row and column are split off in turn at the first blank; the text is the remainder
    // and keeps its blanks.
    const auto [address, rest] = splitFirst(args);
    const auto [rowText, rest2] = splitFirst(rest);
    const auto [columnText, text] = splitFirst(rest2);
    QTableView* table = usableTable(address);
    QAbstractItemModel* model = table->model();
    const std::optional<int> row = indexIn(rowText, model->rowCount());
    const std::optional<int> column = indexIn(columnText, model->columnCount());
    if (!row || !column)
        throw ScriptError((address + " has no cell " + rowText + ' ' + columnText).toStdString());
    const QModelIndex cell = model->index(*row, *column);
    // Refused when the view allows no editing at all, the cell is not editable, or the model
    // rejects the value; setData goes straight to the model, with no editor opened.
    if (table->editTriggers() == QAbstractItemView::NoEditTriggers ||
        !(model->flags(cell) & Qt::ItemIsEditable) || !model->setData(cell, text, Qt::EditRole))
        throw ScriptError(
            (address + " cell " + rowText + ' ' + columnText + " takes no text").toStdString());
}

// Puts TEXT on the clipboard and presses Ctrl+V in the table.
void ScriptRunner::paste(const QString& args) {
    const auto [address, written] = splitFirst(args);
    QTableView* table = usableTable(address);
    // Only a view with no edit triggers is refused here; what the paste does with the cells is up
    // to the table's own key handling.
    if (table->editTriggers() == QAbstractItemView::NoEditTriggers)
        throw ScriptError((address + " is read-only").toStdString());
    // The written text is unescaped first, so "\t" and "\n" in the script reach the clipboard as a
    // tab and a line feed.
    const std::optional<std::string> text = script::unescapeText(written.toStdString());
    if (!text) throw ScriptError("paste: a backslash before no t, n, r or backslash");
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    table->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    // The key events go straight to the table rather than through the focus.
    QApplication::sendEvent(table, &press);
    QApplication::sendEvent(table, &release);
}

// Selects the rows FIRST to LAST (or FIRST alone) of a table, FIRST the current row, as a
// click on the row's header and a shift-click on the last one do.
void ScriptRunner::select(const QString& args) {
    const auto [address, rows] = splitFirst(args);
    QTableView* table = usableTable(address);
    const QAbstractItemModel* model = table->model();
    // One or two numbers: "3 5" selects rows 3 to 5 with row 3 current, "4" selects row 4 only,
    // and "5 3" is refused since last comes before first.
    const QStringList numbers = rows.split(QLatin1Char(' '));
    const std::optional<int> first = indexIn(numbers.value(0), model->rowCount());
    const std::optional<int> last =
        numbers.size() > 1 ? indexIn(numbers.value(1), model->rowCount()) : first;
    if (numbers.size() > 2 || !first || !last || *last < *first)
        throw ScriptError((address + " has no rows " + rows).toStdString());
    QItemSelectionModel* selection = table->selectionModel();
    // The current index is set with NoUpdate so it leaves the selection alone; the next call
    // replaces the selection with whole rows from column 0 to the last column.
    selection->setCurrentIndex(model->index(*first, 0), QItemSelectionModel::NoUpdate);
    selection->select(
        QItemSelection(model->index(*first, 0), model->index(*last, model->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ScriptRunner::listWindows(const QString&) {
    QString line = QStringLiteral("windows:");
    // Only shown windows are listed, by object name, in the order created() returns them.
    for (QWidget* w : windows_.created())
        if (w->isVisible()) line += ' ' + w->objectName();
    io_.printLine(line);
}

void ScriptRunner::grab(const QString& args) {
    const auto [name, path] = splitFirst(args);
    // The window is looked up before the path is checked, so an unknown window is reported first;
    // the window is rendered into a pixmap and written as PNG.
    QWidget* w = window(name);
    if (path.isEmpty()) throw ScriptError("grab needs a path");
    if (!w->grab().save(path, "PNG")) throw ScriptError(("cannot write " + path).toStdString());
}

// One line for each caution of the window's last 计算, nothing when it had none.
void ScriptRunner::cautions(const QString& name) {
    // Cautions of every Bindings child of the window are printed, one Bindings after another in
    // findChildren order.
    for (const Bindings* b : window(name)->findChildren<const Bindings*>())
        for (const std::string& c : b->cautions())
            io_.printLine(QString::fromStdString(c));
}

void ScriptRunner::groups(const QString& name) {
    const QWidget* w = window(name);
    // Prints one line for each bound method, "NAME | COMPUTE | INPUTS | RESULTS | REPORT", where
    // inputs and results are space-separated control addresses and the report part is empty when
    // the binding has none.
    const auto address = [&](const QObject* control) {
        return name + QLatin1Char('.') + control->objectName();
    };
    const auto addresses = [&](const std::vector<QWidget*>& widgets, QStringList& to) {
        for (const QWidget* widget : widgets)
            to << address(widget);
    };
    // Each method in the order its calculator declares it.
    for (const Bindings* b : w->findChildren<const Bindings*>()) {
        const std::vector<const Bindings::Bound*> bound = b->bound();
        for (const Method* m : b->calculator().methods) {
            // Scanning every binding for each method keeps the calculator's order; a method bound
            // more than once prints one line for each binding.
            for (const Bindings::Bound* one : bound) {
                if (one->method != m) continue;
                QStringList inputs, results;
                for (const Input& in : m->inputs)
                    addresses(fieldOf(one->binding, in.name())->widgets, inputs);
                for (const Result& r : m->results)
                    addresses(fieldOf(one->binding, r.name())->widgets, results);
                const QString sep = QStringLiteral(" | ");
                io_.printLine(QString::fromUtf8(m->name.data(), qsizetype(m->name.size())) + sep +
                              address(one->binding.compute) + sep + inputs.join(' ') + sep +
                              results.join(' ') + sep +
                              (one->binding.report ? address(one->binding.report) : QString()));
            }
        }
    }
}

void ScriptRunner::project(const QString& args) {
    if (!project_) throw ScriptError("no project in this run");
    const auto [what, path] = splitFirst(args);
    // "new" takes no path, while save and open need one; "new PATH" reaches the final error as
    // "project new?". The keeper's return values are discarded.
    if (what == QLatin1String("new") && path.isEmpty()) return void(project_->newProject());
    if (path.isEmpty()) throw ScriptError("project needs save PATH, open PATH or new");
    if (what == QLatin1String("save")) return void(project_->saveAs(path));
    if (what == QLatin1String("open")) return void(project_->open(path));
    throw ScriptError(("project " + what + "?").toStdString());
}

} // namespace qelvan
