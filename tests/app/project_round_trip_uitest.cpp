// A project keeps every window's inputs exactly: drawn texts (whole, read in part, empty,
// blank) and choices in every field of every calculator, saved, cleared by 新建 and opened
// again, come back as they were typed, and 计算 gives the same results as before.
#include "../common/quiet_interaction.h"
#include "../temp_folder.h"
#include "app/catalogue.h"
#include "app/project_keeper.h"
#include "cases/case_book.h"
#include "common/bindings.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace qelvan {
namespace {

std::vector<Bindings*> bindingsIn(Windows& windows) {
    std::vector<Bindings*> all;
    for (const QString& name : windows.names())
        for (Bindings* b : windows.get(name)->findChildren<Bindings*>())
            all.push_back(b);
    return all;
}

std::string shown(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text().toStdString();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return box->toPlainText().toStdString();
    if (auto* option = qobject_cast<const QAbstractButton*>(w))
        return option->isChecked() ? "✓" : "·";
    return {};
}

using Fields = std::map<std::string, std::string>;

// The fields whose texts differ, one per line: "Form4.Text1: '10' ≠ ''".
std::string differences(const Fields& a, const Fields& b) {
    std::string out;
    for (const auto& [address, text] : a) {
        const auto other = b.find(address);
        const std::string there = other == b.end() ? "(none)" : other->second;
        if (there != text) out += address + ": '" + text + "' ≠ '" + there + "'\n";
    }
    return out;
}

// Every input and result widget of every bound method, by an address that names it.
Fields everyField(Windows& windows) {
    Fields all;
    for (Bindings* b : bindingsIn(windows))
        for (const Bindings::Bound* bound : b->bound())
            for (const Field& f : bound->binding.fields)
                for (const QWidget* w : f.widgets)
                    all[(w->window()->objectName() + '.' + w->objectName()).toStdString()] =
                        shown(w);
    return all;
}

// A text for an input: its worked example (or first text) as it stands, read in part, with
// a thousands comma, blank around it, or nothing at all.
QString drawnText(const Input& in, std::mt19937& draw) {
    const std::string base = !in.example.empty()   ? std::string(in.example)
                             : !in.initial.empty() ? std::string(in.initial)
                                                   : std::string("1.5");
    const QString text = QString::fromStdString(base);
    switch (draw() % 6) {
    case 0:
        return text + QStringLiteral("abc");
    case 1:
        return QStringLiteral("1,") + text;
    case 2:
        return QStringLiteral("  ") + text + QStringLiteral(" ");
    case 3:
        return {};
    default:
        return text;
    }
}

void fill(Windows& windows, std::mt19937& draw) {
    for (Bindings* b : bindingsIn(windows))
        for (const Bindings::Bound* bound : b->bound())
            for (const Input& in : bound->method->inputs) {
                const Field* f = fieldOf(bound->binding, in.name());
                if (in.names != Names::Nothing) {
                    const char* sample = in.names == Names::SectionFileWithBanks
                                             ? "/samples/floodplain-river.txt"
                                             : "/samples/natural-river.txt";
                    static_cast<QPlainTextEdit*>(f->widgets.front())
                        ->setPlainText(QStringLiteral(QELVAN_ASSETS) + QLatin1String(sample));
                } else if (auto* line = qobject_cast<QLineEdit*>(f->widgets.front())) {
                    line->setText(drawnText(in, draw));
                } else {
                    static_cast<QAbstractButton*>(f->widgets[draw() % f->widgets.size()])
                        ->setChecked(true);
                }
            }
}

void computeEverything(Windows& windows) {
    for (Bindings* b : bindingsIn(windows))
        for (const Bindings::Bound* bound : b->bound())
            if (bound->binding.compute->isEnabled()) bound->binding.compute->click();
    QApplication::processEvents();
}

TEST(ProjectRoundTrip, EveryFieldComesBackAsTypedAndComputesTheSame) {
    testing_support::TempFolder folder;
    const QString file = QString::fromStdString(folder.path()) + QStringLiteral("/a.qelvan");
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        test_support::QuietInteraction ui;
        ui.answer = Button::DontSave;
        Windows windows(ui);
        addAllWindows(windows);
        ProjectKeeper keeper(windows, QString(), false);
        std::mt19937 draw(seed);
        fill(windows, draw);
        QApplication::processEvents(); // what the windows do on an edit, as between keystrokes
        const Fields typed = everyField(windows);
        ASSERT_TRUE(keeper.saveAs(file));
        computeEverything(windows);
        const Fields computed = everyField(windows);

        ASSERT_TRUE(keeper.newProject());
        EXPECT_NE(differences(everyField(windows), typed), "");
        ASSERT_TRUE(keeper.open(file));
        EXPECT_EQ(differences(everyField(windows), typed), "");
        computeEverything(windows);
        EXPECT_EQ(differences(everyField(windows), computed), "");
    }
}

