#pragma once
// An Interaction for window tests: dialogs are cancelled, message titles recorded, the
// desktop opens nothing (or says it did, as asked).
#include "common/interaction.h"

#include <QStringList>

namespace qelvan::test_support {

class QuietInteraction : public Interaction {
  public:
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    void message(QWidget*, const QString& title, const QString&, MessageIcon,
                 const QString& detail = QString()) override {
        titles << title;
        details << detail;
    }
    bool shellOpen(const QString& path) override {
        opened << path;
        return desktopOpens;
    }
    bool startProgram(const QString&) override { return false; }

    QStringList titles;       // message boxes shown
    QStringList details;      // and what each said failed
    QStringList opened;       // documents the desktop was asked to open
    bool desktopOpens = true; // what the desktop answers
};

} // namespace qelvan::test_support
