/*
 * Builds the two rich-text pictures for the backwater window. Each picture hands formulaPicture a
 * formula and a legend of symbols, both assembled from HTML fragments with sub- and superscript
 * tags. The velocity symbols are built once per picture and spliced into both the formula and the
 * legend, so each symbol reads the same in the formula and in its explanation.
 */
#include "bridge/backwater_pictures.h"

#include "common/formula_picture.h"

namespace qelvan {

namespace {

// A mean velocity: V with a bar over it and a subscript.
QString mean(const QString& sub) {
    // Only the letter V goes through overlined; the subscript follows outside it, so mean("m")
    // gives an overlined V followed by <sub>m</sub>.
    return overlined(QStringLiteral("V")) + QStringLiteral("<sub>") + sub +
           QStringLiteral("</sub>");
}

} // namespace

// Formula ΔZ = η (V̄m² − V̄0²) plus its legend. vm and v0 are inserted into both texts, so the
// symbols match between formula and explanation.
QString codeFormulaPicture() {
    const QString vm = mean(QStringLiteral("m"));
    const QString v0 = mean(QStringLiteral("0"));
    return formulaPicture(
        QStringLiteral("ΔZ = η (") + vm + QStringLiteral("<sup>2</sup> − ") + v0 +
            QStringLiteral("<sup>2</sup>)"),
        QStringLiteral("式中：ΔZ —— 壅水高度（m）；<br>"
                       "η —— 系数，按阻水情况取0.05～0.15，阻水多者取大值；<br>") +
            vm + QStringLiteral(" —— 建桥后桥下平均流速（m/s），") + vm +
            QStringLiteral(" = Q<sub>p</sub> / A<sub>j</sub>；<br>"
                           "Q<sub>p</sub> —— 设计流量（m<sup>3</sup>/s）；<br>"
                           "A<sub>j</sub> —— 工程过水面积（m<sup>2</sup>）；<br>") +
            v0 + QStringLiteral(" —— 天然平均流速（m/s）。"));
}

// Three formula lines joined by <br>: the height Δhs and the two velocities it depends on. Vs′
// carries a prime character, not a superscript, so it cannot clash with the <sup>2</sup> squares
// that follow it.
QString headFormulaPicture() {
    const QString vs = QStringLiteral("V<sub>s</sub>′");
    const QString v1 = QStringLiteral("V<sub>1</sub>");
    const QString hs = QStringLiteral("h<sub>s</sub>");
    return formulaPicture(
        QStringLiteral("Δ") + hs + QStringLiteral(" = α/(2g) · (") + vs +
            QStringLiteral("<sup>2</sup> − ") + v1 + QStringLiteral("<sup>2</sup>)<br>") + vs +
            QStringLiteral(" = Q / (ε ") + hs + QStringLiteral(" Σb)<br>") + v1 +
            QStringLiteral(" = Q / [B (") + hs + QStringLiteral(" + Δ") + hs + QStringLiteral(")]"),
        QStringLiteral("式中：Q —— 流量（m<sup>3</sup>/s）；<br>"
                       "B —— 无桥墩时的断面宽度（m）；<br>"
                       "b —— 两桥墩间净宽（m）；<br>") +
            hs + QStringLiteral(" —— 桥墩下游正常水深（m）；<br>") + vs +
            QStringLiteral(" —— 正常水深时扣除桥墩厚度后有效断面平均流速（m/s）；<br>") + v1 +
            QStringLiteral(" —— 上游最大壅水处断面平均流速（m/s）；<br>"
                           "h<sub>1</sub> —— 最大壅水处水深（m）；<br>Δ") +
            hs + QStringLiteral(" —— 最大壅水高度，h<sub>1</sub>与") + hs +
            QStringLiteral("之差（m）；<br>"
                           "α —— 动能修正系数；ε —— 过水断面收缩系数；<br>"
                           "一般取α = 1.1，ε = 0.85～0.95。"));
}

} // namespace qelvan
