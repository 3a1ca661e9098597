#include "flow/natural_section_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "flow/core/natural_section.h"
#include "flow/rating_window.h"
#include "flow/section_editing.h"
#include "flow/section_figure.h"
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
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {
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

    // The plot belongs to the results: drawn only when the computation succeeded.
    (new Bindings(*this, natural::calculator))
        ->add(natural::uniformFlow, {form_->Command5,
                                     {{"Q", form_->Text8},
                                      {"n", form_->Text9},
                                      {"i", form_->Text10},
                                      {natural::sectionFile, form_->Text1},
                                      {"结果", form_->Text2}},
                                     form_->Command7,
                                     nullptr,
                                     [this](const std::any& output) {
                                         const auto& d =
                                             std::any_cast<const natural::Drawing&>(output);
                                         form_->Picture1->draw(d.section.x, d.section.y, d.level);
                                     },
                                     [this](bool stale) { form_->Picture1->setStale(stale); }});

    offerFigureSave(*this, form_->SavePicture, form_->Picture1);
    connect(form_->Command4, &QPushButton::clicked, this, &NaturalSectionWindow::openData);
    offerSectionEditing(*this, windows, form_->EditSection, form_->Text1);
    acceptSectionDrops(*this, form_->Text1);
    connect(form_->Rating, &QPushButton::clicked, this, &NaturalSectionWindow::showRatingTable);
    backOn(form_->Command2, names::mainMenu);
    quitOn(form_->Command1);
}

void NaturalSectionWindow::openData() {
    // The file is only named here; every 计算 reads it again.
    const std::optional<QString> path =
        ui().openFileName(this, QString::fromUtf8(sectionFilter), QString());
    // A name that cannot stand for its file's bytes would be read as another file's.
    if (path && usableFileName(ui(), this, *path, FileUse::Open)) form_->Text1->setPlainText(*path);
}

void NaturalSectionWindow::openSectionFile(const QString& path) {
    if (usableFileName(ui(), this, path, FileUse::Open)) form_->Text1->setPlainText(path);
}

void NaturalSectionWindow::showRatingTable() {
    auto* rating = qobject_cast<RatingWindow*>(windows().show(names::ratingTable));
    if (rating)
        rating->takeSection(form_->Text1->toPlainText(), form_->Text9->text(),
                            form_->Text10->text());
}

} // namespace qelvan
