/*
 * Builds the rich-text picture for each of the five formulas the weir window offers.
 * weirFormulaPicture picks the expression and its legend by formula index and hands both to
 * formulaPicture. root draws each square root, either with a bar or in brackets. An index outside
 * 0..4 gives an empty string.
 */
#include "structures/formula_pictures.h"

#include "common/formula_picture.h"

namespace qelvan {

namespace {

// √ over a radicand: a plain radicand under a bar; one with sub- or superscripts in
// brackets, since a bar over them would break at each raised or lowered part.
QString root(const QString& radicand) {
    // A '<' means the radicand holds tags such as <sub>, so "2g" gets a bar while
    // "2gH<sub>0</sub>" is put in brackets.
    if (radicand.contains(QLatin1Char('<')))
        return QStringLiteral("√(") + radicand + QStringLiteral(")");
    return QStringLiteral("√") + overlined(radicand);
}

// H0 alone serves the culvert and sluice radicands; the weir formulas use H0 raised to 3/2.
const QString h0 = QStringLiteral("H<sub>0</sub>");
const QString h0Power = QStringLiteral("H<sub>0</sub><sup>3/2</sup>");

} // namespace

QString weirFormulaPicture(int formula) {
    // The cases follow the order of weir::Formula and of the methods' list: 0 general, 1
    // broad-crested, 2 sill-less, 3 pressure culvert, 4 sluice gate.
    switch (formula) {
    case 0:
        return formulaPicture(
            QStringLiteral("Q = m n b ") + root(QStringLiteral("2g")) + ' ' + h0Power,
            QStringLiteral("式中：m —— 流量系数；<br>b —— 单孔净宽；<br>n —— 堰闸孔数；"
                           "<br>H<sub>0</sub> —— 堰顶全水头。"));
    case 1:
        return formulaPicture(QStringLiteral("Q = δ<sub>s</sub> ε<sub>1</sub> m n b′ ") +
                                  root(QStringLiteral("2g")) + ' ' + h0Power,
                              QStringLiteral("式中：δ<sub>s</sub> —— 淹没系数；<br>m —— 流量系数；"
                                             "<br>b′ —— 单孔净宽；<br>n —— 堰闸孔数；"
                                             "<br>H<sub>0</sub> —— 堰顶全水头。"));
    case 2:
        return formulaPicture(
            QStringLiteral("Q = δ<sub>s</sub> m′ n b′ ") + root(QStringLiteral("2g")) + ' ' +
                h0Power,
            QStringLiteral("式中：δ<sub>s</sub> —— 淹没系数；"
                           "<br>m′ —— 含侧收缩影响的流量系数；<br>b′ —— 单孔净宽；"
                           "<br>n —— 堰闸孔数；<br>H<sub>0</sub> —— 堰顶全水头。"));
    // The culvert picture also shows φ0 = 1/√(1 + ξ1 + ξ3); the calculation does not derive φ0 and
    // takes it as a typed input.
    case 3:
        return formulaPicture(
            QStringLiteral("Q = φ<sub>0</sub> ω ") +
                root(QStringLiteral("2g(") + h0 + QStringLiteral(" + IL − h<sub>0</sub>)")) +
                QStringLiteral("<br>φ<sub>0</sub> = 1 / ") +
                root(QStringLiteral("1 + ξ<sub>1</sub> + ξ<sub>3</sub>")),
            QStringLiteral("式中：ξ<sub>1</sub> —— 进口损失系数，有压涵洞取0.25；"
                           "<br>ξ<sub>3</sub> —— 沿程损失系数；"
                           "<br>H<sub>0</sub> —— 上游全水头；φ<sub>0</sub> —— 流量系数；"
                           "<br>ω —— 过水断面面积；I —— 纵坡；L —— 涵洞长度；"
                           "<br>h<sub>0</sub> —— 下游水深。"));
    // μ is shown by its formula in e and H, the two inputs the calculation derives it from.
    case 4:
        return formulaPicture(
            QStringLiteral("Q = μ b e ") + root(QStringLiteral("2g") + h0) +
                QStringLiteral("<br>μ = 0.60 − 0.176 e / H"),
            QStringLiteral("式中：e —— 闸孔开度；<br>H —— 闸前水深；"
                           "<br>H<sub>0</sub> —— 闸前全水头；<br>b —— 闸孔净宽。"));
    }
    return {};
}

} // namespace qelvan
