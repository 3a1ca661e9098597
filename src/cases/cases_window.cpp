/*
 * A window over one method's table of cases in a CaseBook. Its first tab holds the table, where
 * cases are typed, pasted, filled by steps, added, copied and removed; its second tab plots
 * results against an input. Each change goes into the book's table and comes back through the
 * book's changed signal to fillTable. filling_ is set while the window writes cells itself, so
 * those writes are not taken as typing. 计算全部 runs on a worker thread in a Job, and complete takes
 * the outcomes only if the method and cases are unchanged.
 */
#include "cases/cases_window.h"

#include "cases/cases_export.h"
#include "cases/core/case_file.h"
#include "cases/core/csv_text.h"
#include "cases/core/range_fill.h"
#include "common/aside_progress.h"
#include "common/core/failure.h"
#include "common/core/number_read.h"
#include "common/interaction.h"
#include "common/table_copy.h"
#include "common/windows.h"
#include "flow/section_figure.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace qelvan {

namespace {

// UTF-8 text of a string view, which need not end in a null.
QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Row grounds: red for a case that failed, amber for one computed with a message.
const QColor failedGround(255, 220, 220);
const QColor cautionGround(255, 236, 200);

// setAutoDefault(false) keeps the button from becoming the default button when it takes focus.
QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* field(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setMaximumWidth(90);
    return e;
}

// A number a cell holds in full, for the plot.
std::optional<double> numberIn(const std::string& text) {
    // A text that readWhole rejects with CalcFailure gives nothing, so that cell is left off the
    // plot and the plot choice passes over it.
    try {
        return readWhole(text);
    } catch (const CalcFailure&) {
        return std::nullopt;
    }
}

} // namespace

// 计算全部 running beside the window.
struct CasesWindow::Job : AsideProgress {
    // The method, and a copy of the cases the job started with; complete compares them with the
    // table to tell whether anything changed meanwhile.
    const Method* method = nullptr;
    std::vector<cases::Case> cases;
    // Set by the worker. complete reads nothing here as a cancelled run and keeps the table as it
    // was.
    std::optional<std::vector<cases::CaseOutcome>> outcomes;
    // Joined in complete, or in the destructor after stop is set.
    std::thread worker;
    // Null until showProgress runs, and null again once the dialog is gone.
    QPointer<QProgressDialog> dialog;
    // Which start this job was, so the timer of an earlier job cannot open a dialog for a later
    // one.
    long number = 0;
};

