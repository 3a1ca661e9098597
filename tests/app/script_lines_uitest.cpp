// The Qt-free script parser against the way Qt itself reads a script: QString::split at
// LF, a CR chopped, QString::trimmed for blank and comment lines.
#include "app/core/script_lines.h"

#include <QChar>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace qelvan::script {
namespace {

TEST(ScriptLinesQt, BlanksAreExactlyQtSpaces) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue; // surrogates: no characters
        // isBlank must agree with QChar::isSpace for every BMP code point outside the surrogates.
        // ASSERT stops at the first disagreement and prints it in hex.
        ASSERT_EQ(isBlank(c), QChar(static_cast<char16_t>(c)).isSpace()) << std::hex << static_cast<unsigned>(c);
    }
}

struct QtLine {
    int number;
    QString verb, args;
};

// Reading a script with QString, as script mode first did.
std::vector<QtLine> qtParse(const QString& text) {
    std::vector<QtLine> out;
    // Splitting at LF gives one more piece than there are LFs, so a final LF leaves an empty last
    // piece that trimmed() then skips. i+1 numbers every piece.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        // The verb ends at the first U+0020 of the untrimmed line, so a leading space gives an
        // empty verb, as in parse.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        out.push_back(blank < 0 ? QtLine{i + 1, line, QString()}
                                : QtLine{i + 1, line.left(blank), line.mid(blank + 1)});
    }
    return out;
}

void expectSame(const QByteArray& bytes) {
    // QString::fromUtf8 turns invalid bytes into replacement characters and toStdString writes
    // them back as UTF-8, so parse is given the text as Qt decoded it, not the raw bytes.
    const QString text = QString::fromUtf8(bytes);
    const std::vector<QtLine> want = qtParse(text);
    const std::vector<Line> got = parse(text.toStdString());
    // Failures print the input in hex, since the samples hold control and invalid bytes.
    ASSERT_EQ(got.size(), want.size()) << bytes.toHex().toStdString();
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].number, want[k].number);
        EXPECT_EQ(QString::fromStdString(got[k].verbText), want[k].verb);
        EXPECT_EQ(QString::fromStdString(got[k].args), want[k].args);
    }
}

TEST(ScriptLinesQt, SameLinesAsQtReadsThem) {
    const char* const samples[] = {
        "",
        "\n",
        "click Form1.Command3\n",
        " \t\r\n#x\n set a b\r\n",
        "\xe3\x80\x80\n\xe2\x80\xa8#\n",
        "print x\r\r\n",
        "set Form4.Text1  \xe6\xb0\xb4 \n\xff\xfe\n\xe6\xb0\n#\xc2\x85",
        "\xc2\x85windows",
    };
    for (const char* s : samples)
        expectSame(QByteArray(s));

    // Random scripts over an alphabet of the characters that matter.
    const QByteArray pieces[] = {
        " ",        "\t",   "\n",           "\r",           "#",
        "set",      "x",    "\xe3\x80\x80", "\xc2\xa0",     "\xe2\x80\xa8",
        "\xc2\x85", "\xff", "\xe6\xb0",     "\xe6\xb0\xb4", QByteArray("\0", 1),
        "\x0b",     "\x1c"};
    // A fixed seed, so the same 20000 scripts are tried on every run and a failure can be
    // reproduced.
    QRandomGenerator random(17);
    for (int n = 0; n < 20000; ++n) {
        QByteArray bytes;
        // bounded(12) excludes 12, so each script joins 0 to 11 pieces.
        const int length = random.bounded(12);
        for (int k = 0; k < length; ++k)
            bytes += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
        expectSame(bytes);
    }
}

} // namespace
} // namespace qelvan::script
