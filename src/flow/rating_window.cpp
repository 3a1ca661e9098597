#include "flow/rating_window.h"

#include "common/field.h"
#include "common/window_names.h"
#include "flow/section_path_input.h"
#include "ui_rating_window.h"

#include <QHeaderView>

namespace qelvan {

namespace {
const char* const csvFilter = "数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";
}

RatingWindow::RatingWindow(Windows& windows)
    : FormWindow(windows, Closing::ClosesSelf),
      calculator_(*this, natural::ratingValues(),
                  {csvFilter, report::Discipline::CreateOrAppend, report::threeLineSeparator()}),
      csv_(ui(), this, csvFilter, report::Discipline::CreateOrAppend) {
    setBackground(192, 255, 192);
    form_->Text5->setReadOnly(true);

    QTableWidget* table = form_->Table1;
    QStringList headings;
    for (const std::string& h : natural::ratingHeadings())
        headings << qs(h);
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns as wide as their headings, fixed once: sizing them to the contents would
    // measure every cell of a table of up to 100 000 rows.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);

    calculator_.add({
        form_->Command1,
        // n and i as jyl reads them; the top level and the step must be numbers in full.
        {inputLocal("n", form_->Text1, Reading::LeadingSingle),
         inputLocal("i", form_->Text2, Reading::Leading),
         inputLocal("顶高程", form_->Text3, Reading::Whole),
         inputLocal("步长", form_->Text4, Reading::Whole), sectionPathInput(form_->Text5)},
        [this](Calculation& c) {
            rows_ = natural::ratingGroup(c);
            showTable();
        },
        {},
        nullptr, // the report is the table's own (below)
        {},
    });
    connect(form_->Command2, &QPushButton::clicked, this, [this] {
        csv_.write([this] { return natural::ratingReport(calculator_.values(), rows_); });
    });
    connect(form_->Command3, &QPushButton::clicked, this,
            [this] { backTo(names::naturalSection); });
}

void RatingWindow::takeSection(const QString& path, const QString& n, const QString& i) {
    form_->Text5->setPlainText(path);
    form_->Text1->setText(n);
    form_->Text2->setText(i);
}

void RatingWindow::showTable() {
    QTableWidget* table = form_->Table1;
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(int(rows_.size()));
    std::vector<QPointF> curve;
    curve.reserve(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const std::vector<std::string> texts = natural::ratingTexts(rows_[r]);
        for (std::size_t col = 0; col < texts.size(); ++col) {
            auto* item = new QTableWidgetItem(qs(texts[col]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(int(r), int(col), item);
        }
        curve.emplace_back(rows_[r].discharge, rows_[r].level);
    }
    table->setUpdatesEnabled(true);
    form_->Picture1->setCurve(std::move(curve));
}

} // namespace qelvan