CasesWindow::CasesWindow(Windows& windows, CaseBook& book, Group group)
    : Window(windows, Closing::ClosesSelf, Placement::Centred), book_(book),
      group_(std::move(group)) {
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: the table and the plot scroll and scale.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Title"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    layout->addWidget(tabs);

    // The table, its buttons and the range fill.
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = button("AddRow", "添加行", page);
    QPushButton* copy = button("CopyRow", "复制行", page);
    QPushButton* remove = button("RemoveRows", "删除行", page);
    QPushButton* pasteButton = button("Paste", "粘贴", page);
    QPushButton* compute = button("ComputeAll", "计算全部", page);
    QPushButton* exportButton = button("Export", "导出…", page);
    QPushButton* sheet = button("Sheet", "计算书…", page);
    for (QPushButton* b : {add, copy, remove, pasteButton, compute, exportButton, sheet})
        buttons->addWidget(b);
    buttons->addStretch();
    pageLayout->addLayout(buttons);

    table_ = new QTableWidget(page);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->setWordWrap(true);
    pageLayout->addWidget(table_);

    auto* fill = new QHBoxLayout;
    fill->addWidget(new QLabel(QStringLiteral("按步长填充："), page));
    fillColumn_ = new QComboBox(page);
    fillColumn_->setObjectName(QStringLiteral("FillColumn"));
    fill->addWidget(fillColumn_);
    fill->addWidget(new QLabel(QStringLiteral("起"), page));
    fill->addWidget(from_ = field("FillFrom", page));
    fill->addWidget(new QLabel(QStringLiteral("止"), page));
    fill->addWidget(to_ = field("FillTo", page));
    fill->addWidget(new QLabel(QStringLiteral("步长"), page));
    fill->addWidget(step_ = field("FillStep", page));
    QPushButton* fillButton = button("Fill", "填充", page);
    fill->addWidget(fillButton);
    fill->addStretch();
    pageLayout->addLayout(fill);
    tabs->addTab(page, QStringLiteral("工况表"));

    // The plot.
    auto* plotPage = new QWidget(tabs);
    auto* plotLayout = new QVBoxLayout(plotPage);
    auto* axes = new QHBoxLayout;
    axes->addWidget(new QLabel(QStringLiteral("横轴："), plotPage));
    plotX_ = new QComboBox(plotPage);
    plotX_->setObjectName(QStringLiteral("PlotX"));
    axes->addWidget(plotX_);
    axes->addWidget(new QLabel(QStringLiteral("纵轴："), plotPage));
    plotY_ = new QWidget(plotPage);
    plotY_->setLayout(new QHBoxLayout);
    plotY_->layout()->setContentsMargins(0, 0, 0, 0);
    axes->addWidget(plotY_);
    axes->addStretch();
    QPushButton* savePlot = button("SavePlot", "保存图片…", plotPage);
    axes->addWidget(savePlot);
    plotLayout->addLayout(axes);
    plot_ = new CasesPlot(plotPage);
    plot_->setObjectName(QStringLiteral("Plot"));
    plotLayout->addWidget(plot_, 1);
    tabs->addTab(plotPage, QStringLiteral("曲线图"));

    resize(880, 520);
    connect(add, &QPushButton::clicked, this, &CasesWindow::addRow);
    connect(copy, &QPushButton::clicked, this, &CasesWindow::duplicateRow);
    connect(remove, &QPushButton::clicked, this, &CasesWindow::removeRows);
    // The button and Ctrl+V both paste the clipboard's plain text.
    connect(pasteButton, &QPushButton::clicked, this,
            [this] { paste(QGuiApplication::clipboard()->text()); });
    table_->installEventFilter(this);
    connect(compute, &QPushButton::clicked, this, &CasesWindow::computeAll);
    connect(exportButton, &QPushButton::clicked, this, &CasesWindow::exportTable);
    connect(sheet, &QPushButton::clicked, this, &CasesWindow::writeSheet);
    connect(fillButton, &QPushButton::clicked, this, &CasesWindow::fillRange);
    connect(table_, &QTableWidget::itemChanged, this, &CasesWindow::cellEdited);
    // This also fires while setMethod clears and refills plotX_; at index −1 plotData returns an
    // empty plot.
    connect(plotX_, &QComboBox::currentIndexChanged, this, [this] { plot_->setData(plotData()); });
    connect(savePlot, &QPushButton::clicked, this, &CasesWindow::savePlot);
    // Only changes to the shown method's table refill it, and not while this window is writing
    // itself. cellEdited sets filling_ around its own edit, so it redraws just the one row.
    connect(&book_, &CaseBook::changed, this, [this](const Method* m) {
        if (m == method_ && !filling_) fillTable();
    });
}

// A running worker uses this window and its Job. stop asks it to end, and join waits for it, so
// neither is destroyed while it runs.
CasesWindow::~CasesWindow() {
    if (!job_) return;
    job_->stop = true;
    job_->worker.join();
}

bool CasesWindow::eventFilter(QObject* watched, QEvent* e) {
    // Ctrl+V in the table pastes cells and Ctrl+C copies them, as a spreadsheet does.
    if (watched == table_ && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->text());
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(copiedCells(*table_));
            return true;
        }
    }
    return Window::eventFilter(watched, e);
}

