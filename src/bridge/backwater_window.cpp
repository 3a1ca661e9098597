#include "bridge/backwater_window.h"

#include "bridge/backwater_pictures.h"
#include "common/core/number_format.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "ui_backwater_window.h"

#include <optional>

namespace qelvan {

namespace {

const char* const backwaterReportFilter =
    "数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

// A stored number in a fixed-decimal pattern; empty before the first computation.
template <class T> std::string fixed(const std::optional<T>& x, int decimals) {
    return x ? formatFixed(*x, decimals) : std::string();
}

// The flow is printed as its ordinary text, without the blanks of a number item.
std::string flowText(const std::optional<double>& q) {
    return q ? formatDouble(*q) : std::string();
}

} // namespace

BackwaterWindow::BackwaterWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram), form_(std::make_unique<Ui::BackwaterWindow>()),
      report_(ui(), this, QString::fromUtf8(backwaterReportFilter),
              report::Discipline::AlwaysAppend) {
    form_->setupUi(this);
    finishLayout();

    form_->Picture1->setText(codeFormulaPicture());
    form_->Image1->setText(headFormulaPicture());

    codeHints_ = new HintLine(form_->Label3, HintLine::On::MouseMoveAndFocus, this);
    codeHints_->add(form_->Text2, QStringLiteral("注释:洪水流量"));
    codeHints_->add(form_->Text3, QStringLiteral("注释:桥址处天然断面，洪水过流面积"));
    codeHints_->add(form_->Text5, QStringLiteral("注释:建桥后，桥下洪水过流面积"));
    codeHints_->add(form_->Text6, QStringLiteral("注释:河流与桥梁的法向交角，单位“°”"));
    codeHints_->add(form_->Text9, QStringLiteral("注释:河道纵坡，用小数表示"));

    headHints_ = new HintLine(form_->Label4, HintLine::On::MouseMove, this);
    headHints_->add(form_->Text7, QStringLiteral("注释:洪水流量"));
    headHints_->add(form_->Text8, QStringLiteral("注释:桥墩下游正常水深"));
    headHints_->add(form_->Text10, QStringLiteral("注释:无桥墩时的水面宽度"));
    headHints_->add(form_->Text11, QStringLiteral("注释:天然水面宽减去阻水桥墩厚"));
    headHints_->add(form_->Text13, QStringLiteral("注释:过水断面收缩系数，一般取0.85～0.95"));
    headHints_->add(form_->Text12, QStringLiteral("注释:河道纵坡，用小数表示"));

    connect(form_->Command1, &QPushButton::clicked, this, &BackwaterWindow::calculateCode);
    connect(form_->Command6, &QPushButton::clicked, this, &BackwaterWindow::writeCodeReport);
    connect(form_->Command8, &QPushButton::clicked, this, &BackwaterWindow::calculateHead);
    connect(form_->Command7, &QPushButton::clicked, this, &BackwaterWindow::writeHeadReport);
    for (QPushButton* back : {form_->Command4, form_->Command2})
        connect(back, &QPushButton::clicked, this, [this] { backTo(QStringLiteral("Form1")); });
    for (QPushButton* end : {form_->Command5, form_->Command3})
        connect(end, &QPushButton::clicked, this, &BackwaterWindow::quit);
}

BackwaterWindow::~BackwaterWindow() = default;

void BackwaterWindow::calculateCode() {
    compute([&] {
        // Each value read is kept at once, so a later failing step leaves it recorded.
        const double q = readLeading(form_->Text2);
        shared_.q = q;
        const double a0 = readLeading(form_->Text3);
        code_.a0 = a0;
        const double aq = readLeading(form_->Text5);
        code_.aq = aq;
        const double theta = readLeading(form_->Text6);
        code_.theta = theta;
        const double i = readLeading(form_->Text9);
        shared_.i = i;

        backwater::Soil soil = backwater::Soil::None;
        if (form_->Option1->isChecked())
            soil = backwater::Soil::Loose;
        else if (form_->Option2->isChecked())
            soil = backwater::Soil::Medium;
        else if (form_->Option3->isChecked())
            soil = backwater::Soil::Dense;

        backwater::codeMethod({q, a0, aq, theta, i, soil}, shared_, code_);

        form_->Text1->setPlainText(QStringLiteral("计算系数η=") + qs(formatFixed(code_.eta, 2)) +
                                   QStringLiteral("\r\n壅水高度Z=") + qs(*code_.height) +
                                   QStringLiteral("\r\n壅水长度L=") +
                                   qs(formatFixed(shared_.length, 0)));
    });
}

