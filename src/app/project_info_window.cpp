/*
 * A dialog with one labelled field per key of project::dataKeys: a multi-line box for 备注 and a
 * line edit for each other key. Each time it is shown, the fields are refilled from the
 * ProjectKeeper's data. 确定 gathers the texts back in the same key order and hands them to the
 * keeper, and 取消 only hides the window. The line edits sit in lines_ in key order with 备注 skipped,
 * and every loop here relies on that order.
 */
#include "app/project_info_window.h"

#include "app/project_keeper.h"
#include "common/core/project_file.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qelvan {

namespace {

// A string_view need not end in a zero, so its length is passed with the pointer.
QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

ProjectInfoWindow::ProjectInfoWindow(Windows& windows, ProjectKeeper& keeper)
    : Window(windows, Closing::ClosesSelf, Placement::Centred, Ground::LightGreen),
      keeper_(keeper) {
    setWindowTitle(QStringLiteral("工程信息"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (std::string_view key : project::dataKeys) {
        grid->addWidget(new QLabel(qsv(key), this), row, 0, Qt::AlignRight | Qt::AlignTop);
        QWidget* field = nullptr;
        if (key == "备注") {
            note_ = new QPlainTextEdit(this);
            // Fields are named Text1, Text2, … by row, counting from one.
            note_->setObjectName(QStringLiteral("Text%1").arg(row + 1));
            note_->setFixedHeight(72);
            field = note_;
        } else {
            auto* line = new QLineEdit(this);
            line->setObjectName(QStringLiteral("Text%1").arg(row + 1));
            lines_.push_back(line);
            field = line;
        }
        grid->addWidget(field, row++, 1, 1, 2);
    }
    // The fourth line edit, 日期 by the order of dataKeys, shows today's date as a grey hint; a
    // placeholder is not part of text(), so it is stored only if typed.
    lines_[3]->setPlaceholderText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    grid->addWidget(ok, row, 1);
    grid->addWidget(cancel, row, 2);
    resize(420, sizeHint().height());
    finishLayout();

    connect(ok, &QPushButton::clicked, this, [this] {
        std::map<std::string, std::string> data;
        std::size_t k = 0;
        for (std::string_view key : project::dataKeys) {
            // k walks lines_ in the order the constructor filled it, so each key meets its own
            // field.
            const QString text =
                key == "备注" ? note_->toPlainText() : lines_[k++]->text();
            // Empty fields are left out, so clearing a field drops its key; setData ignores a map
            // equal to the one already held.
            if (!text.isEmpty()) data[std::string(key)] = text.toStdString();
        }
        keeper_.setData(data);
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void ProjectInfoWindow::showEvent(QShowEvent* e) {
    // The texts as the project holds them now.
    std::size_t k = 0;
    for (std::string_view key : project::dataKeys) {
        const auto it = keeper_.data().data.find(std::string(key));
        // A key the project lacks clears its field, so text from an earlier showing does not
        // linger.
        const QString text = it == keeper_.data().data.end() ? QString() : QString::fromStdString(it->second);
        if (key == "备注")
            note_->setPlainText(text);
        else
            lines_[k++]->setText(text);
    }
    Window::showEvent(e);
}

} // namespace qelvan