void CasesWindow::open() {
    // The group's chosen method if it names one, else the first. offerCases makes no window for a
    // group with no methods, so front() has an element.
    const Method* m = group_.chosen ? group_.chosen() : nullptr;
    if (!m) m = group_.methods.front();
    setMethod(*m);
    CaseBook::Table& t = book_.table(*m);
    if (t.cases.empty()) {
        // The first case: the window's inputs as they stand.
        const std::map<std::string, std::string> now = group_.texts(*m);
        cases::Case c{"工况1", {}};
        for (const Input& in : m->inputs) {
            const auto it = now.find(std::string(in.name()));
            const std::string text = it == now.end() ? std::string() : it->second;
            // A Choice input is stored in the table as its caption, not as the window's text.
            c.texts.push_back(in.reading == Reading::Choice ? cases::choiceCaption(in, text)
                                                            : text);
        }
        t.cases.push_back(std::move(c));
        // changedAll refills the table through the book's signal. fillTable below runs in any
        // case, for a table that already had cases.
        book_.changedAll(*m);
    }
    fillTable();
    windows().show(objectName());
    // Placed beside the calculator window when the group names one.
    if (group_.calculatorWindow) placeBeside(group_.calculatorWindow);
}

void CasesWindow::setMethod(const Method& method) {
    method_ = &method;
    const std::string calc(book_.calculator().title);
    setWindowTitle(QStringLiteral("多工况 — ") + qsv(method.name));
    // The title reads "calculator：method", or just the method when the calculator has no title or
    // the same name.
    title_->setText(qsv(calc.empty() || calc == method.name
                            ? std::string(method.name)
                            : calc + "：" + std::string(method.name)));
    filling_ = true;
    fillColumn_->clear();
    plotX_->clear();
    for (const cases::Column& c : cases::inputColumns(method)) {
        fillColumn_->addItem(QString::fromStdString(cases::heading(c)));
        plotX_->addItem(QString::fromStdString(cases::heading(c)));
    }
    filling_ = false;
    // The y check boxes follow the new method's result columns.
    refreshPlotChoices();
}

int CasesWindow::firstOutputColumn() const {
    // Column 0 holds the case's name and columns 1 to n the n inputs, so results start at n + 1.
    // Example: three inputs put the first result in column 4.
    return 1 + int(method_->inputs.size());
}

void CasesWindow::fillTable() {
    if (!method_) return;
    filling_ = true;
    const std::vector<std::string> headings = cases::tableHeadings(*method_);
    const std::vector<cases::Column> inputs = cases::inputColumns(*method_);
    const std::vector<cases::Column> outputs = cases::outputColumns(*method_);
    table_->setColumnCount(int(headings.size()));
    for (int k = 0; k < int(headings.size()); ++k) {
        QString text = QString::fromStdString(headings[std::size_t(k)]);
        // Column 0 (the name) and the last column (the message) describe no quantity. Columns 1 to
        // n are inputs and the rest are results. Example: two inputs and three results give seven
        // columns, and column 4 is outputs[4 − 1 − 2] = outputs[1].
        const cases::Column* c = k == 0 || k == int(headings.size()) - 1 ? nullptr
                                 : k <= int(inputs.size())
                                     ? &inputs[std::size_t(k - 1)]
                                     : &outputs[std::size_t(k - 1 - int(inputs.size()))];
        auto* item = new QTableWidgetItem;
        if (c && !c->quantity->caption.empty()) text += '\n' + qsv(c->quantity->caption);
        item->setText(text);
        // A Choice input's heading carries the note of its choices as a tooltip.
        if (c && c->input && c->input->reading == Reading::Choice)
            item->setToolTip(QString::fromStdString(cases::choiceNote(*c->input)));
        table_->setHorizontalHeaderItem(k, item);
    }
    const CaseBook::Table& t = book_.table(*method_);
    table_->setRowCount(int(t.cases.size()));
    for (int r = 0; r < int(t.cases.size()); ++r)
        showRow(r);
    table_->resizeColumnsToContents();
    // Columns fitted to their contents are capped at 220 pixels.
    for (int k = 0; k < table_->columnCount(); ++k)
        table_->setColumnWidth(k, std::min(table_->columnWidth(k), 220));
    filling_ = false;
    plot_->setData(plotData());
}

