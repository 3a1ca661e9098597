#pragma once
// The program's windows: each exists once, is created the first time it is shown and is
// afterwards only hidden and shown again, so it keeps its fields and working values until
// the program ends.
#include "common/core/sheet.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <any>
#include <map>
#include <string>
#include <memory>
#include <vector>

class QWidget;

namespace qelvan {

class Interaction;

class Windows : public QObject {
    Q_OBJECT
  public:
    using Factory = std::function<QWidget*(Windows&)>;

    explicit Windows(Interaction& ui);
    ~Windows() override;

    // Makes a window known by its object name; it is created on first show.
    void add(const QString& name, Factory factory);
    void add(const char* name, Factory factory) {
        add(QString::fromUtf8(name), std::move(factory));
    }
    // Whether a window of that name is known.
    bool has(const QString& name) const;
    // The names of all known windows.
    QStringList names() const;

    // The window, created (and not shown) when it does not exist yet. A name no window is
    // known by is a programming error: std::logic_error.
    QWidget* get(const QString& name);
    // Shows the window, creating it first when needed; returns it. A name no window is
    // known by is a programming error: std::logic_error.
    QWidget* show(const QString& name);
    QWidget* show(const char* name) { return show(QString::fromUtf8(name)); }
    // Hides `from` and shows `to`: the move between menu, chooser and calculators.
    void switchTo(QWidget* from, const QString& to);
    // The window if it was created, else nullptr.
    QWidget* find(const QString& name) const;
    // Created windows in the order of their creation.
    const std::vector<QWidget*>& created() const { return created_; }

    Interaction& ui() { return ui_; }

    // Ends the program at once: nothing is asked and nothing is saved.
    void endProgram();
    // Ends the program unless `mayEnd` says no; true when it ended.
    bool requestEnd();
    bool ended() const { return ended_; }

    // Asked before the program ends by 退出 or closing a window: false keeps it running (the
    // person cancelled saving the project). Nothing asks unless it is set.
    std::function<bool()> mayEnd;

    // What the calculation sheets take from outside the calculators: the project's data by
    // its keys (工程名称, 计算人, …), and the blocks (figures, tables) of what a computation
    // handed over. Neither is asked for unless it is set.
    std::function<std::map<std::string, std::string>()> projectData;
    std::function<std::vector<sheet::Block>(const std::any& output)> sheetOutputs;

    // What F1 in a window does (the program shows its manual at the window's chapter).
    // Nothing happens unless it is set.
    std::function<void(QWidget* window)> help;

  signals:
    void programEnded();
    // A window was made (its object name is set).
    void windowCreated(QWidget* window);

  private:
    Interaction& ui_;
    std::map<QString, Factory> factories_;
    std::vector<QWidget*> created_;
    bool ended_ = false;
};

} // namespace qelvan
