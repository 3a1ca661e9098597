#include "tables/allowable_velocity_window.h"

#include "ui_allowable_velocity_window.h"

#include <QHeaderView>
#include <QTableWidget>

namespace qelvan {

namespace {

// The sheet's cells, header row first. Numbers in general format; the two-character soil
// names are spaced out to line up with the longer ones.
const char* const header[3] = {"序 号", "土 类", "不冲流速v允（m/s）"};
const char* const rows[8][3] = {
    {"1", "淤     泥", "0.2"}, {"2", "细     砂", "0.4"}, {"3", "砂粘土、中砂", "0.6"},
    {"4", "粗     砂", "0.8"}, {"5", "粘     土", "1"},   {"6", "圆     砾", "1.2"},
    {"7", "卵     石", "1.5"}, {"8", "漂     砾", "2"},
};

// Column widths in 1/256 of a character: the sheet's standard width for the first column,
// then the two widened ones.
constexpr int columnUnits[3] = {2340, 4448, 5184};
constexpr int rowHeight = 19; // 285 twips

} // namespace

AllowableVelocityWindow::AllowableVelocityWindow(Windows& windows)
    : FormWindow(windows, Closing::ClosesSelf) {

    QTableWidget* sheet = form_->OLE1;
    sheet->setColumnCount(3);
    sheet->setRowCount(8);
    sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sheet->setSelectionMode(QAbstractItemView::NoSelection);
    sheet->setFocusPolicy(Qt::NoFocus);
    sheet->setFrameShape(QFrame::NoFrame);
    sheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet->verticalHeader()->hide();
    sheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sheet->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sheet->verticalHeader()->setMinimumSectionSize(1);
    sheet->verticalHeader()->setDefaultSectionSize(rowHeight);
    sheet->horizontalHeader()->setHighlightSections(false);

    for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem(QString::fromUtf8(header[c]));
        item->setTextAlignment(Qt::AlignCenter);
        sheet->setHorizontalHeaderItem(c, item);
    }
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::fromUtf8(rows[r][c]));
            // As in a sheet: numbers to the right, texts to the left.
            item->setTextAlignment((c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            sheet->setItem(r, c, item);
        }
        sheet->setRowHeight(r, rowHeight);
    }

    // The columns share the width in the sheet's proportions; header and rows fill the height.
    const int width = sheet->width();
    const int total = columnUnits[0] + columnUnits[1] + columnUnits[2];
    int used = 0;
    for (int c = 0; c < 2; ++c) {
        const int w = width * columnUnits[c] / total;
        sheet->setColumnWidth(c, w);
        used += w;
    }
    sheet->setColumnWidth(2, width - used);
    sheet->horizontalHeader()->setFixedHeight(sheet->height() - 8 * rowHeight);
}

} // namespace qelvan