void CasesWindow::showRow(int r) {
    // filling_ is saved and restored, so a call from inside fillTable leaves it set, while a lone
    // call clears it again.
    const bool was = filling_;
    filling_ = true;
    const CaseBook::Table& t = book_.table(*method_);
    const cases::Case& c = t.cases[std::size_t(r)];
    // outcomes may be shorter than cases; a row past its end shows as not computed.
    const std::optional<cases::CaseOutcome>& o =
        std::size_t(r) < t.outcomes.size() ? t.outcomes[std::size_t(r)] : std::nullopt;
    const int outputs = int(cases::outputColumns(*method_).size());
    // Reuses the cell's item if there is one and sets its text and editability. Its ground is
    // cleared, so an earlier colour does not linger.
    const auto set = [&](int column, const std::string& text, bool editable) {
        QTableWidgetItem* item = table_->item(r, column);
        if (!item) {
            item = new QTableWidgetItem;
            table_->setItem(r, column, item);
        }
        item->setText(QString::fromStdString(text));
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable
                                : item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(QBrush());
        return item;
    };
    QTableWidgetItem* name = set(0, c.name, true);
    for (int k = 0; k < int(method_->inputs.size()); ++k)
        set(1 + k, std::size_t(k) < c.texts.size() ? c.texts[std::size_t(k)] : std::string(), true);
    for (int k = 0; k < outputs; ++k)
        set(firstOutputColumn() + k, o ? o->outputs[std::size_t(k)] : std::string(), false);
    QTableWidgetItem* message =
        set(firstOutputColumn() + outputs, o ? o->message : std::string(), false);
    // The name's cell too, with the message as its tooltip: a case that failed or has a
    // caution shows it without scrolling to the message column.
    const QString said = o ? QString::fromStdString(o->message) : QString();
    name->setToolTip(said);
    message->setToolTip(said);
    // A failed case colours both its name and its message red. A computed case with a message
    // colours them amber.
    if (o && !o->computed) {
        message->setBackground(failedGround);
        name->setBackground(failedGround);
    } else if (o && !o->message.empty()) {
        message->setBackground(cautionGround);
        name->setBackground(cautionGround);
    }
    filling_ = was;
}

void CasesWindow::cellEdited(QTableWidgetItem* item) {
    // Only typing counts: writes by the window (filling_), edits with no method and edits while a
    // job runs are ignored.
    if (filling_ || !method_ || busy()) return;
    const int r = item->row(), k = item->column();
    CaseBook::Table& t = book_.table(*method_);
    // Rows past the cases, and the result and message columns, are not stored.
    if (r >= int(t.cases.size()) || k >= firstOutputColumn()) return;
    cases::Case& c = t.cases[std::size_t(r)];
    const std::string text = item->text().toStdString();
    // texts are sized to the inputs first, so a shorter case can take any input column.
    c.texts.resize(method_->inputs.size());
    if (k == 0)
        c.name = text;
    else
        c.texts[std::size_t(k - 1)] = text;
    // filling_ keeps the changed signal from rebuilding the whole table. Only this row is redrawn,
    // now without its outcome.
    filling_ = true;
    book_.edited(*method_, std::size_t(r));
    filling_ = false;
    showRow(r);
    plot_->setData(plotData());
}

void CasesWindow::addRow() {
    if (busy()) return;
    CaseBook::Table& t = book_.table(*method_);
    // Named by count: with three cases the new one is 工况4, whatever the others are called, so
    // after removals a name can repeat.
    cases::Case c{"工况" + std::to_string(t.cases.size() + 1),
                  std::vector<std::string>(method_->inputs.size())};
    // A new case copies the last case's texts, so changing one value makes the next case.
    if (!t.cases.empty()) c.texts = t.cases.back().texts;
    t.cases.push_back(std::move(c));
    book_.changedAll(*method_);
    table_->setCurrentCell(int(t.cases.size()) - 1, 0);
}

void CasesWindow::duplicateRow() {
    if (busy()) return;
    CaseBook::Table& t = book_.table(*method_);
    const int r = table_->currentRow();
    // With no current row, a row is added at the end instead.
    if (r < 0 || r >= int(t.cases.size())) return addRow();
    cases::Case c = t.cases[std::size_t(r)];
    c.name += "（副本）";
    t.cases.insert(t.cases.begin() + r + 1, std::move(c));
    // An empty outcome goes in at the same place, so later outcomes stay with their cases. min
    // keeps the place valid when outcomes are shorter.
    t.outcomes.insert(t.outcomes.begin() + std::min<long>(r + 1, long(t.outcomes.size())),
                      std::nullopt);
    book_.changedAll(*method_);
    table_->setCurrentCell(r + 1, 0);
}

