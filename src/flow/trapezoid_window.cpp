#include "flow/trapezoid_window.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/field.h"
#include "ui_trapezoid_window.h"

namespace qelvan {

TrapezoidWindow::TrapezoidWindow(Windows& windows)
    : Window(windows, Closing::EndsProgram), form_(std::make_unique<Ui::TrapezoidWindow>()),
      report_(ui(), this, textReportFilter, report::Discipline::CreateOrAppend) {
    form_->setupUi(this);
    finishLayout();
    setBackground(192, 255, 192);
    prepareResultBox(form_->Text7);

    connect(form_->Command1, &QPushButton::clicked, this, &TrapezoidWindow::calculate);
    connect(form_->Command6, &QPushButton::clicked, this, &TrapezoidWindow::writeReport);
    connect(form_->Command2, &QPushButton::clicked, this, &TrapezoidWindow::back);
    connect(form_->Command3, &QPushButton::clicked, this, &TrapezoidWindow::quit);
}

TrapezoidWindow::~TrapezoidWindow() = default;

void TrapezoidWindow::calculate() {
    compute([&] {
        trapezoid::Channel c;
        c.q = readLeading(form_->Text1);
        q_ = c.q;
        c.n = readLeading(form_->Text2);
        n_ = c.n;
        c.i = readLeading(form_->Text3);
        i_ = c.i;
        c.b = readLeading(form_->Text4);
        c.m = readLeading(form_->Text5);
        c.limit = toSingle(readLeading(form_->Text6));

        // The search leaves its working values in the window, also when it fails.
        if (!state_) state_.emplace();
        trapezoid::search(c, *state_);
        const trapezoid::State& s = *state_;

        const auto shown = [](double x, int k) {
            return qs(formatDouble(checked(roundExpr(x, k))));
        };
        const QString text = QStringLiteral("水深h=") + shown(s.h, 3) + QStringLiteral("m\r\n") +
                             QStringLiteral("流速=") + shown(c.q / s.area, 3) +
                             QStringLiteral("m/s\r\n") + QStringLiteral("上口宽B=") +
                             shown(s.width, 1) + QStringLiteral("m\r\n") +
                             QStringLiteral("过水断面面积=") + shown(s.area, 2);
        form_->Text7->setPlainText(text);
    });
}

void TrapezoidWindow::writeReport() {
    report_.write([&] {
        // A value that cannot be formed (nothing computed yet, or a zero area under the
        // velocity) prints as nothing.
        const auto fixed = [](std::optional<double> x) -> report::Value {
            if (!x || !std::isfinite(*x)) return std::monostate{};
            return formatFixed(*x, 2);
        };
        std::optional<double> h, v, a, chi, w;
        if (state_) {
            h = state_->h;
            a = state_->area;
            chi = state_->wetted;
            w = state_->width;
            if (q_ && state_->area != 0) v = *q_ / state_->area;
        }

        report::Report r(report::threeLineSeparator());
        r.line().text("…………梯形断面均匀流计算…………");
        r.line().text("输入数据:");
        r.line().zoned({"流量（m3/s）", "糙率", "纵坡", "底宽（m）", "边坡", "上口宽"});
        r.line().zoned({fieldText(form_->Text1), fieldText(form_->Text2), fieldText(form_->Text3),
                        fieldText(form_->Text4), fieldText(form_->Text5), fieldText(form_->Text6)});
        r.line().text("计算成果:");
        r.line().zoned(
            {"水深（m）", "流速（m/s）", "过水断面面积（m2）", "湿周（m）", "水面宽（m）"});
        r.line().zoned({fixed(h), fixed(v), fixed(a), fixed(chi), fixed(w)});
        return r;
    });
}

void TrapezoidWindow::back() {
    // 返回 empties the seven boxes; the working values stay for the next report.
    backTo(QStringLiteral("Form1"));
    for (QLineEdit* f :
         {form_->Text1, form_->Text2, form_->Text3, form_->Text4, form_->Text5, form_->Text6})
        f->clear();
    form_->Text7->clear();
}

} // namespace qelvan
