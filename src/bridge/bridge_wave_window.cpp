#include "bridge/bridge_wave_window.h"

#include "bridge/core/wave_under_bridge.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "ui_bridge_wave_window.h"

namespace qelvan {

BridgeWaveWindow::BridgeWaveWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram, Placement::Centred),
      form_(std::make_unique<Ui::BridgeWaveWindow>()),
      report_(ui(), this, textReportFilter, report::Discipline::CreateOrAppend) {
    form_->setupUi(this);
    finishLayout();
    setBackground(240, 240, 240);

    hints_ = new HintLine(form_->Label121, HintLine::On::MouseMove, this);
    hints_->add(form_->Text4, QStringLiteral("注释：计算风速"));
    hints_->add(form_->Text5, QStringLiteral("注释：水域的平均水深"));
    hints_->add(form_->Text6, QStringLiteral("注释：浪程"));
    hints_->add(form_->Text3, QStringLiteral("注释：波浪的平均高度"));
    hints_->add(form_->Text1, QStringLiteral("注释：波列累计频率为1%的波浪高度"));
    hints_->add(form_->Text2, QStringLiteral("注释：桥下浪高，取1%频率浪高的2/3"));

    connect(form_->Command1, &QPushButton::clicked, this, &BridgeWaveWindow::calculate);
    connect(form_->Command4, &QPushButton::clicked, this, &BridgeWaveWindow::writeReport);
    connect(form_->Command3, &QPushButton::clicked, this, &BridgeWaveWindow::back);
    connect(form_->Command2, &QPushButton::clicked, this, &BridgeWaveWindow::quit);
}

BridgeWaveWindow::~BridgeWaveWindow() = default;

void BridgeWaveWindow::calculate() {
    compute([&] {
        const double v = readLeading(form_->Text4);
        const double d = readLeading(form_->Text5);
        const double f = readLeading(form_->Text6);
        const wave_under_bridge::Heights h = wave_under_bridge::compute(v, d, f);
        form_->Text1->setText(qs(h.onePercent));
        form_->Text3->setText(qs(h.meanText));
        form_->Text2->setText(qs(h.underBridge));
    });
}

void BridgeWaveWindow::writeReport() {
    report_.write([&] {
        // The fields as they stand now.
        report::Report r(report::threeLineSeparator());
        r.line().text("输入数据:");
        r.line().zoned({"风速（m/s）", "平均水深（m）", "浪程（m）"});
        r.line().zoned({fieldText(form_->Text4), fieldText(form_->Text5), fieldText(form_->Text6)});
        r.line().text("计算成果:");
        r.line().zoned({"波浪平均高度（m）", "波列累计频率为1%的波浪高度（m）", "桥下浪高（m）"});
        r.line().zoned({fieldText(form_->Text3), fieldText(form_->Text1), fieldText(form_->Text2)});
        return r;
    });
}

void BridgeWaveWindow::back() {
    backTo(QStringLiteral("Form1"));
    for (QLineEdit* field :
         {form_->Text4, form_->Text5, form_->Text6, form_->Text3, form_->Text1, form_->Text2})
        field->clear();
}

} // namespace qelvan