void CasesWindow::removeRows() {
    if (busy()) return;
    CaseBook::Table& t = book_.table(*method_);
    // A set holds each row once, however many of its cells are selected.
    std::set<int> rows;
    for (const QTableWidgetItem* item : table_->selectedItems())
        rows.insert(item->row());
    if (rows.empty() && table_->currentRow() >= 0) rows.insert(table_->currentRow());
    // outcomes are sized to the cases first, so both vectors erase the same index.
    t.outcomes.resize(t.cases.size());
    // Rows go from the highest down, so erasing one does not shift those still to be erased.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it < int(t.cases.size())) {
            t.cases.erase(t.cases.begin() + *it);
            t.outcomes.erase(t.outcomes.begin() + *it);
        }
    book_.changedAll(*method_);
}

// Rows of cells at the current cell, as a spreadsheet pastes them; a first row of headings
// places each column under the input it names (the columns of results are passed over, so
// that a table copied whole pastes back). The rows go from the current row down, and a
// row added for them starts as a copy of the one above.
void CasesWindow::paste(const QString& text) {
    if (busy() || !method_) return;
    const cases::CsvText pasted = cases::readPasted(text.toStdString());
    if (pasted.records.empty()) return;
    CaseBook::Table& t = book_.table(*method_);
    // Pasting starts at the current cell, or at the top left when there is none.
    const int row0 = std::max(table_->currentRow(), 0);
    const int column0 = std::max(table_->currentColumn(), 0);
    // The table column of each pasted column, -1 for none.
    std::vector<int> columns;
    bool headed = true, someHeading = false;
    std::string unknown; // why a cell of a row of headings names no column
    // The columns a table copied whole brings along that take no typing: skipped.
    std::vector<std::string> shownOnly{std::string(cases::messageHeading)};
    for (const cases::Column& c : cases::outputColumns(*method_))
        shownOnly.push_back(cases::heading(c));
    // Each cell of the first row is tried as a heading. The name heading maps to column 0 and an
    // input's heading to that input's column. A result or message heading, or an empty cell, maps
    // to −1. Anything else means the row is not headings.
    for (const std::string& cell : pasted.records.front().cells) {
        const std::string h = QString::fromStdString(cell).trimmed().toStdString();
        const cases::HeadingMatch match = cases::inputOfHeading(*method_, h);
        const bool shown = std::find(shownOnly.begin(), shownOnly.end(), h) != shownOnly.end();
        someHeading = someHeading || h == cases::nameHeading || match.input;
        if (h == cases::nameHeading) {
            columns.push_back(0);
        } else if (match.input) {
            // The input's index is its address less the start of inputs.
            columns.push_back(1 + int(match.input - method_->inputs.data()));
        } else if (h.empty() || shown) {
            columns.push_back(-1);
        } else {
            headed = false;
            if (unknown.empty())
                unknown = match.error.empty() ? "不认识的列“" + h + "”" : match.error;
        }
    }
    // A first row that names some columns and not others is a row of headings gone wrong
    // (a misspelt name, a wrong unit), not a case: nothing is pasted.
    if (!headed && someHeading) {
        std::string known;
        for (const std::string& h : cases::inputHeadings(*method_))
            known += (known.empty() ? "" : "、") + h;
        ui().message(
            this, QStringLiteral("多工况"),
            QString::fromStdString("粘贴的表头中" + unknown + "，没有粘贴。\n可用的列：" + known),
            MessageIcon::Warning);
        return;
    }
    // A first row with no heading is data. Pasted columns go right from the current column, and
    // any that would land on results are dropped. Example: with three inputs and the cursor in
    // column 3, a two-cell row fills column 3 and drops its second cell.
    if (!headed) {
        columns.clear();
        std::size_t widest = 0;
        for (const cases::CsvRecord& r : pasted.records)
            widest = std::max(widest, r.cells.size());
        for (std::size_t k = 0; k < widest; ++k)
            columns.push_back(column0 + int(k) < firstOutputColumn() ? column0 + int(k) : -1);
    }
    int row = row0;
    // A heading row is skipped.
    for (std::size_t p = headed ? 1 : 0; p < pasted.records.size(); ++p, ++row) {
        // Rows past the end are added, each copying the last case's texts.
        while (row >= int(t.cases.size())) {
            cases::Case c{"工况" + std::to_string(t.cases.size() + 1),
                          t.cases.empty() ? std::vector<std::string>(method_->inputs.size())
                                          : t.cases.back().texts};
            t.cases.push_back(std::move(c));
        }
        cases::Case& c = t.cases[std::size_t(row)];
        c.texts.resize(method_->inputs.size());
        const std::vector<std::string>& cells = pasted.records[p].cells;
        for (std::size_t k = 0; k < cells.size() && k < columns.size(); ++k) {
            if (columns[k] < 0) continue;
            if (columns[k] == 0)
                c.name = cells[k];
            else
                c.texts[std::size_t(columns[k] - 1)] = cells[k];
        }
        // Each pasted row loses its results.
        t.outcomes.resize(t.cases.size());
        t.outcomes[std::size_t(row)].reset();
    }
    // One changedAll after the whole paste refills the table once.
    book_.changedAll(*method_);
}

