#pragma once
// dmbj: the section editor. A surveyed cross-section entered, pasted from a spreadsheet or a
// text editor, or imported from a file, checked as it is edited (each finding on its point),
// drawn as it is edited, its bank points chosen on the plot or in the grid, and saved as the
// section file the natural-section windows read. Every edit can be undone.
#include "common/form_window.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace Ui {
class SectionEditorWindow;
}

class QUndoStack;

namespace qelvan {

class SectionPointsModel;

class SectionEditorWindow : public FormWindow<Ui::SectionEditorWindow> {
    Q_OBJECT
  public:
    explicit SectionEditorWindow(Windows& windows);
    ~SectionEditorWindow() override;

    // Starts editing the section file `path` (an empty path: a new section) for `caller`,
    // which `saved` tells of every file a save writes. Changes not yet saved are given up
    // only when the person says so; else the editor goes on with them for its former caller.
    using Saved = std::function<void(const QString& path)>;
    void editFor(QWidget* caller, const QString& path, Saved saved);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // Whether the edits not yet saved may be given up (asked when there are some).
    bool mayDiscard();
    void startNew();
    // Reads the file into the editor; false, with a message, when it cannot.
    bool load(const QString& path);
    void importFile();
    void paste();
    void pasteText(const QString& text);
    void save(bool askName);
    void insertPoint();
    void deletePoints();
    void movePoints(int step);
    void takeBank(bool left);
    void typeBank(bool left);
    void leave();

    // After every change: plot, bank fields, checks, file name.
    void refresh();
    void redraw();
    int currentRow() const;
    std::vector<int> selectedRows() const;
    // Selects the rows first..last, the last the current row (none for first < 0).
    void selectRows(int first, int last);
    void say(const QString& status);

    QUndoStack* undo_;
    SectionPointsModel* model_;
    QString path_;          // the section file being edited, once read or saved; else empty
    QString source_;        // the table a section without a file was read from, if any
    QString suggestedName_; // offered by the save dialog for a section without a file
    QPointer<QWidget> caller_;
    Saved saved_;
};

} // namespace qelvan
