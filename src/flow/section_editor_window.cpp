/*
 * Edits one section as a table of points with two bank offsets, keeps every edit undoable, and
 * keeps the plot, the check summary and the file label in step with the draft. The
 * SectionPointsModel holds the draft and applies the commands pushed onto the shared QUndoStack
 * (PointsInserted, PointsDeleted, PointsMoved, BanksEdit); its edited signal and the stack's clean
 * changes both lead to refresh, which ends by redrawing the plot. Loading and pasting read text
 * into a point table, and saving checks the model's findings before writing a section file. The
 * caller named in editFor receives each saved path through saved_, and mayDiscard is asked before
 * a load or a new section replaces the draft.
 */
#include "flow/section_editor_window.h"

#include "common/core/file_bytes.h"
#include "common/core/whole_file.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/table_copy.h"
#include "common/windows.h"
#include "flow/core/point_table.h"
#include "flow/core/section_writing.h"
#include "flow/section_editing.h"
#include "flow/section_edits.h"
#include "flow/section_points_model.h"
#include "ui_section_editor_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoStack>
#include <algorithm>
#include <sys/stat.h>

namespace qelvan {

namespace {

using section::Finding;

// Labels and their patterns alternate, separated by '|'.
const char* const sectionFilter = "文本文件(.txt)|*.txt|数据文件(.dat)|*.dat|数据文件(.prn)|*.prn";
const char* const importFilter = "断面数据或表格(*.txt *.dat *.prn *.csv)|*.txt *.dat *.prn *.csv|"
                                 "所有文件(*.*)|*.*";
// A section file of the most points, with long names, is far below this.
constexpr std::size_t largestImport = 64 * 1024 * 1024;
// Lines of a list in a message box; the rest are counted.
constexpr std::size_t listedLines = 12;

const QColor errorTint(255, 205, 205);
const QColor warningTint(255, 240, 185);

// Example: 15 lines show the first 12 and then "……共 15 处"; 12 or fewer are all shown, with no
// count line.
QString listed(const std::vector<std::string>& lines) {
    QStringList out;
    for (std::size_t k = 0; k < lines.size() && k < listedLines; ++k)
        out << qs(lines[k]);
    if (lines.size() > listedLines) out << QStringLiteral("……共 %1 处").arg(lines.size());
    return out.join('\n');
}

// Collects the findings at one place into the field's tooltip and colours its background: red when
// any of them is an error, yellow when all are warnings, and the application's base colour when
// there are none, so a finding that goes away also clears the tint.
void tintField(QLineEdit* field, const std::vector<Finding>& findings, Finding::Place place) {
    QStringList said;
    bool error = false;
    for (const Finding& f : findings) {
        if (f.place != place) continue;
        said << qs(f.text);
        error = error || f.severity == Finding::Severity::Error;
    }
    QPalette p = field->palette();
    p.setColor(QPalette::Base, said.isEmpty() ? QGuiApplication::palette().color(QPalette::Base)
                               : error        ? errorTint
                                              : warningTint);
    field->setPalette(p);
    field->setToolTip(said.join('\n'));
}

} // namespace

SectionEditorWindow::SectionEditorWindow(Windows& windows)
    : FormWindow(windows, Closing::ClosesSelf, Placement::Centred, Ground::Grey),
      undo_(new QUndoStack(this)), model_(new SectionPointsModel(*undo_, this)) {
    QTableView* table = form_->Points;
    table->setModel(model_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed lets typing into a cell start its edit, as in a spreadsheet; Paste, Copy and
    // Delete are taken before that by eventFilter.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->setColumnWidth(SectionPointsModel::OffsetColumn, 90);
    table->setColumnWidth(SectionPointsModel::ElevationColumn, 90);
    table->setColumnWidth(SectionPointsModel::NameColumn, 64);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // This filter is what routes Paste, Copy and Delete in the grid to this window.
    table->installEventFilter(this);

    // Undo and redo from the keyboard anywhere in the window (Ctrl+Y as well as the
    // platform's redo key), and from their buttons.
    auto* undo = undo_->createUndoAction(this, QStringLiteral("撤销"));
    undo->setShortcuts(QKeySequence::Undo);
    auto* redo = undo_->createRedoAction(this, QStringLiteral("重做"));
    // The platform's redo keys may hold Ctrl+Y already: a key bound twice would do nothing.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(k)) redoKeys << k;
    redo->setShortcuts(redoKeys);
    addActions({undo, redo});
    connect(form_->Undo, &QPushButton::clicked, undo_, &QUndoStack::undo);
    connect(form_->Redo, &QPushButton::clicked, undo_, &QUndoStack::redo);
    connect(undo_, &QUndoStack::canUndoChanged, form_->Undo, &QPushButton::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, form_->Redo, &QPushButton::setEnabled);
    // Reaching or leaving the saved state changes the " *（未保存）" mark that refresh writes.
    connect(undo_, &QUndoStack::cleanChanged, this, &SectionEditorWindow::refresh);
    // A fresh stack signals nothing until the first push, so the buttons start disabled by hand.
    form_->Undo->setEnabled(false);
    form_->Redo->setEnabled(false);

    // Each change to the draft, an undo or redo included, rebuilds the checks, the bank fields and
    // the plot.
    connect(model_, &SectionPointsModel::edited, this, &SectionEditorWindow::refresh);
    // Moving the current row only redraws, so the chosen point's cross follows without the checks
    // being recomputed.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SectionEditorWindow::redraw);
    // A point clicked on the plot selects its row, which in turn moves the cross through
    // currentRowChanged.
    connect(form_->Picture1, &SectionEditPlot::pointClicked, this,
            [this](int row) { selectRows(row, row); });

    connect(form_->Open, &QPushButton::clicked, this, &SectionEditorWindow::importFile);
    connect(form_->Save, &QPushButton::clicked, this, [this] { save(false); });
    connect(form_->SaveAs, &QPushButton::clicked, this, [this] { save(true); });
    connect(form_->Paste, &QPushButton::clicked, this, &SectionEditorWindow::paste);
    connect(form_->Insert, &QPushButton::clicked, this, &SectionEditorWindow::insertPoint);
    connect(form_->Delete, &QPushButton::clicked, this, &SectionEditorWindow::deletePoints);
    connect(form_->Up, &QPushButton::clicked, this, [this] { movePoints(-1); });
    connect(form_->Down, &QPushButton::clicked, this, [this] { movePoints(1); });
    // A right click on a point of the plot or a row of the grid chooses it and offers it as
    // either bank point.
    auto* pickLeft = new QAction(QStringLiteral("设为主槽左边界点 Xt"), this);
    auto* pickRight = new QAction(QStringLiteral("设为主槽右边界点 Xc"), this);
    pickLeft->setObjectName(QStringLiteral("PickXt"));
    pickRight->setObjectName(QStringLiteral("PickXc"));
    connect(pickLeft, &QAction::triggered, this, [this] { takeBank(true); });
    connect(pickRight, &QAction::triggered, this, [this] { takeBank(false); });
    // A right click on the plot has already made that point's row current through pointClicked
    // before the menu appears, so takeBank finds it.
    for (QWidget* w : {static_cast<QWidget*>(table), static_cast<QWidget*>(form_->Picture1)}) {
        w->addActions({pickLeft, pickRight});
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    connect(form_->SetXt, &QPushButton::clicked, this, [this] { takeBank(true); });
    connect(form_->SetXc, &QPushButton::clicked, this, [this] { takeBank(false); });
    // textEdited fires only for the person's typing, not for setText in refresh, so refresh
    // rewriting the fields pushes no edit back.
    connect(form_->Xt, &QLineEdit::textEdited, this, [this] { typeBank(true); });
    connect(form_->Xc, &QLineEdit::textEdited, this, [this] { typeBank(false); });
    connect(form_->Back, &QPushButton::clicked, this, &SectionEditorWindow::leave);
    // A file dropped onto the editor is imported as 导入… imports it.
    acceptFileDrops(*this, [this](const QString& path) {
        // The same guard as 导入…: unsaved edits are dropped only when the person agrees.
        if (mayDiscard()) load(path);
    });
    // Shows the empty-grid hint and the 新断面 label before anything is loaded.
    refresh();
}

SectionEditorWindow::~SectionEditorWindow() {
    // The undo stack, a child, says it is clean once more as it goes: nobody listens then.
    undo_->disconnect(this);
}

void SectionEditorWindow::editFor(QWidget* caller, const QString& path, Saved saved) {
    // When the person keeps their unsaved edits, the editor stays on its draft, and the earlier
    // caller and callback stay with it.
    if (!mayDiscard()) return;
    caller_ = caller;
    saved_ = std::move(saved);
    // An empty path, or a file that cannot be loaded, starts a new section instead.
    if (path.isEmpty() || !load(path)) startNew();
}

bool SectionEditorWindow::mayDiscard() {
    // A clean stack means nothing would be lost, so nothing is asked.
    if (undo_->isClean()) return true;
    return ui().ask(this, {QStringLiteral("断面编辑"),
                           QStringLiteral("断面已修改，尚未保存。\n放弃这些修改吗？"),
                           {Button::Yes, Button::No},
                           Button::No}) == Button::Yes;
}

void SectionEditorWindow::startNew() {
    model_->replace({});
    // Clearing the stack after the draft is replaced makes the empty draft the saved state, so
    // mayDiscard asks nothing until the next edit.
    undo_->clear();
    path_.clear();
    source_.clear();
    suggestedName_.clear();
    say(QString());
    refresh();
}

bool SectionEditorWindow::load(const QString& path) {
    // The name is checked as 打开数据 checks one; a refusal ends the load with the draft unchanged.
    const std::optional<QByteArray> name = usableFileName(ui(), this, path, FileUse::Open);
    if (!name) return false;
    // A file larger than largestImport, or one that cannot be read, gives no bytes and an error
    // text to show.
    const files::FileBytes file = files::readFileBytes(name->toStdString(), largestImport);
    if (!file.bytes) {
        ui().message(this, QStringLiteral("导入断面"), qs(file.error), MessageIcon::Warning);
        return false;
    }
    const section::PointTable table = section::readPointFile(*file.bytes);
    // A single unreadable line refuses the whole file, and the draft stays as it was.
    if (!table.problems.empty()) {
        ui().message(this, QStringLiteral("导入断面"),
                     QStringLiteral("无法读入 ") + path + QStringLiteral("：\n") +
                         listed(table.problems),
                     MessageIcon::Warning);
        return false;
    }

    section::SectionDraft draft;
    draft.points = table.points;
    // Bank points are taken only when the file carries them; otherwise the draft's banks stay
    // empty.
    if (table.banks) std::tie(draft.xt, draft.xc) = *table.banks;
    model_->replace(std::move(draft));
    // Loading cannot be undone: the loaded draft becomes the clean state.
    undo_->clear();
    // Saving writes a section file: over the file read only when it was one.
    path_ = table.sectionFile ? path : QString();
    source_ = table.sectionFile ? QString() : path;
    const QFileInfo info(path);
    // Example: importing data/a.csv leaves path_ empty, sets source_ to data/a.csv and suggests
    // data/a.txt, while a section file suggests its own path.
    suggestedName_ =
        table.sectionFile ? path : info.dir().filePath(info.completeBaseName() + ".txt");
    QString status = QStringLiteral("已读入 %1 个点：%2").arg(table.points.size()).arg(path);
    for (const std::string& note : table.notes)
        status += QStringLiteral("；") + qs(note);
    say(status);
    // Nothing is selected after a load, so the next paste or insertion goes at the end.
    selectRows(-1, -1);
    refresh();
    return true;
}

void SectionEditorWindow::importFile() {
    if (!mayDiscard()) return;
    const std::optional<QString> path =
        ui().openFileName(this, QString::fromUtf8(importFilter), QString());
    if (path) load(*path);
}

bool SectionEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Delete counts only with no modifier, so any other combination passes to the view.
    if (watched == form_->Points &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool pasteKey = key->matches(QKeySequence::Paste);
        const bool copyKey = key->matches(QKeySequence::Copy);
        const bool deleteKey = key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier;
        if (pasteKey || copyKey || deleteKey) {
            // Claimed as the grid's own keys, so that they reach the key press below once.
            if (event->type() == QEvent::KeyPress) {
                if (pasteKey)
                    paste();
                else if (copyKey)
                    QGuiApplication::clipboard()->setText(copiedCells(*form_->Points));
                else
                    deletePoints();
            }
            event->accept();
            return true;
        }
    }
    // Every other event and watched object goes to the base window's filter.
    return FormWindow::eventFilter(watched, event);
}

void SectionEditorWindow::paste() {
    pasteText(QGuiApplication::clipboard()->text());
}

void SectionEditorWindow::pasteText(const QString& text) {
    // Whether the text reads as points decides which of the two paths below is taken.
    const section::PointTable table = section::readPointTable(text.toStdString());
    // One cell copied (a line without a tab) that is no point replaces the chosen cell, as
    // a spreadsheet pastes one cell; it is checked as typing it would be.
    QString one = text;
    if (one.endsWith('\n')) one.chop(1);
    if (one.endsWith('\r')) one.chop(1);
    const QModelIndex chosen = form_->Points->currentIndex();
    // The single-cell path needs all of these: text that does not read as points, is not blank,
    // holds no tab or line break once one trailing line end is cut, and a current cell that is
    // editable; otherwise the problems are shown and nothing is pasted.
    if (!table.problems.empty() && !one.trimmed().isEmpty() && !one.contains('\t') &&
        !one.contains('\n') && !one.contains('\r') && chosen.isValid() &&
        (model_->flags(chosen) & Qt::ItemIsEditable)) {
        model_->setData(chosen, one, Qt::EditRole);
        say(QStringLiteral("已粘贴到第 %1 点的%2")
                .arg(chosen.row() + 1)
                .arg(model_->headerData(chosen.column(), Qt::Horizontal, Qt::DisplayRole)
                         .toString()));
        return;
    }
    if (!table.problems.empty()) {
        ui().message(this, QStringLiteral("粘贴"),
                     QStringLiteral("以下各行读不出，没有粘贴：\n") + listed(table.problems),
                     MessageIcon::Warning);
        return;
    }
    const std::size_t total = model_->draft().points.size() + table.points.size();
    // The check is on the sum, so a paste that would pass the limit adds none of its points.
    if (total > std::size_t(section::maxPoints)) {
        ui().message(this, QStringLiteral("粘贴"),
                     QStringLiteral("粘贴后断面将有 %1 个点，多于 %2 个，没有粘贴。")
                         .arg(total)
                         .arg(section::maxPoints),
                     MessageIcon::Warning);
        return;
    }
    // After the chosen point, or at the end; a whole section file pasted into an empty
    // grid brings its bank points too. One step to undo either way.
    const int current = currentRow();
    // The points go after the current row, or at the end when there is none.
    const int at = current >= 0 ? current + 1 : model_->rowCount();
    // Pasted banks are taken only into an empty grid with no bank set, so they never overwrite
    // banks already there.
    const bool withBanks = table.banks && model_->rowCount() == 0 && model_->draft().xt.empty() &&
                           model_->draft().xc.empty();
    undo_->beginMacro(QStringLiteral("粘贴 %1 点").arg(table.points.size()));
    undo_->push(new PointsInserted(*model_, at, table.points, QString()));
    if (withBanks)
        undo_->push(
            new BanksEdit(*model_, table.banks->first, table.banks->second, BanksEdit::Typing::No));
    undo_->endMacro();
    // The pasted rows are selected, and the last of them becomes current.
    selectRows(at, at + int(table.points.size()) - 1);
    QString status = QStringLiteral("已粘贴 %1 个点").arg(table.points.size());
    for (const std::string& note : table.notes)
        status += QStringLiteral("；") + qs(note);
    say(status);
}

void SectionEditorWindow::save(bool askName) {
    std::vector<std::string> errors, warnings;
    // Errors stop the save; warnings are only asked about.
    for (const Finding& f : model_->findings())
        (f.severity == Finding::Severity::Error ? errors : warnings)
            .push_back(section::describe(f));
    if (!errors.empty()) {
        ui().message(this, QStringLiteral("保存断面"),
                     QStringLiteral("断面有错，没有保存：\n") + listed(errors),
                     MessageIcon::Warning);
        return;
    }
    const std::optional<section::DraftSection> section = section::draftSection(model_->draft());
    if (!section) return; // no error found, yet nothing to write: cannot be
    if (!warnings.empty() &&
        ui().ask(this, {QStringLiteral("保存断面"),
                        QStringLiteral("断面有以下提示：\n") + listed(warnings) +
                            QStringLiteral("\n仍要保存吗？"),
                        {Button::Yes, Button::No},
                        Button::No}) != Button::Yes)
        return;

    // Save writes straight over path_ when there is one; Save As, or a draft with no file yet,
    // asks for a name, starting from path_ or else the suggested name.
    QString path = askName ? QString() : path_;
    const bool ownFile = !path.isEmpty();
    if (!ownFile) {
        const std::optional<QString> chosen = ui().saveFileName(
            this, QString::fromUtf8(sectionFilter), path_.isEmpty() ? suggestedName_ : path_);
        if (!chosen) return;
        path = *chosen;
    }
    // The chosen name is checked for writing; a refusal stops the save with the draft still
    // unsaved.
    const std::optional<QByteArray> name = usableFileName(ui(), this, path, FileUse::Write);
    if (!name) return;
    const std::string target = name->toStdString();
    // The point names are not part of these bytes, which the status below notes.
    const std::string bytes = section::sectionFileText(section->data, section->banks);
    // The file being edited is replaced as it is saved; another file only when the person
    // says so, as a figure is.
    const auto replaceConfirmed = [&] {
        // The bare file name is shown, or the whole path when it has none.
        const QString shown = QFileInfo(path).fileName();
        return ui().ask(this, {QStringLiteral("确认另存为"),
                               (shown.isEmpty() ? path : shown) +
                                   QStringLiteral(" 已存在。\n要替换它吗？"),
                               {Button::Yes, Button::No},
                               Button::No}) == Button::Yes;
    };
    files::Written written = files::Written::Failed;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link at that name also counts as existing.
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (ownFile) {
        // The file being edited is replaced without asking.
        written = files::writeWhole(target, bytes, files::Existing::Replace);
    } else {
        if (exists && !replaceConfirmed()) return;
        // Keep is asked for when nothing was there, so a file that has appeared meanwhile comes
        // back as Exists instead of being overwritten.
        written = files::writeWhole(target, bytes,
                                    exists ? files::Existing::Replace : files::Existing::Keep);
        // A file that appeared after the look is asked about too.
        if (written == files::Written::Exists && replaceConfirmed())
            written = files::writeWhole(target, bytes, files::Existing::Replace);
        // Declining the replacement leaves the file untouched and the draft unsaved.
        if (written == files::Written::Exists) return;
    }
    // Any result other than Done is reported as a failure to write.
    if (written != files::Written::Done) {
        ui().message(this, QStringLiteral("错误"), QStringLiteral("无法写入文件：") + path,
                     MessageIcon::Critical);
        return;
    }
    // The written file becomes the one edited, and whatever it was imported from is no longer
    // shown.
    path_ = path;
    source_.clear();
    // The stack is marked clean before the callback runs, so the label loses its unsaved mark.
    undo_->setClean();
    const bool names = std::any_of(model_->draft().points.begin(), model_->draft().points.end(),
                                   [](const section::DraftPoint& p) { return !p.name.empty(); });
    say(QStringLiteral("已保存 %1 个点%2：%3")
            .arg(section->data.x.size())
            .arg(section->banks ? QStringLiteral("及主槽边界点") : QString())
            .arg(path) +
        (names ? QStringLiteral("（点名不写入断面数据文件）") : QString()));
    refresh();
    // The caller's path box takes the saved path, so its next 计算 reads this file.
    if (saved_) saved_(path);
}

void SectionEditorWindow::insertPoint() {
    const int current = currentRow();
    const int at = current >= 0 ? current + 1 : model_->rowCount();
    // The limit is checked before anything is pushed, so a full section gains no row.
    if (model_->rowCount() >= section::maxPoints) {
        say(QStringLiteral("断面已有 %1 个点，不能再插入").arg(section::maxPoints));
        return;
    }
    undo_->push(new PointsInserted(*model_, at, {section::DraftPoint{}}, QStringLiteral("插入行")));
    // The new row is selected and made current, so typing goes into it at once.
    selectRows(at, at);
}

void SectionEditorWindow::deletePoints() {
    std::vector<int> rows = selectedRows();
    if (rows.empty()) return say(QStringLiteral("请先选中要删除的行"));
    undo_->push(new PointsDeleted(*model_, rows));
    // Example: with 10 rows, deleting rows 8 and 9 leaves 8, and next is min(8, 7) = 7, the new
    // last row; deleting every row gives −1, which clears the selection.
    const int next = std::min(rows.front(), model_->rowCount() - 1);
    selectRows(next, next);
}

void SectionEditorWindow::movePoints(int step) {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return say(QStringLiteral("请先选中要移动的行"));
    const int first = rows.front(), last = rows.back();
    // Example: rows 2, 3 and 5 give 5 − 2 + 1 = 4 against 3 rows, so they are refused.
    if (last - first + 1 != int(rows.size())) return say(QStringLiteral("只能移动相连的几行"));
    // A move past the first or the last row does nothing and says nothing.
    if (first + step < 0 || last + step >= model_->rowCount()) return;
    undo_->push(new PointsMoved(*model_, first, last - first + 1, step));
    selectRows(first + step, last + step);
}

void SectionEditorWindow::takeBank(bool left) {
    const int row = currentRow();
    if (row < 0) return say(QStringLiteral("请先在表中或图上选中一点"));
    // The bank takes the offset text exactly as the cell holds it, and the other bank is carried
    // over unchanged.
    const std::string& x = model_->cell(row, SectionPointsModel::OffsetColumn);
    const section::SectionDraft& d = model_->draft();
    undo_->push(new BanksEdit(*model_, left ? x : d.xt, left ? d.xc : x, BanksEdit::Typing::No));
}

void SectionEditorWindow::typeBank(bool left) {
    const std::string typed = (left ? form_->Xt : form_->Xc)->text().trimmed().toStdString();
    const section::SectionDraft& d = model_->draft();
    // The other bank is carried over from the draft as it stands; the Typing value names the field
    // being typed into.
    undo_->push(new BanksEdit(*model_, left ? typed : d.xt, left ? d.xc : typed,
                              left ? BanksEdit::Typing::LeftBank : BanksEdit::Typing::RightBank));
}

void SectionEditorWindow::refresh() {
    const section::SectionDraft& d = model_->draft();
    // The fields follow the section (an undo), without disturbing one being typed into.
    for (auto [field, text] : {std::pair{form_->Xt, &d.xt}, std::pair{form_->Xc, &d.xc}})
        if (field->text().trimmed().toStdString() != *text) field->setText(qs(*text));
    tintField(form_->Xt, model_->findings(), Finding::Place::LeftBank);
    tintField(form_->Xc, model_->findings(), Finding::Place::RightBank);

    int errors = 0, warnings = 0;
    QStringList lines;
    for (const Finding& f : model_->findings()) {
        ++(f.severity == Finding::Severity::Error ? errors : warnings);
        // Findings at a point are shown on their rows; only those elsewhere are listed here.
        if (f.place != Finding::Place::Point) lines << qs(section::describe(f));
    }
    QString summary = QStringLiteral("%1 个点").arg(d.points.size());
    // An empty draft shows only the hint, with no list.
    if (d.points.empty()) {
        summary = QStringLiteral("还没有点：按“插入行”逐点录入，或粘贴、导入。");
        lines.clear();
    } else if (errors + warnings == 0)
        summary += QStringLiteral("，没有发现问题。");
    else
        summary += QStringLiteral("：%1 处错误，%2 处提示（表中标色的行，指向可看说明）。")
                       .arg(errors)
                       .arg(warnings);
    lines.prepend(summary);
    form_->Checks->setText(lines.join('\n'));

    // The label names the file edited, else 新断面, with the source it was imported from when there
    // is one.
    const QString file = !path_.isEmpty()    ? path_
                         : source_.isEmpty() ? QStringLiteral("新断面")
                                             : QStringLiteral("新断面，读自 ") + source_;
    form_->FileName->setText(file +
                             (undo_->isClean() ? QString() : QStringLiteral(" *（未保存）")));
    form_->FileName->setToolTip(file);
    redraw();
}

void SectionEditorWindow::redraw() {
    form_->Picture1->show(model_->draft(), model_->bankRows(), currentRow());
}

int SectionEditorWindow::currentRow() const {
    const QModelIndex current = form_->Points->selectionModel()->currentIndex();
    // Gives −1 when the grid has no current cell.
    return current.isValid() ? current.row() : -1;
}

std::vector<int> SectionEditorWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : form_->Points->selectionModel()->selectedRows())
        rows.push_back(i.row());
    // With no whole row selected, the current row stands in, so the buttons act on the point
    // chosen on the plot.
    if (rows.empty() && currentRow() >= 0) rows.push_back(currentRow());
    // Sorted ascending, so front and back are the first and the last rows for deleting and moving.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SectionEditorWindow::selectRows(int first, int last) {
    QItemSelectionModel* selection = form_->Points->selectionModel();
    // A first row out of range clears the selection; the last row is clamped to the table.
    if (first < 0 || first >= model_->rowCount()) {
        selection->clear();
        redraw();
        return;
    }
    last = std::min(last, model_->rowCount() - 1);
    // The last row chosen is the current one: the next paste or insertion follows it.
    selection->setCurrentIndex(model_->index(last, 0), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(model_->index(first, 0),
                                     model_->index(last, SectionPointsModel::ColumnCount - 1)),
                      QItemSelectionModel::ClearAndSelect);
    form_->Points->scrollTo(model_->index(first, 0));
    redraw();
}

void SectionEditorWindow::say(const QString& status) {
    form_->Status->setText(status);
}

void SectionEditorWindow::showEvent(QShowEvent* e) {
    // Opened from the menu after a calculator that is no longer shown: its path box is no
    // longer the one to fill.
    if (caller_ && !caller_->isVisible()) {
        // Dropping the callback means a later save fills no box.
        caller_ = nullptr;
        saved_ = {};
    }
    FormWindow::showEvent(e);
}

void SectionEditorWindow::leave() {
    hide();
    const auto shown = [](QWidget* w) { return w->isVisible(); };
    // When no created window is still visible, the main menu is shown, so closing the editor last
    // still leaves a window on screen.
    if (std::none_of(windows().created().begin(), windows().created().end(), shown))
        windows().show(names::mainMenu);
}

void SectionEditorWindow::closeEvent(QCloseEvent* e) {
    // Closing is handled as 返回 is: the window is hidden, with no question about unsaved edits.
    e->accept();
    leave();
}

} // namespace qelvan
