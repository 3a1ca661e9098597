#include "flow/rating_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "flow/rating_rows.h"
#include "ui_rating_window.h"

#include <QHeaderView>

namespace qelvan {

RatingWindow::RatingWindow(Windows& windows)
    : FormWindow(windows, Closing::ClosesSelf, Placement::Centred, Ground::LightGreen) {
    form_->Text5->setReadOnly(true);

    QTableView* table = form_->Table1;
    rows_ = new RatingRows(this);
    table->setModel(rows_);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns as wide as their headings, fixed once: sizing them to the contents would
    // measure every cell of a table of up to 100 000 rows.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);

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
                                [this](bool stale) { rows_->setStale(stale); }});
    backOn(form_->Command3, names::naturalSection);
}

void RatingWindow::takeSection(const QString& path, const QString& n, const QString& i) {
    form_->Text5->setPlainText(path);
    form_->Text1->setText(n);
    form_->Text2->setText(i);
}

void RatingWindow::showTable(const std::any& output) {
    const auto& rows = std::any_cast<const std::vector<natural::RatingRow>&>(output);
    std::vector<QPointF> curve;
    curve.reserve(rows.size());
    for (const natural::RatingRow& r : rows)
        curve.emplace_back(r.discharge, r.level);
    rows_->setRows(rows);
    form_->Picture1->setCurve(std::move(curve));
}

} // namespace qelvan