void CasesWindow::fillRange() {
    if (busy() || !method_ || fillColumn_->currentIndex() < 0) return;
    const cases::Range range = cases::rangeTexts(
        from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString());
    // An error text from rangeTexts stops the fill with a message.
    if (!range.error.empty()) {
        ui().message(this, QStringLiteral("多工况"), QString::fromStdString(range.error),
                     MessageIcon::Warning);
        return;
    }
    CaseBook::Table& t = book_.table(*method_);
    // The combo lists the input columns in order, so its index is the input's index.
    const std::size_t input = std::size_t(fillColumn_->currentIndex());
    // Texts go into consecutive rows from the current row down. Rows that copy the last case's
    // texts are added as needed.
    const std::size_t start = std::size_t(std::max(table_->currentRow(), 0));
    for (std::size_t k = 0; k < range.texts.size(); ++k) {
        const std::size_t row = start + k;
        while (row >= t.cases.size()) {
            cases::Case c{"工况" + std::to_string(t.cases.size() + 1),
                          std::vector<std::string>(method_->inputs.size())};
            if (!t.cases.empty()) c.texts = t.cases.back().texts;
            t.cases.push_back(std::move(c));
        }
        t.cases[row].texts.resize(method_->inputs.size());
        t.cases[row].texts[input] = range.texts[k];
        t.outcomes.resize(t.cases.size());
        t.outcomes[row].reset();
    }
    book_.changedAll(*method_);
}

void CasesWindow::computeAll() {
    if (busy() || !method_) return;
    const CaseBook::Table& t = book_.table(*method_);
    if (t.cases.empty()) {
        ui().message(this, QStringLiteral("多工况"), QStringLiteral("表中没有工况。"),
                     MessageIcon::Information);
        return;
    }
    if (!ui().computesAside()) {
        // Script mode computes in turn, line by line.
        if (auto out = cases::runCases(book_.calculator(), *method_, t.cases))
            takeOutcomes(std::move(*out));
        return;
    }
    // The worker gets a copy of the cases, so later typing cannot change them under it. The table
    // is disabled meanwhile.
    job_ = std::make_unique<Job>();
    Job* job = job_.get();
    job->method = method_;
    job->cases = t.cases;
    table_->setEnabled(false);
    // runCases is given the job, whose stop flag the destructor sets. When the worker ends,
    // complete is queued to the window's thread.
    job->worker = std::thread([this, job] {
        job->outcomes = cases::runCases(book_.calculator(), *job->method, job->cases, {job});
        QMetaObject::invokeMethod(
            this, [this] { complete(); }, Qt::QueuedConnection);
    });
    job->number = ++jobsStarted_;
    // The progress dialog opens only if the same job still runs after 300 ms, so short runs show
    // none.
    QTimer::singleShot(300, this, [this, number = job->number] {
        if (job_ && job_->number == number) showProgress();
    });
}

