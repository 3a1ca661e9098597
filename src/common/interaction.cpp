/*
 * Implements the desktop side of the interaction seam with Qt dialogs, plus shared helpers. Button
 * captions and roles come from one table, a pipe-separated filter is turned into Qt's form, and a
 * typed save name gets the chosen type's ending. saveFileName applies withTypeEnding to the name
 * the dialog returns. openFileName stores the folder of each opened file in QSettings for the next
 * dialog. ask maps the clicked QPushButton back to its Button through the pairs it made.
 */
#include "common/interaction.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace qelvan {

namespace {

// A button's caption and the QMessageBox role it is added with.
struct ButtonForm {
    Button button;
    const char* caption;
    QMessageBox::ButtonRole role; // Escape presses the button that declines
};
// One entry per Button value. formOf and buttonCaptioned search it in order, so the captions must
// stay distinct for buttonCaptioned to map a caption back to the right button.
constexpr ButtonForm buttonForms[] = {
    {Button::Yes, "是", QMessageBox::YesRole},
    {Button::No, "否", QMessageBox::NoRole},
    {Button::Save, "保存", QMessageBox::AcceptRole},
    {Button::DontSave, "不保存", QMessageBox::DestructiveRole},
    {Button::Cancel, "取消", QMessageBox::RejectRole},
    {Button::Restore, "恢复", QMessageBox::AcceptRole},
    {Button::Discard, "丢弃", QMessageBox::DestructiveRole},
    {Button::UseFile, "使用文件", QMessageBox::AcceptRole},
    {Button::UseCopy, "使用工程中的副本", QMessageBox::RejectRole},
};

const ButtonForm& formOf(Button button) {
    for (const ButtonForm& f : buttonForms)
        if (f.button == button) return f;
    return buttonForms[0]; // every button has its form
}

// Turns CR LF into LF, which the box shows as one line break; a lone CR is left as it is.
QString lineFeeds(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QString caption(Button button) {
    return QString::fromUtf8(formOf(button).caption);
}

// Compares exactly and case-sensitively with each caption; text matching none gives nullopt.
std::optional<Button> buttonCaptioned(const QString& text) {
    for (const ButtonForm& f : buttonForms)
        if (text == QString::fromUtf8(f.caption)) return f.button;
    return std::nullopt;
}

// Reads the filter as pairs of description and pattern. "文本文档(*.txt)|*.txt|所有文件(*.*)|*.*" splits
// into four parts and gives "文本文档(*.txt);;所有文件(*.*)". A last part left without a pattern is
// dropped.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        // Several patterns "*.a;*.b" become "*.a *.b", the space-separated form Qt reads inside
        // parentheses.
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // "文本文档(*.txt)" already names its patterns in parentheses, as Qt expects;
        // "文本文件(.txt)" names none that Qt could use, so they are added.
        const QString named = '(' + patterns + ')';
        out << (desc.endsWith(named) ? desc : desc + QStringLiteral(" ") + named);
    }
    return out.join(QStringLiteral(";;"));
}

QString withTypeEnding(const QString& name, const QString& chosenType) {
    // Captures the first ending after "(*": for "文本文档(*.txt)" group 1 is ".txt". "(*.*)" does not
    // match, because the character after the dot may not be "*".
    static const QRegularExpression ending(QStringLiteral("\\(\\*(\\.[^*. ;)]+)"));
    const QRegularExpressionMatch m = ending.match(chosenType);
    const QFileInfo typed(name);
    // The name is returned unchanged when the type has no concrete ending, when the name already
    // has a suffix ("a.b"), or when it names an existing folder.
    if (!m.hasMatch() || !typed.suffix().isEmpty() || typed.isDir()) return name;
    return name + m.captured(1);
}

std::optional<QString> DesktopInteraction::saveFileName(QWidget* owner, const QString& filter,
                                                        const QString& initial) {
    // No overwrite prompt: choosing an existing file appends the report to it.
    QString chosenType;
    // chosenType receives the filter entry selected in the dialog, which withTypeEnding reads.
    const QString name =
        QFileDialog::getSaveFileName(owner, QString(), initial, qtFilter(filter), &chosenType,
                                     QFileDialog::DontConfirmOverwrite);
    // The Qt dialog returns an empty name when it is cancelled.
    if (name.isEmpty()) return std::nullopt;
    return withTypeEnding(name, chosenType);
}

std::optional<QString> DesktopInteraction::openFileName(QWidget* owner, const QString& filter,
                                                        const QString& initial) {
    // Open dialogs pick the survey files of the natural-section windows.
    QSettings settings;
    const QString last = settings.value(QStringLiteral("dialogs/openFolder")).toString();
    // The start folder is the caller's initial path first, then the folder saved from the last
    // opened file, then firstFolder_.
    const QString start = !initial.isEmpty() ? initial : !last.isEmpty() ? last : firstFolder_;
    const QString name =
        QFileDialog::getOpenFileName(owner, QStringLiteral("打开文件"), start, qtFilter(filter));
    if (name.isEmpty()) return std::nullopt;
    // Stores the chosen file's folder, not the file, under the same key that was read above.
    settings.setValue(QStringLiteral("dialogs/openFolder"), QFileInfo(name).absolutePath());
    return name;
}

void DesktopInteraction::message(QWidget* owner, const QString& title, const QString& text,
                                 MessageIcon icon, const QString& detail) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(lineFeeds(text));
    // In the order of MessageIcon.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Critical};
    // Indexes the array by the enum's value: MessageIcon::Critical is 4 and picks
    // QMessageBox::Critical.
    box.setIcon(icons[static_cast<int>(icon)]);
    box.setInformativeText(detail);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Button DesktopInteraction::ask(QWidget* owner, const Question& question) {
    QMessageBox box(owner);
    box.setWindowTitle(question.title);
    box.setText(lineFeeds(question.text));
    box.setIcon(QMessageBox::Question);
    // Pairs each added QPushButton with its Button, so the clicked one can be turned back into an
    // answer.
    std::vector<std::pair<QAbstractButton*, Button>> made;
    for (Button b : question.buttons) {
        QPushButton* pushed = box.addButton(caption(b), formOf(b).role);
        // If defaultButton is not among question.buttons, no default button is set.
        if (b == question.defaultButton) box.setDefaultButton(pushed);
        made.emplace_back(pushed, b);
    }
    box.exec();
    for (const auto& [pushed, b] : made)
        if (box.clickedButton() == pushed) return b;
    // When clickedButton matches none of the added buttons, the answer is the default button.
    return question.defaultButton;
}

bool DesktopInteraction::shellOpen(const QString& path) {
    // fromLocalFile turns the path into a file URL, so the desktop picks the program registered
    // for its type.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopInteraction::startProgram(const QString& path) {
    // Starts the program with no arguments, detached from this process.
    return QProcess::startDetached(path, {});
}

} // namespace qelvan
