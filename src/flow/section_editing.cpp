/*
 * Lets a natural-section window hand its section file to the section editor and take files dragged
 * onto it. offerSectionEditing wires a button that fetches the shared editor from Windows, points
 * it at the path box's file with a callback that writes each saved path back, places it beside the
 * window and shows it. acceptFileDrops installs a FileDrops filter on the window and on each child
 * widget that exists at that moment, so a drop over a field is caught before the field takes it as
 * text. acceptSectionDrops adds the file-name check before filling the path box.
 */
#include "flow/section_editing.h"

#include "common/core/window_names.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/window.h"
#include "common/windows.h"
#include "flow/section_editor_window.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace qelvan {

namespace {

// The one local file (no folder) a drag carries, if it carries just that.
std::optional<QString> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // Two or more URLs, or one that is no local file, give nothing; an empty path or a folder is
    // refused next.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
    return path;
}

// Watches the window and every control on it that takes drops of its own (a field would
// take the file's name as text): a file dropped anywhere is the window's.
class FileDrops : public QObject {
  public:
    FileDrops(Window& window, std::function<void(const QString&)> take)
        : QObject(&window), take_(std::move(take)) {
        window.setAcceptDrops(true);
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>())
            w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(e);
            // Returning the base filter's answer (false) leaves a drag that carries no single file
            // to the watched widget itself.
            if (!droppedFile(drag->mimeData())) return QObject::eventFilter(watched, e);
            // Accepting DragEnter and DragMove lets the drop show as allowed, so that a Drop event
            // follows.
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            const std::optional<QString> path = droppedFile(drop->mimeData());
            if (!path) return QObject::eventFilter(watched, e);
            drop->acceptProposedAction();
            // Returning true after handing the path on keeps the widget under the cursor from also
            // taking the drop.
            take_(*path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, e);
        }
    }

  private:
    std::function<void(const QString&)> take_;
};

} // namespace

void offerSectionEditing(Window& window, Windows& windows, QAbstractButton* button,
                         QPlainTextEdit* pathBox) {
    // The lambda keeps references to window and windows, so the Windows object must outlive the
    // button's connection.
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, &windows, pathBox] {
        auto* editor = static_cast<SectionEditorWindow*>(windows.get(names::sectionEditor));
        editor->editFor(&window, pathBox->toPlainText(),
                        [pathBox](const QString& path) { pathBox->setPlainText(path); });
        editor->placeBeside(&window);
        windows.show(names::sectionEditor);
    });
}

void acceptFileDrops(Window& window, std::function<void(const QString& path)> take) {
    // The filter is parented to the window and lives as long as it; no pointer to it is kept.
    new FileDrops(window, std::move(take));
}

void acceptSectionDrops(Window& window, QPlainTextEdit* pathBox) {
    acceptFileDrops(window, [&window, pathBox](const QString& path) {
        // A path that usableFileName refuses leaves the box as it was.
        if (usableFileName(window.ui(), &window, path, FileUse::Open)) pathBox->setPlainText(path);
    });
}

} // namespace qelvan
