/*
 * Computes the rating table of a section. natural::rating takes n, i, 顶高程, 步长 and the section file
 * from the boxes and runs from Command1. Its rows reach showTable, which feeds both the RatingRows
 * model and the RatingPlot curve, and the stale flag is passed to both as well. takeSection fills
 * the inputs from the caller. Copying works through two context-menu actions and through Ctrl+C,
 * which eventFilter catches on the grid. Closing the window closes only itself, and Command3
 * returns to the natural section window.
 */
#include "flow/rating_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "flow/rating_rows.h"
#include "ui_rating_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <numeric>

namespace qelvan {

RatingWindow::RatingWindow(Windows& windows)
    : FormWindow(windows, Closing::ClosesSelf, Placement::Centred, Ground::LightGreen) {
    // The path is filled in by takeSection, not typed.
    form_->Text5->setReadOnly(true);

    QTableView* table = form_->Table1;
    // The model has the window as its parent, so Qt deletes it together with the window.
    rows_ = new RatingRows(this);
    table->setModel(rows_);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns as wide as their headings, fixed once: sizing them to the contents would
    // measure every cell of a table of up to 100 000 rows.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Row height is fixed from the font, so the view does not measure each row.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);

    // Copied as a spreadsheet copies. The menu shows Ctrl+C beside 复制; the key itself is
    // caught before the view's own copy (see eventFilter).
    auto* copy = new QAction(QStringLiteral("复制"), table);
    copy->setObjectName(QStringLiteral("copy"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut applies only while the grid itself has the focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    table->installEventFilter(this);
    connect(copy, &QAction::triggered, this, &RatingWindow::copySelection);
    auto* all = new QAction(QStringLiteral("全部复制"), table);
    all->setObjectName(QStringLiteral("copyAll"));
    connect(all, &QAction::triggered, this, &RatingWindow::copyAll);
    table->addActions({copy, all});
    // A right click lists the grid's actions, 复制 and 全部复制.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);

    (new Bindings(*this, natural::ratingCalculator))
        ->add(natural::rating, {form_->Command1,
                                {{"n", form_->Text1},
                                 {"i", form_->Text2},
                                 {"顶高程", form_->Text3},
                                 {"步长", form_->Text4},
                                 {natural::sectionFile, form_->Text5}},
                                form_->Command2,
                                nullptr,
                                [this](const std::any& rows) { showTable(rows); },
                                [this](bool stale) {
                                    // The table and the curve are marked stale together, so they
                                    // always show the same state.
                                    rows_->setStale(stale);
                                    form_->Picture1->setStale(stale);
                                },
                                {table}});
    backOn(form_->Command3, names::naturalSection);
}

// n and i go to Text1 and Text2, which the binding reads as the keys "n" and "i".
void RatingWindow::takeSection(const QString& path, const QString& n, const QString& i) {
    form_->Text5->setPlainText(path);
    form_->Text1->setText(n);
    form_->Text2->setText(i);
}

void RatingWindow::showTable(const std::any& output) {
    // std::any_cast by reference throws std::bad_any_cast if the output is of any other type.
    const auto& rows = std::any_cast<const std::vector<natural::RatingRow>&>(output);
    std::vector<QPointF> curve;
    curve.reserve(rows.size());
    for (const natural::RatingRow& r : rows)
        curve.emplace_back(r.discharge, r.level);
    // The rows are copied into the model, because setRows takes its vector by value.
    rows_->setRows(rows);
    form_->Picture1->setCurve(std::move(curve));
}

bool RatingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->Table1) {
        // Claimed as the grid's own key, so that no shortcut takes it first and it reaches
        // the key press below exactly once.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            // Accepting ShortcutOverride makes Qt deliver Ctrl+C as a key press to the grid,
            // instead of firing the action's shortcut as well.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

void RatingWindow::copySelection() {
    // Rows and columns that hold a selected cell; the selection is kept as ranges, so that
    // a selection of 100 000 rows is read at once.
    const std::size_t rowCount = rows_->rows().size();
    const auto columnCount = std::size_t(rows_->columnCount());
    // Each row and column is marked with one flag. Overlapping ranges, such as rows 2–4 and 3–7,
    // therefore mark rows 2 to 7 once each, with no duplicates.
    std::vector<char> rowChosen(rowCount), columnChosen(columnCount);
    bool any = false;
    for (const QItemSelectionRange& range : form_->Table1->selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rowChosen[std::size_t(r)] = 1;
        for (int c = range.left(); c <= range.right(); ++c)
            columnChosen[std::size_t(c)] = 1;
        any = any || !range.isEmpty();
    }
    // With nothing selected, the whole table is copied, just as copyAll does.
    if (!any) return copyAll();
    // The indices come out in ascending order, whatever order the cells were selected in.
    std::vector<std::size_t> rows, columns;
    for (std::size_t r = 0; r < rowCount; ++r)
        if (rowChosen[r]) rows.push_back(r);
    for (std::size_t c = 0; c < columnCount; ++c)
        if (columnChosen[c]) columns.push_back(c);
    // The copy is a full grid of the chosen rows and columns. Cells (1,0) and (3,2) copy rows
    // {1,3} × columns {0,2}, including cells that were not selected.
    QGuiApplication::clipboard()->setText(
        qs(natural::ratingClipboardText(rows_->rows(), rows, columns, false)));
}

void RatingWindow::copyAll() {
    // std::iota fills the vectors with every index from 0 to size − 1.
    std::vector<std::size_t> rows(rows_->rows().size()), columns(std::size_t(rows_->columnCount()));
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    std::iota(columns.begin(), columns.end(), std::size_t(0));
    QGuiApplication::clipboard()->setText(
        qs(natural::ratingClipboardText(rows_->rows(), rows, columns, true)));
}

} // namespace qelvan
