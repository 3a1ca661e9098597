#include "bridge/wave_runup_window.h"

#include "common/core/failure.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "common/interaction.h"
#include "common/windows.h"
#include "ui_wave_runup_window.h"

#include <optional>

namespace qelvan {

WaveRunupWindow::WaveRunupWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram, Placement::Centred),
      form_(std::make_unique<Ui::WaveRunupWindow>()),
      report_(ui(), this, textReportFilter, report::Discipline::CreateOrAppend) {
    form_->setupUi(this);
    finishLayout();
    setBackground(240, 240, 240);

    hints_ = new HintLine(form_->Label3__3, HintLine::On::MouseMove, this);
    hints_->add(form_->Text4, QStringLiteral("注释：风速"));
    hints_->add(form_->Text5, QStringLiteral("注释：水域的平均水深"));
    hints_->add(form_->Text6, QStringLiteral("注释：风区长度"));
    hints_->add(form_->Text7, QStringLiteral("注释：风向与垂直于堤轴线的法线的夹角"));
    hints_->add(form_->Text8, QStringLiteral("注释：提防斜坡破率"));
    hints_->add(form_->Text9, QStringLiteral("注释：斜坡糙率及渗透性系数K△"));
    hints_->add(form_->Check1,
                QStringLiteral("注释：提防允许越浪则选中对勾，否则为不允许越浪计算"));
    hints_->add(form_->Text1, QStringLiteral("注释：堤前波浪的波长"));
    hints_->add(form_->Text2, QStringLiteral("注释：计算点的风壅水面高度"));
    hints_->add(form_->Text3, QStringLiteral("注释：计算频率的波浪爬高"));

    connect(form_->Command1, &QPushButton::clicked, this, &WaveRunupWindow::calculate);
    connect(form_->Command4, &QPushButton::clicked, this, &WaveRunupWindow::writeReport);
    connect(form_->Command5, &QPushButton::clicked, this,
            [this] { this->windows().show(QStringLiteral("KA")); });
    connect(form_->Command3, &QPushButton::clicked, this,
            [this] { backTo(QStringLiteral("Form1")); });
    connect(form_->Command2, &QPushButton::clicked, this, &WaveRunupWindow::quit);
}

WaveRunupWindow::~WaveRunupWindow() = default;

void WaveRunupWindow::calculate() {
    compute([&] {
        wave_runup::Inputs in{};
        in.cosine = wave_runup::windCosine(readLeading(form_->Text7));
        in.windSpeed = readLeading(form_->Text4);
        in.depth = readLeading(form_->Text5);
        in.fetch = readLeading(form_->Text6);
        in.slope = readLeading(form_->Text8);
        switch (wave_runup::checkInputs(in.windSpeed, in.depth, in.fetch, in.slope)) {
        case wave_runup::Check::BadInput:
            ui().message(this, QStringLiteral("错误！"), QStringLiteral("数据输入有误！"),
                         MessageIcon::Information);
            return;
        case wave_runup::Check::SlopeTooGentle:
            ui().message(this, QStringLiteral("错误！"), QStringLiteral("边坡太缓，无法计算！"),
                         MessageIcon::None);
            return;
        case wave_runup::Check::Ok:
            break;
        }
        in.roughness = readLeading(form_->Text9);
        in.overtopping = form_->Check1->isChecked();

        const wave_runup::Result r = wave_runup::compute(in, stored_);
        form_->Text10->setPlainText(qs(r.detail));
        form_->Text1->setText(qs(r.lengthText));
        form_->Text2->setText(qs(r.setupText));
        form_->Text3->setText(qs(r.runupText));
    });
}

void WaveRunupWindow::writeReport() {
    report_.write([&] {
        // The fields as they stand now; Kv, Kp and R0 of the last computation.
        report::Report r(report::threeLineSeparator());
        r.line().text("输入数据:");
        r.line().zoned({"风速（m/s）", "平均水深（m）", "风区长度（m）", "风向与堤法向交角（m）",
                        "边坡", "KΔ", "堤防是否允许越浪"});
        report::Statement& inputs = r.line();
        for (const QLineEdit* field :
             {form_->Text4, form_->Text5, form_->Text6, form_->Text7, form_->Text8, form_->Text9})
            inputs.text(fieldText(field)).zone();
        inputs.text(form_->Check1->isChecked() ? "是" : "否");
        r.line().text("参数选取:");
        r.line().zoned({"Kv", "Kp", "R0"});
        r.line().zoned({report::valueOf(stored_.kv), report::valueOf(stored_.kp), stored_.r0});
        r.line().text("计算成果:");
        r.line().zoned({"波长", "风壅高（m）", "波浪爬高（m）"});
        // The run-up field read back as a number; a field that holds none writes nothing.
        report::Value runup;
        try {
            runup = toSingle(readWhole(form_->Text3));
        } catch (const CalcFailure&) {
        }
        r.line().zoned({fieldText(form_->Text1), fieldText(form_->Text2), runup});
        return r;
    });
}

} // namespace qelvan
