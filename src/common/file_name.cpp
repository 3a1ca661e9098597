/*
 * Checks that a path turns into system bytes and back unchanged. When it does not, usableFileName
 * shows an error naming the path and saying whether it was to be written or opened.
 */
#include "common/file_name.h"

#include "common/interaction.h"

#include <QFile>

namespace qelvan {

std::optional<QByteArray> fileNameBytes(const QString& path) {
    if (path.contains(QChar::ReplacementCharacter)) return std::nullopt;
    QByteArray bytes = QFile::encodeName(path);
    // A name that does not decode back to itself stands for other bytes than the path shown, so it
    // is refused.
    if (QFile::decodeName(bytes) != path) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> usableFileName(Interaction& ui, QWidget* owner, const QString& path,
                                         FileUse use) {
    std::optional<QByteArray> bytes = fileNameBytes(path);
    if (!bytes)
        ui.message(owner, QStringLiteral("错误"),
                   (use == FileUse::Write
                        ? QStringLiteral("文件名含有无法识别的字符，无法写入：")
                        : QStringLiteral("文件名含有无法识别的字符，无法打开：")) +
                       path,
                   MessageIcon::Critical);
    return bytes;
}

} // namespace qelvan
