#pragma once
// An Interaction for window tests: dialogs are cancelled (or answer the file a test
// chose), message titles and texts recorded, questions recorded and answered as the test
// asks (with their default button unless told), the desktop opens nothing (or says it did,
// as asked).
#include "common/interaction.h"

#include <QStringList>

namespace qelvan::test_support {

class QuietInteraction : public Interaction {
  public:
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return chosenFile;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override {
        return chosenFile;
    }
    void message(QWidget*, const QString& title, const QString& text, MessageIcon,
                 const QString& detail = QString()) override {
        titles << title;
        texts << text;
        details << detail;
    }
    Button ask(QWidget*, const Question& q) override {
        questions.push_back(q);
        return answer.value_or(q.defaultButton);
    }
    bool shellOpen(const QString& path) override {
        opened << path;
        return desktopOpens;
    }
    bool startProgram(const QString&) override { return false; }

    std::optional<QString> chosenFile; // what every file dialog answers; nothing: cancelled
    std::optional<Button> answer;      // what every question is answered
    QStringList titles;                // message boxes shown
    QStringList texts;                 // their texts
    QStringList details;               // and what each said failed
    std::vector<Question> questions;   // questions asked
    QStringList opened;                // documents the desktop was asked to open
    bool desktopOpens = true;          // what the desktop answers
};

} // namespace qelvan::test_support
