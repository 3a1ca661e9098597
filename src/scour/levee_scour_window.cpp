#include "scour/levee_scour_window.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "common/windows.h"
#include "scour/core/levee_scour.h"
#include "ui_levee_scour_window.h"

#include <QLabel>

namespace qelvan {

LeveeScourWindow::LeveeScourWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram), form_(std::make_unique<Ui::LeveeScourWindow>()),
      hints_(nullptr),
      report_(ui(), this, QString::fromUtf8(textReportFilter), report::Discipline::CreateOrAppend) {
    form_->setupUi(this);
    finishLayout();
    setBackground(192, 255, 192);

    hints_ = new HintLine(form_->Label121, HintLine::On::MouseMove, this);
    const std::pair<QWidget*, const char*> notes[] = {
        {form_->Text1, "注释：冲刷处的水深，以近似设计水位最大深度代替"},
        {form_->Text2, "注释：平均流速"},
        {form_->Text3, "注释：河床面上允许不冲流速"},
        {form_->Text4, "注释：与防护岸坡在平面上的形状有关，一般取值0.25"},
        {form_->Text11, "注释：水流流向与岸坡交角"},
        {form_->Text12, "注释：防护建筑物迎水面边坡系数"},
        {form_->Text13, "注释：坡脚处土壤计算粒径（cm）。取大于15%（按重量计）的筛孔直径"},
        {form_->Text5, "注释：通过滩地部分的设计流量"},
        {form_->Text6, "注释：河滩宽度，从河槽边缘至坡脚的距离"},
        {form_->Text7, "注释：河滩水深"},
        {form_->Text8, "注释：水流的局部冲刷流速"},
        {form_->Text9, "注释：水流流速分配不均匀系数"},
        {form_->Text17, "注释：设计流量"},
        {form_->Text18, "注释：原河道过水断面面积"},
        {form_->Text20, "注释：河道缩窄部分的断面面积"},
        {form_->Text21, "注释：水流的局部冲刷流速"},
    };
    for (const auto& [field, note] : notes)
        hints_->add(field, QString::fromUtf8(note));

    connect(form_->Command4, &QPushButton::clicked, this, &LeveeScourWindow::calculateParallel);
    connect(form_->Command1, &QPushButton::clicked, this, &LeveeScourWindow::writeParallelReport);
    connect(form_->Command9, &QPushButton::clicked, this,
            [this] { this->windows().show(QStringLiteral("Form21")); });
    connect(form_->Command5, &QPushButton::clicked, this,
            &LeveeScourWindow::calculateFloodplainBed);
    connect(form_->Command6, &QPushButton::clicked, this,
            &LeveeScourWindow::writeFloodplainBedReport);
    connect(form_->Command8, &QPushButton::clicked, this,
            &LeveeScourWindow::calculateWithoutFloodplain);
    connect(form_->Command7, &QPushButton::clicked, this,
            &LeveeScourWindow::writeWithoutFloodplainReport);
    connect(form_->Command3, &QPushButton::clicked, this,
            [this] { backTo(QStringLiteral("Form5")); });
    connect(form_->Command2, &QPushButton::clicked, this, &LeveeScourWindow::quit);
}

LeveeScourWindow::~LeveeScourWindow() = default;

double LeveeScourWindow::take(const QLineEdit* field, report::Value& kept) {
    kept = field->text().toStdString();
    return readWhole(field);
}

void LeveeScourWindow::calculateParallel() {
    compute([&] {
        const double hp = take(form_->Text1, hp_);
        hpRead_ = hp;
        const double vcp = take(form_->Text2, vcp_);
        const double vAllow = take(form_->Text3, vAllow_);
        const double n = take(form_->Text4, n_);
        h_ = levee::parallel(hp, vcp, vAllow, n).h;
        form_->Text19->setText(qs(formatFixed(h_, 2)));
    });
}

