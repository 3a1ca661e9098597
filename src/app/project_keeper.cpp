/*
 * Ties the calculator windows to one project::Project and its .qelvan file. Each window that
 * Windows creates is watched: edits mark the project unsaved and start the recovery timer, and
 * each computation writes a recovery copy at once. capture lays the made windows' current inputs
 * over project_, so windows never opened keep what was loaded. write makes section paths relative
 * to the project's folder, and restore resolves them and checks each file against the copy the
 * project keeps. path_ and project_ change together only when saving, opening or starting anew
 * succeeds. restoring_ keeps restore's own changes from counting as edits.
 */
#include "app/project_keeper.h"

#include "app/core/calculators.h"
#include "app/project_info_window.h"
#include "app/project_sheet.h"
#include "cases/case_book.h"
#include "common/bindings.h"
#include "common/core/whole_file.h"
#include "common/core/window_names.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/window.h"
#include "common/windows.h"
#include "flow/core/section_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qelvan {

namespace {

// Description and pattern pairs separated by '|', passed to the open and save dialogs.
const char* const projectFilter = "Qelvan 工程(*.qelvan)|*.qelvan|所有文件(*.*)|*.*";
// Counted from the first edit after a recovery write, not from the last: markUnsaved starts the
// timer only when it is not already running.
constexpr int recoveryEvery = 60 * 1000; // ms of editing between two recovery copies

// All Bindings among the window's descendants at any depth, in findChildren order.
std::vector<Bindings*> bindingsOf(QWidget* window) {
    std::vector<Bindings*> all;
    for (Bindings* b : window->findChildren<Bindings*>())
        all.push_back(b);
    return all;
}

// The inputs of a window's methods that name a section file, by name.
std::map<std::string, Names> sectionInputs(const Calculator& c) {
    // Keyed by input name alone: when two methods have an input of the same name, the later
    // method's kind wins.
    std::map<std::string, Names> out;
    for (const Method* m : c.methods)
        for (const Input& in : m->inputs)
            if (in.names != Names::Nothing) out[std::string(in.name())] = in.names;
    return out;
}

// The points, and the bank pair only for inputs of the kind with banks; nullopt when
// readSectionFile returns no section.
std::optional<project::SectionCopy> readCopy(const std::string& path, Names names) {
    const section::SectionRead r =
        section::readSectionFile(path, names == Names::SectionFileWithBanks);
    if (!r.section) return std::nullopt;
    project::SectionCopy copy{r.section->x, r.section->y, {}, {}};
    if (names == Names::SectionFileWithBanks) {
        copy.xt = r.section->xt;
        copy.xc = r.section->xc;
    }
    return copy;
}

// A copy as a section file the calculators read: enough digits for the same floats.
std::string sectionText(const project::SectionCopy& s) {
    std::ostringstream out;
    out.precision(9);
    // The point count, then one x,y line per point, each line ending in CRLF; the bank line is
    // written only when both xt and xc are set. Example: points (0, 1.5) and (10, 2) give "2",
    // "0,1.5", "10,2".
    out << s.x.size() << "\r\n";
    for (std::size_t k = 0; k < s.x.size(); ++k)
        out << s.x[k] << "," << s.y[k] << "\r\n";
    if (s.xt && s.xc) out << *s.xt << "," << *s.xc << "\r\n";
    return out.str();
}

std::string readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty string, not as an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace

ProjectKeeper::ProjectKeeper(Windows& windows, QString recoveryFolder, bool remembers)
    : windows_(windows), recoveryFolder_(std::move(recoveryFolder)), remembers_(remembers) {
    // Windows made before the keeper existed are watched now, and later ones through
    // windowCreated.
    for (QWidget* w : windows_.created())
        watch(w);
    connect(&windows_, &Windows::windowCreated, this, &ProjectKeeper::watch);
    // A run that ends normally leaves no recovery copy.
    connect(&windows_, &Windows::programEnded, this, [this] {
        if (!recoveryFolder_.isEmpty()) QFile::remove(recoveryPath());
    });
    // While the project has no file the program may end without asking; with a file, mayDiscard
    // decides.
    windows_.mayEnd = [this] { return path_.isEmpty() || mayDiscard(); };
    windows_.projectData = [this] { return project_.data; };
    windows_.add(names::projectInfo,
                 [this](Windows& w) { return new ProjectInfoWindow(w, *this); });
    recoveryTimer_.setSingleShot(true);
    connect(&recoveryTimer_, &QTimer::timeout, this, &ProjectKeeper::writeRecovery);
}

ProjectKeeper::~ProjectKeeper() {
    // The callback captures this, so it is cleared before the keeper goes away.
    windows_.mayEnd = nullptr;
}

void ProjectKeeper::watch(QWidget* window) {
    // The main menu gets the 工程 menu, which creates save_; windows watched before that get save_
    // in attachMenu, and later ones here.
    if (window->objectName() == QString::fromUtf8(names::mainMenu))
        attachMenu(window);
    else if (save_)
        window->addAction(save_); // Ctrl+S saves the project from every window
    for (Bindings* b : bindingsOf(window)) {
        connect(b, &Bindings::edited, this, &ProjectKeeper::markUnsaved);
        // A 计算 writes the recovery copy at once, without waiting for the timer.
        connect(b, &Bindings::computed, this, &ProjectKeeper::writeRecovery);
    }
    if (auto* book = window->findChild<CaseBook*>()) {
        connect(book, &CaseBook::changed, this, &ProjectKeeper::markUnsaved);
        connect(book, &CaseBook::computed, this, &ProjectKeeper::writeRecovery);
    }
}

void ProjectKeeper::markUnsaved() {
    // Texts put back by restore are not edits by the person.
    if (restoring_) return;
    // Example: edits at 0 s and 30 s share one timer, started at 0 s, which fires at 60 s; the
    // next edit after that starts another.
    if (!recoveryFolder_.isEmpty() && !recoveryTimer_.isActive())
        recoveryTimer_.start(recoveryEvery);
    // changed is emitted only when the state turns unsaved, not on every edit.
    if (unsaved_) return;
    unsaved_ = true;
    emit changed();
}

QString ProjectKeeper::name() const {
    const auto it = project_.data.find("工程名称");
    if (it != project_.data.end() && !it->second.empty()) return QString::fromStdString(it->second);
    // completeBaseName drops only the last suffix: "/a/dam.v2.qelvan" gives "dam.v2".
    return path_.isEmpty() ? QString() : QFileInfo(path_).completeBaseName();
}

void ProjectKeeper::setData(const std::map<std::string, std::string>& data) {
    // Equal data changes nothing and emits nothing.
    if (data == project_.data) return;
    project_.data = data;
    unsaved_ = true;
    emit changed();
}

project::Project ProjectKeeper::capture() const {
    project::Project p = project_; // windows not made keep the inputs they were opened with
    for (QWidget* w : windows_.created()) {
        if (const auto* book = w->findChild<CaseBook*>()) {
            auto tables = book->saved();
            // A case book with no tables drops its entry, so the file keeps no empty one.
            if (tables.empty())
                p.cases.erase(w->objectName().toStdString());
            else
                p.cases[w->objectName().toStdString()] = std::move(tables);
        }
        const std::vector<Bindings*> all = bindingsOf(w);
        if (all.empty()) continue;
        // The entry is rebuilt from nothing, so inputs the window no longer has do not survive
        // from project_.
        project::WindowInputs& in = p.windows[w->objectName().toStdString()];
        in = {};
        for (Bindings* b : all) {
            project::WindowInputs one = b->inputs();
            // With several Bindings, the last non-empty mode wins; merge leaves a method's texts
            // from an earlier Bindings in place.
            if (!one.mode.empty()) in.mode = one.mode;
            in.texts.merge(one.texts);
            for (const auto& [name, names] : sectionInputs(b->calculator())) {
                // every method of the window reads the same path box
                for (const auto& [method, texts] : in.texts) {
                    const auto text = texts.find(name);
                    if (text == texts.end() || text->second.empty()) continue;
                    if (auto copy = readCopy(sectionPath(text->second), names))
                        in.sections[name] = std::move(*copy);
                    break;
                }
            }
        }
    }
    return p;
}

std::string ProjectKeeper::sectionPath(const std::string& text) const {
    const QString path = QString::fromStdString(text);
    // Absolute paths, and any path while the project has no file, are returned unchanged; a
    // relative one is taken against the project file's folder. Example: "s/a.txt" with /p/x.qelvan
    // gives /p/s/a.txt.
    if (path_.isEmpty() || QFileInfo(path).isAbsolute()) return text;
    return QFileInfo(path_).dir().filePath(path).toStdString();
}

bool ProjectKeeper::write(const QString& path, const project::Project& captured) {
    project::Project p = captured;
    // Section files inside the project's folder are named relative to it, so that the two
    // move together.
    const QDir folder = QFileInfo(path).absoluteDir();
    for (auto& [window, in] : p.windows)
        for (auto& [method, texts] : in.texts)
            for (auto& [input, text] : texts) {
                // Only the texts of inputs that have a section copy are rewritten.
                if (!in.sections.count(input) || text.empty()) continue;
                const QString absolute =
                    QFileInfo(QString::fromStdString(sectionPath(text))).absoluteFilePath();
                const QString relative = folder.relativeFilePath(absolute);
                // Example: with the project at /p/x.qelvan, /p/s/a.txt is written as "s/a.txt",
                // while /q/a.txt would give "../q/a.txt" and so stays absolute.
                if (!relative.startsWith(QStringLiteral(".."))) text = relative.toStdString();
            }
    const std::optional<QByteArray> name =
        usableFileName(windows_.ui(), nullptr, path, FileUse::Write);
    // A nullopt from usableFileName ends the save with false, with no message from here.
    if (!name) return false;
    if (files::writeWhole(name->toStdString(), project::write(p), files::Existing::Replace) !=
        files::Written::Done) {
        windows_.ui().message(nullptr, QStringLiteral("错误"),
                              QStringLiteral("无法写入文件：") + path, MessageIcon::Critical);
        return false;
    }
    return true;
}

bool ProjectKeeper::save() {
    if (path_.isEmpty()) return false;
    return saveAs(path_);
}

bool ProjectKeeper::saveAs(const QString& path) {
    // Captured once, so that project_ becomes exactly what went into the file.
    const project::Project p = capture();
    if (!write(path, p)) return false;
    project_ = p;
    // Kept absolute, so relative section paths and the recent list do not depend on the working
    // folder.
    path_ = QFileInfo(path).absoluteFilePath();
    remember(path_);
    unsaved_ = false;
    // A saved project needs no recovery copy.
    if (!recoveryFolder_.isEmpty()) QFile::remove(recoveryPath());
    emit changed();
    return true;
}

bool ProjectKeeper::mayDiscard() {
    if (!unsaved_) return true;
    const Button b = windows_.ui().ask(
        nullptr, {QStringLiteral("工程"),
                  QStringLiteral("工程“") + (name().isEmpty() ? QStringLiteral("未命名") : name()) +
                      QStringLiteral("”有未保存的修改。\n要保存吗？"),
                  {Button::Save, Button::DontSave, Button::Cancel},
                  Button::Cancel});
    if (b == Button::Cancel) return false;
    if (b == Button::DontSave) return true;
    // A project without a file asks for a name; cancelling that dialog returns false, as 取消 does.
    if (!path_.isEmpty()) return save();
    const std::optional<QString> path =
        windows_.ui().saveFileName(nullptr, QString::fromUtf8(projectFilter), QString());
    return path && saveAs(*path);
}

bool ProjectKeeper::newProject() {
    if (!mayDiscard()) return false;
    // Every window's fields back to the texts it opens with, the first method chosen.
    project::Project first;
    for (QWidget* w : windows_.created())
        for (Bindings* b : bindingsOf(w)) {
            project::WindowInputs& in = first.windows[w->objectName().toStdString()];
            for (const Method* m : b->calculator().methods) {
                auto& texts = in.texts[std::string(m->name)];
                for (const Input& input : m->inputs)
                    texts[std::string(input.name())] =
                        input.reading == Reading::Choice && input.initial.empty()
                            ? "0"
                            : std::string(input.initial);
            }
            // The mode is set only for calculators with more than one method.
            if (b->calculator().methods.size() > 1)
                in.mode = std::string(b->calculator().methods.front()->name);
        }
    // path_ is cleared before restore, so sectionPath leaves the initial texts as they are.
    path_.clear();
    restore(first);
    // Emptied after restore; since capture starts from project_, windows never made keep no inputs
    // in the next save.
    project_ = {};
    unsaved_ = false;
    emit changed();
    return true;
}

bool ProjectKeeper::open(const QString& path) {
    std::optional<QByteArray> name = usableFileName(windows_.ui(), nullptr, path, FileUse::Open);
    if (!name) return false;
    const QString file = QFile::decodeName(*name);
    const QFileInfo info(file);
    // Missing paths, folders and files over 64 MiB (67,108,864 bytes) are refused before anything
    // is read.
    const project::Read r = info.isFile() && info.size() <= (64 << 20)
                                ? project::read(readAll(file), calculators())
                                : project::Read{std::nullopt, "文件不存在或不是普通文件"};
    if (!r.project) {
        windows_.ui().message(nullptr, QStringLiteral("错误"),
                              QStringLiteral("无法打开工程文件：") + path, MessageIcon::Critical,
                              QString::fromStdString(r.error));
        return false;
    }
    // The file is read and checked first, so a bad file is reported without asking about unsaved
    // work.
    if (!mayDiscard()) return false;
    // Set before restore, so relative section paths resolve against the new project's folder.
    path_ = info.absoluteFilePath();
    remember(path_);
    restore(*r.project);
    project_ = *r.project;
    unsaved_ = false;
    emit changed();
    return true;
}

void ProjectKeeper::restore(const project::Project& p) {
    restoring_ = true;
    // Each window named in p.cases is asked for through windows_.get before the books below are
    // filled from created().
    for (const auto& [window, tables] : p.cases)
        windows_.get(QString::fromStdString(window));
    for (QWidget* w : windows_.created())
        if (auto* book = w->findChild<CaseBook*>()) {
            const auto it = p.cases.find(w->objectName().toStdString());
            // A book whose window has no cases in p gets an empty set, which clears what it held.
            book->restore(it == p.cases.end() ? decltype(it->second)() : it->second);
        }
    for (const auto& [window, saved] : p.windows) {
        QWidget* w = windows_.get(QString::fromStdString(window));
        // A working copy, so paths can be rewritten below without touching p.
        project::WindowInputs in = saved;
        for (Bindings* b : bindingsOf(w)) {
            for (const auto& [input, names] : sectionInputs(b->calculator())) {
                const auto copy = in.sections.find(input);
                for (auto& [method, texts] : in.texts) {
                    const auto text = texts.find(input);
                    if (text == texts.end() || text->second.empty()) continue;
                    const std::string path = sectionPath(text->second);
                    // The text becomes the resolved path even when the project keeps no copy of
                    // the file.
                    text->second = path;
                    if (copy == in.sections.end()) continue;
                    // The file as it is on disk now against the project's copy of it.
                    const std::optional<project::SectionCopy> onDisk = readCopy(path, names);
                    // A file that matches its copy is used without asking.
                    if (onDisk && *onDisk == copy->second) continue;
                    // A missing or unreadable file means the copy is used without asking;
                    // otherwise the person chooses, with UseCopy as the default.
                    const bool useFile =
                        onDisk &&
                        windows_.ui().ask(
                            nullptr, {QStringLiteral("断面文件"),
                                      QStringLiteral("断面文件 ") + QString::fromStdString(path) +
                                          QStringLiteral(" 与工程中保存的副本不同。\n使用哪一个？"),
                                      {Button::UseFile, Button::UseCopy},
                                      Button::UseCopy}) == Button::UseFile;
                    if (useFile) continue;
                    // The copy, written where the calculators can read it.
                    const QString folder =
                        (recoveryFolder_.isEmpty()
                             ? QDir::temp().filePath(QStringLiteral("qelvan-sections-") +
                                                     QString::number(::getuid()))
                             : QDir(recoveryFolder_).filePath(QStringLiteral("sections")));
                    QDir().mkpath(folder);
                    // Example: /d/river.txt is written as "river（工程副本）.txt"; a second file of that
                    // base name from another folder replaces it.
                    const QString copied = QDir(folder).filePath(
                        QFileInfo(QString::fromStdString(path)).completeBaseName() +
                        QStringLiteral("（工程副本）.txt"));
                    // If the copy cannot be written, the text keeps the file's own path.
                    if (files::writeWhole(QFile::encodeName(copied).toStdString(),
                                          sectionText(copy->second),
                                          files::Existing::Replace) == files::Written::Done)
                        text->second = copied.toStdString();
                }
            }
            b->restore(in);
        }
    }
    restoring_ = false;
}

QString ProjectKeeper::recoveryPath() const {
    return QDir(recoveryFolder_).filePath(QStringLiteral("recovery.qelvan"));
}

void ProjectKeeper::writeRecovery() {
    // Stopped first, so a 计算 or a timeout ends the current minute and the next edit starts a fresh
    // one.
    recoveryTimer_.stop();
    if (recoveryFolder_.isEmpty()) return;
    QDir().mkpath(recoveryFolder_);
    files::writeWhole(QFile::encodeName(recoveryPath()).toStdString(), project::write(capture()),
                      files::Existing::Replace);
}

void ProjectKeeper::offerRecovery() {
    if (recoveryFolder_.isEmpty() || !QFileInfo::exists(recoveryPath())) return;
    // A recovery file that cannot be read as a project is removed without asking.
    const project::Read r = project::read(readAll(recoveryPath()), calculators());
    if (r.project &&
        windows_.ui().ask(nullptr, {QStringLiteral("恢复"),
                                    QStringLiteral("上次运行没有正常结束，留下了当时输入的数据。\n"
                                                   "要恢复吗？"),
                                    {Button::Restore, Button::Discard},
                                    Button::Restore}) == Button::Restore) {
        restore(*r.project);
        // path_ stays as it was, so the recovered work is marked unsaved and is saved to whatever
        // file is open.
        project_.windows = r.project->windows;
        project_.data = r.project->data;
        project_.cases = r.project->cases;
        unsaved_ = true;
        emit changed();
    }
    // Removed whether restored or discarded, so each recovery copy is offered once.
    QFile::remove(recoveryPath());
}

void ProjectKeeper::attachMenu(QWidget* mainMenu) {
    auto* bar = mainMenu->findChild<QMenuBar*>();
    if (!bar) return;
    auto* menu = new QMenu(QStringLiteral("工程(&P)"), bar);
    menu->setObjectName(QStringLiteral("mnuProject"));
    // Adds an item to the 工程 menu, names it and connects it to done, with the keeper as the
    // receiver.
    const auto action = [&](const char* name, const char* text, auto&& done) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, done);
        return a;
    };
    QWidget* owner = mainMenu;
    action("mnuNew", "新建(&N)", [this] { newProject(); })->setShortcut(QKeySequence::New);
    action("mnuOpen", "打开(&O)…", [this, owner] {
        const std::optional<QString> path =
            windows_.ui().openFileName(owner, QString::fromUtf8(projectFilter), QString());
        if (path) open(*path);
    })->setShortcut(QKeySequence::Open);
    save_ = action("mnuSave", "保存(&S)", [this, owner] {
        if (save()) return;
        // With a file, a failed save stops here; only a project without one goes on to ask for a
        // name.
        if (!path_.isEmpty()) return;
        // 另存为 over the window Ctrl+S was pressed in.
        QWidget* active = QApplication::activeWindow();
        const std::optional<QString> path = windows_.ui().saveFileName(
            active ? active : owner, QString::fromUtf8(projectFilter), QString());
        if (path) saveAs(*path);
    });
    save_->setShortcut(QKeySequence::Save);
    // Windows already made get Ctrl+S now; watch gives it to those made later.
    for (QWidget* w : windows_.created())
        if (w != mainMenu) w->addAction(save_);
    action("mnuSaveAs", "另存为(&A)…", [this, owner] {
        const std::optional<QString> path =
            windows_.ui().saveFileName(owner, QString::fromUtf8(projectFilter), path_);
        if (path) saveAs(*path);
    });
    menu->addSeparator();
    // 工程计算书 is offered only when the main menu is a Window; this owner shadows the one above.
    if (auto* owner = qobject_cast<Window*>(mainMenu))
        action("mnuSheet", "工程计算书(&B)…",
               [this, owner] { writeProjectSheet(windows_, *owner); });
    action("mnuInfo", "工程信息(&I)…",
           [this] { windows_.show(QString::fromUtf8(names::projectInfo)); });
    recent_ = menu->addMenu(QStringLiteral("最近打开(&R)"));
    recent_->setObjectName(QStringLiteral("mnuRecent"));
    fillRecent();
    // With an empty bar, value(0) is null and insertMenu appends the menu.
    bar->insertMenu(bar->actions().value(0), menu);

    // The caption the main menu had when the 工程 menu was attached, kept for every retitle.
    const QString caption = mainMenu->windowTitle();
    const auto retitle = [this, mainMenu, caption] {
        const QString n = name();
        // Example: caption "Qelvan", no name, a file and unsaved work give "未命名 * - Qelvan".
        mainMenu->setWindowTitle(n.isEmpty() && path_.isEmpty()
                                     ? caption
                                     : (n.isEmpty() ? QStringLiteral("未命名") : n) +
                                           (unsaved_ ? QStringLiteral(" *") : QString()) +
                                           QStringLiteral(" - ") + caption);
    };
    connect(this, &ProjectKeeper::changed, mainMenu, retitle);
    retitle();
}

void ProjectKeeper::remember(const QString& path) {
    if (!remembers_) return;
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("project/recent")).toStringList();
    // A path opened again moves to the top with no duplicate; the list is cut at ten.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > 10)
        recent.removeLast();
    settings.setValue(QStringLiteral("project/recent"), recent);
    fillRecent();
}

void ProjectKeeper::fillRecent() {
    if (!recent_) return;
    recent_->clear();
    // A keeper that does not remember shows an empty, disabled menu.
    const QStringList recent =
        remembers_ ? QSettings().value(QStringLiteral("project/recent")).toStringList()
                   : QStringList();
    for (int k = 0; k < recent.size(); ++k) {
        // Example: the first entry reads "&1 /p/x.qelvan", with its digit as the accelerator.
        QAction* a = recent_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(recent[k]));
        a->setObjectName(QStringLiteral("mnuRecent(%1)").arg(k));
        connect(a, &QAction::triggered, this, [this, path = recent[k]] { open(path); });
    }
    recent_->setEnabled(!recent.isEmpty());
}

} // namespace qelvan
