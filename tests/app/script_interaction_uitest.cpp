// Script mode's answers to questions: printed as a message box is, answered with the
// button `answer` prepared, once, or with the question's default.
#include "app/script_interaction.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Collects what a ScriptInteraction writes into memory through POSIX open_memstream. `text` and
// `size` are declared before `out`, so they exist when open_memstream takes their addresses. The
// stream updates them only on flush or close, hence the fflush in `lines`. The destructor closes
// the stream before freeing the buffer.
struct Printed {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ~Printed() {
        if (out) std::fclose(out);
        std::free(text);
    }
    std::string lines() {
        std::fflush(out);
        return std::string(text, size);
    }
};

// Offers Yes and No with No as the default. The text's line break shows up as "|" in the printed
// line.
const Question replace{QStringLiteral("确认另存为"),
                       QStringLiteral("plot.png 已存在。\n要替换它吗？"),
                       {Button::Yes, Button::No},
                       Button::No};

TEST(ScriptQuestion, PrintedAsAMessageBoxAndAnsweredAsPrepared) {
    const struct {
        const char* name;
        std::optional<Button> prepared;
        Button chosen;
    } cases[] = {
        {"nothing prepared: the default", std::nullopt, Button::No},
        {"是 prepared", Button::Yes, Button::Yes},
        {"否 prepared", Button::No, Button::No},
    };
    for (const auto& c : cases) {
        // A fresh stream and interaction for each case, so no prepared answer carries over from
        // the one before.
        Printed printed;
        ScriptInteraction io(printed.out);
        if (c.prepared) io.prepareQuestionAnswer(*c.prepared);
        EXPECT_EQ(io.ask(nullptr, replace), c.chosen) << c.name;
        EXPECT_EQ(printed.lines(), "message [确认另存为] plot.png 已存在。|要替换它吗？\n")
            << c.name;
        EXPECT_EQ(io.takeFailure(), std::nullopt) << c.name;
    }
}

// The prepared file answer is used by the save dialog without taking the question answer. The
// first ask uses Yes; the second finds nothing prepared and gets the default No.
TEST(ScriptQuestion, AnAnswerServesOneQuestion) {
    Printed printed;
    ScriptInteraction io(printed.out);
    io.prepareQuestionAnswer(Button::Yes);
    // a file dialog does not take it
    io.prepareFileAnswer(QStringLiteral("x.png"));
    EXPECT_EQ(io.saveFileName(nullptr, QStringLiteral("PNG(*.png)|*.png"), {}),
              QStringLiteral("x.png"));
    EXPECT_EQ(io.ask(nullptr, replace), Button::Yes);
    EXPECT_EQ(io.ask(nullptr, replace), Button::No);
}

TEST(ScriptQuestion, AnAnswerTheQuestionDoesNotOfferIsAFailureOfThatAction) {
    Printed printed;
    ScriptInteraction io(printed.out);
    const Question onlyYes{
        QStringLiteral("提示"), QStringLiteral("继续？"), {Button::Yes}, Button::Yes};
    io.prepareQuestionAnswer(Button::No);
    // A prepared No that the question does not offer gives the question's default, Yes, and leaves
    // a failure naming the question and the button.
    EXPECT_EQ(io.ask(nullptr, onlyYes), Button::Yes);
    EXPECT_EQ(io.takeFailure(), "the question [提示] has no button 否");
    EXPECT_EQ(io.takeFailure(), std::nullopt); // told once
}

TEST(ScriptQuestion, ButtonsAreNamedByTheirCaptions) {
    EXPECT_EQ(buttonCaptioned(QStringLiteral("是")), Button::Yes);
    EXPECT_EQ(buttonCaptioned(QStringLiteral("否")), Button::No);
    EXPECT_EQ(buttonCaptioned(QStringLiteral("取消")), Button::Cancel);
    // Only the exact captions match: a trailing blank, the English word, another caption or two
    // captions joined give nullopt. Every listed button comes back from its own caption.
    for (const char* junk : {"", "是 ", "Yes", "确定", "是否"})
        EXPECT_EQ(buttonCaptioned(QString::fromUtf8(junk)), std::nullopt) << junk;
    for (Button b : {Button::Yes, Button::No, Button::Save, Button::DontSave, Button::Cancel,
                     Button::Restore, Button::Discard, Button::UseFile, Button::UseCopy})
        EXPECT_EQ(buttonCaptioned(caption(b)), b);
}

} // namespace
} // namespace qelvan
