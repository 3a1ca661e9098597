#include "common/interaction.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace qelvan {

QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // "文本文档(*.txt)" already names its patterns in parentheses, as Qt expects;
        // "文本文件(.txt)" names none that Qt could use, so they are added.
        const QString named = '(' + patterns + ')';
        out << (desc.endsWith(named) ? desc : desc + QStringLiteral(" ") + named);
    }
    return out.join(QStringLiteral(";;"));
}

std::optional<QString> DesktopInteraction::saveFileName(QWidget* owner, const QString& filter,
                                                        const QString& initial) {
    // No overwrite prompt: choosing an existing file appends the report to it.
    const QString name = QFileDialog::getSaveFileName(owner, QString(), initial, qtFilter(filter),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> DesktopInteraction::openFileName(QWidget* owner, const QString& filter,
                                                        const QString& initial) {
    // Open dialogs pick the survey files of the natural-section windows.
    const QString name =
        QFileDialog::getOpenFileName(owner, QStringLiteral("打开文件"), initial, qtFilter(filter));
    if (name.isEmpty()) return std::nullopt;
    return name;
}

void DesktopInteraction::message(QWidget* owner, const QString& title, const QString& text,
                                 MessageIcon icon, const QString& detail) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // In the order of MessageIcon.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Critical};
    box.setIcon(icons[static_cast<int>(icon)]);
    box.setInformativeText(detail);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool DesktopInteraction::shellOpen(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopInteraction::startProgram(const QString& path) {
    return QProcess::startDetached(path, {});
}

} // namespace qelvan