void CasesWindow::showProgress() {
    job_->dialog = showAsideProgress(this, QStringLiteral("正在计算全部工况……"),
                                     QStringLiteral("多工况"), *job_);
}

void CasesWindow::complete() {
    // The thread is joined before the job is taken out of job_ and destroyed with it.
    job_->worker.join();
    const std::unique_ptr<Job> job = std::move(job_);
    // A dialog never shown, or already gone, reads as null here, and deleting null does nothing.
    delete job->dialog.data();
    table_->setEnabled(true);
    // A cancelled table, or one whose method or cases changed meanwhile (a project opened),
    // stays as it was.
    if (!job->outcomes || job->method != method_) return;
    // Compared with the copy the worker took; any edit since then drops the results.
    if (book_.table(*method_).cases != job->cases) return;
    takeOutcomes(std::move(*job->outcomes));
}

void CasesWindow::takeOutcomes(std::vector<cases::CaseOutcome> outcomes) {
    CaseBook::Table& t = book_.table(*method_);
    // Every outcome is cleared first. Outcomes beyond the cases are dropped, and cases beyond the
    // outcomes stay uncomputed.
    t.outcomes.assign(t.cases.size(), std::nullopt);
    for (std::size_t k = 0; k < outcomes.size() && k < t.cases.size(); ++k)
        t.outcomes[k] = std::move(outcomes[k]);
    fillTable();
    // Plot choices are rebuilt once results arrive, and the first result column that now holds
    // numbers is checked.
    refreshPlotChoices();
    book_.computedAll(*method_);
}

std::vector<std::vector<std::string>> CasesWindow::shownRows(const Method& method) const {
    std::vector<std::vector<std::string>> rows;
    const CaseBook::Table& t = book_.table(method);
    const std::size_t outputs = cases::outputColumns(method).size();
    for (std::size_t k = 0; k < t.cases.size(); ++k) {
        // An uncomputed case is written with empty results, one per result column.
        cases::CaseOutcome none;
        none.outputs.resize(outputs);
        const cases::CaseOutcome& o =
            k < t.outcomes.size() && t.outcomes[k] ? *t.outcomes[k] : none;
        rows.push_back(cases::tableRow(t.cases[k], o));
    }
    return rows;
}

void CasesWindow::exportTable() {
    if (busy() || !method_) return;
    std::vector<ExportedTable> tables;
    // The export gets every method's table that has cases, not only the one shown.
    for (const auto& [m, table] : book_.tables())
        tables.push_back({m, shownRows(*m)});
    if (const std::optional<QString> path =
            exportCases(*this, *method_, tables, book_.calculator(), lastExport_))
        lastExport_ = *path;
}

void CasesWindow::writeSheet() {
    if (busy() || !method_) return;
    const CaseBook::Table& t = book_.table(*method_);
    if (t.cases.empty()) {
        ui().message(this, QStringLiteral("计算书"), QStringLiteral("表中没有工况。"),
                     MessageIcon::Information);
        return;
    }
    bool computed = true;
    // Each case needs an outcome from its latest texts. Edits reset a row's outcome, so one edit
    // blocks the sheet until 计算全部 runs again.
    for (std::size_t k = 0; k < t.cases.size(); ++k)
        computed = computed && k < t.outcomes.size() && t.outcomes[k];
    if (!computed) {
        ui().message(this, QStringLiteral("计算书"),
                     QStringLiteral("表中有工况还没有计算，或计算之后已有改动。\n"
                                    "请先点击“计算全部”，再生成计算书。"),
                     MessageIcon::Information);
        return;
    }
    if (const std::optional<QString> path =
            writeCasesSheet(*this, *method_, shownRows(*method_), book_.calculator(), lastSheet_))
        lastSheet_ = *path;
}

