#pragma once
// File names as the system knows them. Qt reads a name as UTF-8 and puts U+FFFD for the
// bytes it cannot read (a name in GBK from a disk another system wrote, say): such a name,
// written back, would name another file, so it is refused with a message instead.
#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace qelvan {

class Interaction;

// The bytes `path` stands for, or nothing when it cannot stand for them: it holds U+FFFD,
// or it does not come back the same from its bytes.
std::optional<QByteArray> fileNameBytes(const QString& path);

enum class FileUse { Write, Open };

// The same, telling the person in a message box why a name that cannot be used is refused.
std::optional<QByteArray> usableFileName(Interaction& ui, QWidget* owner, const QString& path,
                                         FileUse use);

} // namespace qelvan
