#pragma once
// The project of a session: the inputs of every calculator window kept in a .qelvan file
// (common/core/project_file.h). The keeper writes what the windows hold into the file and
// puts it back into them, asks before work would be lost, and writes a recovery copy after
// every 计算 and every minute of editing, which the next start offers when a run ended
// without closing.
#include "common/core/project_file.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace qelvan {

class Bindings;
class Windows;

class ProjectKeeper : public QObject {
    Q_OBJECT
  public:
    // `recoveryFolder`: where the recovery copy is kept; empty: none is kept (script mode).
    // `remembers`: the projects last opened are kept between runs (QSettings).
    ProjectKeeper(Windows& windows, QString recoveryFolder, bool remembers);
    ~ProjectKeeper() override;

    // 新建: every window back to its first texts, no file. False when the person cancelled
    // saving the changes.
    bool newProject();
    // 打开: the project at `path` into the windows; a file that cannot be read, or is not a
    // project, is reported with what is wrong and changes nothing.
    bool open(const QString& path);
    // 保存 to the project's file (false without one), 另存为 to `path`.
    bool save();
    bool saveAs(const QString& path);

    // Offers the recovery copy a run left that did not end normally (恢复 / 丢弃).
    void offerRecovery();

    const QString& path() const { return path_; }
    bool unsaved() const { return unsaved_; }
    // The project's name for the main menu's caption: 工程名称, else the file's name.
    QString name() const;
    project::Project& data() { return project_; }
    void setData(const std::map<std::string, std::string>& data);

    // What the windows hold now, as a project.
    project::Project capture() const;

  signals:
    // The name, the file or the unsaved state changed.
    void changed();

  private:
    void watch(QWidget* window);
    // The 工程 menu before the main menu's others, and its caption naming the project.
    void attachMenu(QWidget* mainMenu);
    void remember(const QString& path);
    void fillRecent();
    void markUnsaved();
    // Before work is lost: 保存 / 不保存 / 取消; true unless cancelled (or saving failed).
    bool mayDiscard();
    bool write(const QString& path, const project::Project& p);
    void restore(const project::Project& p);
    std::string sectionPath(const std::string& text) const;
    void writeRecovery();
    QString recoveryPath() const;

    Windows& windows_;
    QString recoveryFolder_;
    QString path_;
    project::Project project_; // as opened or last saved: windows not made keep their inputs
    bool remembers_;
    bool unsaved_ = false;
    bool restoring_ = false;
    QMenu* recent_ = nullptr;
    QAction* save_ = nullptr; // 保存, Ctrl+S in every window
    QTimer recoveryTimer_;
};

} // namespace qelvan