void BackwaterWindow::writeCodeReport() {
    report_.write([&] {
        report::Report r(report::threeLineSeparator());
        r.line().text("交通规范公式法,").zone().text("……");
        r.line().text("输入数据:");
        r.line().separated(",", {"流量（m3/s）", "天然过流面积（m2）", "桥下过流面积（m2）",
                                 "河流与桥梁法向交角（°）", "河道纵坡", "土质"});
        r.line().separated(",", {flowText(shared_.q), report::valueOf(code_.a0),
                                 report::valueOf(code_.aq), report::valueOf(code_.theta),
                                 report::valueOf(shared_.i), code_.soilName});
        r.line().text("过程参数:");
        r.line().separated(",",
                           {"断面平均流速（m/s）", "冲刷系数P", "桥下平均流速（m/s）", "系数η"});
        r.line().separated(",", {fixed(code_.v0, 2), fixed(code_.p, 2), fixed(code_.vm, 2),
                                 formatFixed(code_.eta, 2)});
        r.line().text("计算成果:");
        r.line().separated(",", {"壅水高度（m）", "壅水长度（m）"});
        r.line().separated(",", {code_.height ? report::Value(*code_.height) : report::Value(),
                                 formatFixed(shared_.length, 0)});
        return r;
    });
}

void BackwaterWindow::calculateHead() {
    compute([&] {
        const double q = readLeading(form_->Text7);
        shared_.q = q;
        const double hs = readLeading(form_->Text8);
        head_.hs = hs;
        const double b = readLeading(form_->Text10);
        head_.b = b;
        const double sumB = readLeading(form_->Text11);
        head_.sumB = sumB;
        const double epsilon = readLeading(form_->Text13);
        head_.epsilon = epsilon;
        const double i = readLeading(form_->Text12);
        shared_.i = i;

        backwater::headMethod({q, hs, b, sumB, epsilon, i}, shared_, head_);

        form_->Text4->setPlainText(QStringLiteral("壅水高度=") + qs(formatFixed(*head_.height, 3)) +
                                   QStringLiteral("\r\n壅水长度=") +
                                   qs(formatFixed(shared_.length, 0)));
    });
}

void BackwaterWindow::writeHeadReport() {
    report_.write([&] {
        report::Report r(report::threeLineSeparator());
        r.line().text("流速水头差法,").zone().text("……");
        r.line().text("输入数据:");
        r.line().separated(",", {"流量（m3/s）", "正常水深（m）", "天然水面宽（m）",
                                 "过水桥孔净宽（m）", "河道纵坡"});
        r.line().separated(",", {flowText(shared_.q), report::valueOf(head_.hs),
                                 report::valueOf(head_.b), report::valueOf(head_.sumB),
                                 report::valueOf(shared_.i)});
        r.line().text("参数选取:");
        r.line().separated(
            ",", {"断面平均流速（m/s）", "有效过水断面平均流速", "动能修正系数α", "收缩系数ε"});
        r.line().separated(
            ",", {fixed(head_.v1, 2), fixed(head_.vs, 2), "1.1", fixed(head_.epsilon, 2)});
        r.line().text("计算成果:");
        r.line().separated(",", {"壅水高度（m）", "壅水长度（m）"});
        r.line().separated(",", {fixed(head_.height, 3), shared_.length});
        return r;
    });
}

} // namespace qelvan
