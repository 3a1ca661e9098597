#pragma once
// Script mode: performs the actions of a script on the real windows as a person would,
// printing what the windows show.
#include "app/core/script_lines.h"

#include <QString>
#include <stdexcept>
#include <string_view>

class QObject;
class QAbstractItemModel;
class QTableView;
class QWidget;

namespace qelvan {

class ProjectKeeper;
class ScriptInteraction;
class Windows;

class ScriptRunner {
  public:
    // `project`: the keeper the `project` verb acts through, if any.
    ScriptRunner(Windows& windows, ScriptInteraction& io, ProjectKeeper* project = nullptr)
        : windows_(windows), io_(io), project_(project) {}

    // Runs the lines of the script (UTF-8 text); returns the exit status (0, or 2 after a
    // script error, whose message has been written to standard error).
    int run(std::string_view script);
    // The same, each line performed as soon as it has been read.
    int run(script::LineReader& lines);

  private:
    struct ScriptError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Performs a line; false when the script ends there (a script error, or the program
    // ended), the exit status then in `status`.
    bool step(const script::Line& line, int& status);
    void perform(const script::Line& line);
    void file(const QString& path);
    void cancel(const QString& args);
    void answer(const QString& button);
    void close(const QString& name);
    QWidget* window(const QString& name) const;
    QObject* control(const QString& address, QWidget** owner = nullptr) const;
    // The control a person could act on now: its window shown, itself shown and enabled.
    QObject* usableControl(const QString& address) const;

    void set(const QString& args);
    void click(const QString& address);
    void choose(const QString& args);
    void focus(const QString& address);
    void hover(const QString& address);
    void tab(const QString& args);
    void key(const QString& args);
    void tabFrom(QWidget* widget);
    void print(const QString& target);
    void printTable(const QAbstractItemModel* model);
    void cell(const QString& args);
    // The project's verbs for tables (README): typing into a cell, pasting a text block,
    // choosing rows.
    QTableView* usableTable(const QString& address) const;
    void setCell(const QString& args);
    void paste(const QString& args);
    void select(const QString& args);
    void listWindows(const QString& args);
    void grab(const QString& args);
    void groups(const QString& name);
    void cautions(const QString& name);
    void project(const QString& args);

    Windows& windows_;
    ScriptInteraction& io_;
    ProjectKeeper* project_;
};

} // namespace qelvan
