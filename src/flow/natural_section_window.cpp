#include "flow/natural_section_window.h"

#include "common/interaction.h"
#include "common/window_names.h"
#include "common/windows.h"
#include "flow/core/natural_section.h"
#include "flow/rating_window.h"
#include "flow/section_figure.h"
#include "flow/section_path_input.h"
#include "ui_natural_section_window.h"

namespace qelvan {

namespace {

const char* const formatNote[] = {
    "数据文件格式为：",
    " ",
    "第一行断面点的个数     n",
    "以下为断面横纵坐标依次排列              X1 Y1",
    "    X2 Y2",
    "    X3 Y3",
    "    ……",
    " ",
    "本程序默认数据最低点为渠底。",
    "不适用于有越堤洪水情况。",
    "不适用于多主槽过水情况。",
};

const char* const sectionFilter = "文本文件(.txt)|*.txt|数据文件(.dat)|*.dat|数据文件(.prn)|*.prn";

} // namespace

NaturalSectionWindow::NaturalSectionWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(
          *this, natural::workingValues(),
          {textReportFilter, report::Discipline::CreateOrAppend, report::twoLineSeparator()}) {
    setBackground(192, 255, 192);
    prepareResultBox(form_->Text2);
    // Seven result lines in the box's laid-out height: the fallback fonts of 宋体 space
    // their lines wider than 宋体 itself, so the box takes a pixel smaller.
    QFont resultFont = form_->Text2->font();
    resultFont.setPixelSize(11);
    form_->Text2->setFont(resultFont);
    form_->Text1->setReadOnly(true);

    QStringList note;
    for (const char* line : formatNote)
        note << QString::fromUtf8(line);
    form_->Label4->setText(note.join(QStringLiteral("\r\n")));

    const auto kept = [this](const char* name) { return calculator_.kept(name); };
    calculator_.add({
        form_->Command5,
        {inputKept("Q", form_->Text8, Reading::Leading),
         inputKept("n", form_->Text9, Reading::LeadingSingle),
         inputKept("i", form_->Text10, Reading::Leading), sectionPathInput(form_->Text1)},
        // The plot belongs to the results: drawn only when the computation succeeded.
        [this](Calculation& c) {
            const natural::Drawing d = natural::uniformFlowGroup(c);
            form_->Picture1->draw(d.section.x, d.section.y, d.level);
        },
        {{"结果", form_->Text2}},
        form_->Command7,
        {{"均匀流计算 "},
         {{"输入数据:", {{{"流量（m3/s）", kept("Q")}, {"糙率", kept("n")}, {"纵坡", kept("i")}}}},
          {"计算成果:",
           {{{"河底高程（m）", kept("Zb")},
             {"过流面积（m3/s）", kept("A")},
             {"湿周（m）", kept("χ")},
             {"水位（m）", kept("Z")}},
            {{"水深（m）", kept("h")}, {"流速（m/s）", kept("V")}, {"水面宽（m）", kept("B")}}}}}},
    });

    offerFigureSave(*this, form_->SavePicture, form_->Picture1);
    connect(form_->Command4, &QPushButton::clicked, this, &NaturalSectionWindow::openData);
    connect(form_->Rating, &QPushButton::clicked, this, &NaturalSectionWindow::showRatingTable);
    connect(form_->Command2, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    connect(form_->Command1, &QPushButton::clicked, this, &NaturalSectionWindow::quit);
}

void NaturalSectionWindow::openData() {
    // The file is only named here; every 计算 reads it again.
    const std::optional<QString> path =
        ui().openFileName(this, QString::fromUtf8(sectionFilter), QString());
    if (path) form_->Text1->setPlainText(*path);
}

void NaturalSectionWindow::showRatingTable() {
    auto* rating = qobject_cast<RatingWindow*>(windows().show(names::ratingTable));
    if (rating)
        rating->takeSection(form_->Text1->toPlainText(), form_->Text9->text(),
                            form_->Text10->text());
}

} // namespace qelvan