// A run that ends without closing (a crash, a kill) leaves the copy written at its last 计算;
// the next start offers it and 恢复 brings back every field as typed, 丢弃 none.
TEST(ProjectRecovery, TheNextStartRestoresWhatACrashedRunHadTyped) {
    testing_support::TempFolder folder;
    const QString recovery = QString::fromStdString(folder.path());
    for (const Button choice : {Button::Restore, Button::Discard}) {
        SCOPED_TRACE(caption(choice).toStdString());
        Fields typed, fresh;
        {
            test_support::QuietInteraction ui;
            Windows windows(ui);
            addAllWindows(windows);
            ProjectKeeper keeper(windows, recovery, false);
            fresh = everyField(windows);
            std::mt19937 draw(7);
            fill(windows, draw);
            QApplication::processEvents();
            typed = everyField(windows);
            // the copy is written after a 计算, whether it ran to its end or failed
            bindingsIn(windows).front()->bound().front()->binding.compute->click();
        } // ended without Windows::programEnded: as after a crash
        test_support::QuietInteraction ui;
        ui.answer = choice;
        Windows windows(ui);
        addAllWindows(windows);
        ProjectKeeper keeper(windows, recovery, false);
        keeper.offerRecovery();
        ASSERT_EQ(ui.questions.size(), 1u);
        const Fields now = everyField(windows);
        // only the inputs come back: compare them alone
        std::size_t inputsSame = 0, inputsAll = 0;
        for (Bindings* b : bindingsIn(windows))
            for (const Bindings::Bound* bound : b->bound())
                for (const Input& in : bound->method->inputs)
                    for (const QWidget* w : fieldOf(bound->binding, in.name())->widgets) {
                        const std::string address =
                            (w->window()->objectName() + '.' + w->objectName()).toStdString();
                        ++inputsAll;
                        const std::string& expected =
                            choice == Button::Restore ? typed.at(address) : fresh.at(address);
                        if (now.at(address) == expected)
                            ++inputsSame;
                        else
                            ADD_FAILURE() << address << ": '" << now.at(address) << "'";
                    }
        EXPECT_EQ(inputsSame, inputsAll);
        // the copy is gone once offered
        keeper.offerRecovery();
        EXPECT_EQ(ui.questions.size(), 1u);
    }
}

// A table of cases is kept in the recovery copy once 计算全部 has run, as a window's inputs
// are once 计算 has, without waiting for the minute of editing.
TEST(ProjectRecovery, ATableOfCasesComputedBeforeACrashComesBack) {
    testing_support::TempFolder folder;
    const QString recovery = QString::fromStdString(folder.path());
    const std::vector<std::string> typed{"10", "0.025", "0.001", "5", "1.5", ""};
    {
        test_support::QuietInteraction ui;
        Windows windows(ui);
        addAllWindows(windows);
        ProjectKeeper keeper(windows, recovery, false);
        QWidget* form4 = windows.get(QStringLiteral("Form4"));
        for (std::size_t k = 0; k < typed.size(); ++k)
            form4->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k + 1))
                ->setText(QString::fromStdString(typed[k]));
        form4->findChild<QAbstractButton*>(QStringLiteral("Command1Cases"))->click();
        windows.get(QStringLiteral("Form4Cases1"))
            ->findChild<QAbstractButton*>(QStringLiteral("ComputeAll"))
            ->click();
    } // ended without Windows::programEnded: as after a crash
    test_support::QuietInteraction ui;
    ui.answer = Button::Restore;
    Windows windows(ui);
    addAllWindows(windows);
    ProjectKeeper keeper(windows, recovery, false);
    keeper.offerRecovery();
    ASSERT_EQ(ui.questions.size(), 1u);
    const auto* book = windows.get(QStringLiteral("Form4"))->findChild<const CaseBook*>();
    ASSERT_NE(book, nullptr);
    const auto tables = book->tables();
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables.front().second->cases.size(), 1u);
    EXPECT_EQ(tables.front().second->cases.front().texts, typed);
}

} // namespace
} // namespace qelvan