void LeveeScourWindow::calculateFloodplainBed() {
    compute([&] {
        const double alpha = take(form_->Text11, alpha_);
        const double m = take(form_->Text12, m_);
        const double d = take(form_->Text13, d_);
        const double q = take(form_->Text5, q_);
        const double b = take(form_->Text6, b_);
        const double h1 = take(form_->Text7, h1_);
        const levee::ObliqueResult r = levee::floodplainBed(alpha, m, d, q, b, h1);
        h_ = r.h;
        const std::string vj = formatFixed(r.vj, 2);
        const std::string eta = formatFixed(r.eta, 2);
        vj_ = vj;
        eta_ = eta;
        form_->Text16->setText(qs(formatSingle(h_)));
        form_->Text8->setText(qs(vj));
        form_->Text9->setText(qs(eta));
    });
}

void LeveeScourWindow::calculateWithoutFloodplain() {
    compute([&] {
        const double alpha = take(form_->Text11, alpha_);
        const double m = take(form_->Text12, m_);
        const double d = take(form_->Text13, d_);
        const double q = take(form_->Text17, q_);
        const double w = take(form_->Text18, w_);
        wp_ = toSingle(readWhole(form_->Text20));
        const levee::ObliqueResult r = levee::bedWithoutFloodplain(alpha, m, d, q, w, wp_);
        h_ = r.h;
        const std::string vj = formatFixed(r.vj, 2);
        vj_ = vj;
        form_->Text22->setText(qs(formatFixed(h_, 2)));
        form_->Text21->setText(qs(vj));
    });
}

void LeveeScourWindow::writeParallelReport() {
    report_.write([&] {
        // The depth after scour: the depth at the scour point plus the scour depth.
        report::Value after;
        if (hpRead_) after = formatFixed(*hpRead_ + double(h_), 2);
        report::Report r(report::threeLineSeparator());
        r.line().text("堤防规范水流平行于岸坡产生冲刷计算");
        r.line().text("输入数据:");
        r.line().zoned({"冲刷处水深（m）", "平均流速（m/s）", "允许不冲流速（m/s）", "系数n"});
        r.line().zoned({hp_, vcp_, vAllow_, n_});
        r.line().text("计算成果:");
        r.line().zoned({"冲刷后水深（m）", "冲刷深度（m）"});
        r.line().zoned({after, h_});
        return r;
    });
}

void LeveeScourWindow::writeFloodplainBedReport() {
    report_.write([&] {
        report::Report r(report::threeLineSeparator());
        r.line().text("堤防规范水流斜冲岸坡产生冲刷计算，滩地河床");
        r.line().text("输入数据:");
        r.line().zoned({"水流与岸坡交角（°）", "岸坡边坡系数m", "土壤粒径d（cm）",
                        "滩地设计流量（m3/s）", "河滩宽度B（m）", "河滩水深H1（m）",
                        "流速不均匀系数"});
        r.line().zoned({alpha_, m_, d_, q_, b_, h1_, eta_});
        r.line().text("计算成果:");
        r.line().zoned({"局部冲刷流速（m/s）", "冲刷深度（m）"});
        r.line().zoned({vj_, h_});
        return r;
    });
}

void LeveeScourWindow::writeWithoutFloodplainReport() {
    report_.write([&] {
        report::Report r(report::threeLineSeparator());
        r.line().text("堤防规范水流斜冲岸坡产生冲刷计算，无滩地河床");
        r.line().text("输入数据:");
        r.line().zoned({"水流与岸坡交角（°）", "岸坡边坡系数m", "土壤粒径d（cm）",
                        "设计流量（m3/s）", "原河道过水断面面积W（m2）",
                        "缩窄后河道断面面积Wp（m）"});
        r.line().zoned({alpha_, m_, d_, q_, w_, wp_});
        r.line().text("计算成果:");
        r.line().zoned({"局部冲刷流速（m/s）", "冲刷深度（m）"});
        r.line().zoned({vj_, h_});
        return r;
    });
}

} // namespace qelvan