void CasesWindow::refreshPlotChoices() {
    // The old check boxes are deleted, and new ones named PlotY(0), PlotY(1) and so on are made,
    // one per result column.
    for (QCheckBox* c : plotChecks_)
        delete c;
    plotChecks_.clear();
    if (!method_) return;
    int k = 0;
    for (const cases::Column& c : cases::outputColumns(*method_)) {
        auto* check = new QCheckBox(QString::fromStdString(cases::heading(c)), plotY_);
        check->setObjectName(QStringLiteral("PlotY(%1)").arg(k++));
        plotY_->layout()->addWidget(check);
        connect(check, &QCheckBox::toggled, this, [this] { plot_->setData(plotData()); });
        plotChecks_.push_back(check);
    }
    // The first column that holds numbers is shown at first.
    const CaseBook::Table& t = book_.table(*method_);
    // Only the first result column with a number in a computed case is checked. When no column has
    // one, nothing is checked and the plot is empty.
    for (std::size_t c = 0; c < plotChecks_.size(); ++c) {
        bool numbers = false;
        for (const auto& o : t.outcomes)
            numbers = numbers || (o && o->computed && numberIn(o->outputs[c]));
        if (!numbers) continue;
        plotChecks_[c]->setChecked(true);
        break;
    }
    plot_->setData(plotData());
}

PlotData CasesWindow::plotData() const {
    PlotData d;
    // No method or no x column gives an empty plot.
    if (!method_ || plotX_->currentIndex() < 0) return d;
    const std::size_t x = std::size_t(plotX_->currentIndex());
    const std::vector<cases::Column> inputs = cases::inputColumns(*method_);
    const std::vector<cases::Column> outputs = cases::outputColumns(*method_);
    if (x >= inputs.size()) return d;
    d.xTitle = QString::fromStdString(cases::heading(inputs[x]));
    const CaseBook::Table& t = book_.table(*method_);
    for (std::size_t c = 0; c < plotChecks_.size() && c < outputs.size(); ++c) {
        if (!plotChecks_[c]->isChecked()) continue;
        PlotLine line{QString::fromStdString(cases::heading(outputs[c])), {}};
        // A point needs a computed case whose x input and y result both read in full as numbers;
        // other cases are passed over.
        for (std::size_t r = 0; r < t.cases.size() && r < t.outcomes.size(); ++r) {
            const auto& o = t.outcomes[r];
            if (!o || !o->computed || x >= t.cases[r].texts.size()) continue;
            const std::optional<double> xv = numberIn(t.cases[r].texts[x]);
            const std::optional<double> yv = numberIn(o->outputs[c]);
            if (xv && yv) line.points.emplace_back(*xv, *yv);
        }
        // Sorted by x so the line runs left to right; stable_sort keeps equal x values in table
        // order.
        std::stable_sort(line.points.begin(), line.points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        d.lines.push_back(std::move(line));
    }
    // The y title joins the checked columns' headings with 、.
    QStringList names;
    for (const PlotLine& l : d.lines)
        names << l.name;
    d.yTitle = names.join(QStringLiteral("、"));
    return d;
}

void CasesWindow::savePlot() {
    const PlotData data = plotData();
    // With nothing to draw, a message is shown before any file dialog.
    if (data.empty()) {
        ui().message(this, QStringLiteral("保存图片"),
                     QStringLiteral("没有可画的数据：请先“计算全部”，并选择纵轴的列。"),
                     MessageIcon::Information);
        return;
    }
    const std::optional<QString> path =
        ui().saveFileName(this, QString::fromUtf8(figureFilter), lastPlot_);
    if (!path) return;
    // The name is kept even when its ending is refused, so it is offered next time.
    lastPlot_ = *path;
    if (!figureFormat(*path)) {
        ui().message(this, QStringLiteral("错误"),
                     QStringLiteral("不支持的图片格式：") + QFileInfo(*path).fileName() +
                         QStringLiteral("（可用 .png、.svg、.jpg）"),
                     MessageIcon::Warning);
        return;
    }
    // The bytes are made from the same data the check above saw.
    saveAskingToReplace(*this, *path, [&] { return casesPlotBytes(data, *path); });
}

} // namespace qelvan
