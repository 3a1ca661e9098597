/*
 * Adds calculation sheets to windows. A button beside a compute button saves the last run of its
 * group as Word, PDF or HTML, and a print shortcut previews the window's last computed run. Both
 * ask the Bindings for a run record and build a sheet document from it with the window's header
 * and outputs. When there is no record, they show the refusal text instead. The format follows the
 * typed file ending, and the button's final place is found when the window is first shown.
 */
#include "common/sheet_offer.h"

#include "common/bindings.h"
#include "common/core/sheet_docx.h"
#include "common/core/sheet_html.h"
#include "common/core/whole_file.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/sheet_pages.h"
#include "common/window.h"
#include "common/windows.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <stdexcept>

namespace qelvan {

// Only the ending after the last dot of the file name counts, case-insensitively: "Report.PDF" is
// PDF, "a.docx.bak" has no format, and neither has a name without a dot.
std::optional<SheetFormat> sheetFormat(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ending = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (ending == QLatin1String("docx")) return SheetFormat::Word;
    if (ending == QLatin1String("pdf")) return SheetFormat::Pdf;
    if (ending == QLatin1String("html") || ending == QLatin1String("htm")) return SheetFormat::Html;
    return std::nullopt;
}

// The header carries project data only when the windows provide projectData; the program line uses
// the compiled-in sheet version.
sheet::Header sheetHeader(Windows& windows) {
    sheet::Header h;
    if (windows.projectData) h.project = windows.projectData();
    h.program = "Qelvan " QELVAN_SHEET_VERSION;
    return h;
}

namespace {

// When the windows give no sheetOutputs, the sheet gets empty output blocks.
sheet::OutputBlocks outputsOf(Windows& windows) {
    if (!windows.sheetOutputs) return {};
    return windows.sheetOutputs;
}

// Empty bytes mean nothing was produced, and saveSheet reports that as a write failure.
std::string bytesOf(const sheet::Document& d, SheetFormat format) {
    switch (format) {
    case SheetFormat::Word:
        return sheet::docx(d);
    case SheetFormat::Html:
        return sheet::html(d);
    case SheetFormat::Pdf:
        return SheetPages(d).pdf().toStdString();
    }
    return {};
}

sheet::Document sheetOf(Window& window, const RunRecord& record) {
    sheet::Document d =
        sheet::calculationSheet(record, sheetHeader(window.windows()), outputsOf(window.windows()));
    return d;
}

// A rectangle is free when it lies wholly inside the parent and overlaps no visible direct child
// other than `except`, the button being placed.
bool isFree(QWidget* parent, const QRect& r, const QWidget* except) {
    if (!parent->rect().contains(r)) return false;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != except && w->isVisibleTo(parent) && w->geometry().intersects(r)) return false;
    return true;
}

// Stands the button in the first free place of the anchor's size near it: below, right,
// left or above it, one place away, then two, then three; else under the anchor's frame.
// Asked once the window has its laid-out size.
// A button lower than its anchor is still a button down to this height.
constexpr int lowest = 20;

// With an 80×24 anchor the steps are dx 84 and dy 28. The first try is the rectangle 28 pixels
// below, shrinking one pixel at a time down to height 20 before the next place is tried.
void place(QPushButton* button, QAbstractButton* anchor, QWidget* under) {
    QWidget* parent = anchor->parentWidget();
    const QRect a = anchor->geometry();
    const int gap = 4, dx = a.width() + gap, dy = a.height() + gap;
    // With `under`, the first try is a strip just below that widget, as wide as it and as high as
    // the anchor, shrinking to 20 pixels. It is checked in under's own parent.
    if (under) {
        QRect r(under->geometry().left(), under->geometry().bottom() + gap, under->width(),
                a.height());
        for (; r.height() >= lowest; r.setHeight(r.height() - 1))
            if (isFree(under->parentWidget(), r, button)) return button->setGeometry(r);
    }
    for (int step = 1; step <= 3; ++step)
        for (const QPoint by : {QPoint(0, dy), QPoint(dx, 0), QPoint(-dx, 0), QPoint(0, -dy)}) {
            QRect r = a.translated(by * step);
            // Below, it may be lower than the anchor where the room ends.
            for (; r.height() >= (by.y() > 0 ? lowest : a.height()); r.setHeight(r.height() - 1))
                if (isFree(parent, r, button)) return button->setGeometry(r);
        }
    // When nothing inside the parent is free, this tries just below the parent, in its own parent,
    // aligned with the anchor's left edge. The button is reparented there, and show is called
    // because a widget reparented after being shown is hidden.
    if (QWidget* outer = parent->parentWidget()) {
        const QRect under(parent->mapTo(outer, QPoint(a.left(), 0)).x(),
                          parent->geometry().bottom() + gap, a.width(), a.height());
        if (isFree(outer, under, button)) {
            button->setParent(outer);
            button->setGeometry(under);
            button->show();
            return;
        }
    }
    // As a last resort, the button goes right beside the anchor, free or not.
    button->setGeometry(a.translated(dx, 0));
}

// Places the button when its window is first shown, laid out at its size.
class PlaceOnShow : public QObject {
  public:
    // The filter has the button as its parent, so it goes with it; it watches the button's
    // top-level window.
    PlaceOnShow(QPushButton* button, QAbstractButton* anchor, QWidget* under)
        : QObject(button), button_(button), anchor_(anchor), under_(under) {
        button->window()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only the first Show of the window places the button: the filter removes itself and is
        // deleted later. Returning false lets every event go on.
        if (e->type() == QEvent::Show && watched == button_->window()) {
            watched->removeEventFilter(this);
            place(button_, anchor_, under_);
            deleteLater();
        }
        return false;
    }

  private:
    QPushButton* button_;
    QAbstractButton* anchor_;
    QWidget* under_;
};

} // namespace

// Returns the chosen path whenever one was chosen, even when the format is unsupported or writing
// failed, so the caller can offer it again. It returns nullopt only on cancel.
std::optional<QString> saveSheet(Window& owner, const sheet::Document& d, const QString& last) {
    Interaction& ui = owner.ui();
    const std::optional<QString> path =
        ui.saveFileName(&owner, QString::fromUtf8(sheetFilter), last);
    if (!path) return std::nullopt;
    const std::optional<SheetFormat> format = sheetFormat(*path);
    // An unsupported ending gets a warning that lists the accepted endings, and nothing is
    // written.
    if (!format) {
        ui.message(&owner, QStringLiteral("错误"),
                   QStringLiteral("不支持的计算书格式：") + QFileInfo(*path).fileName() +
                       QStringLiteral("（可用 .docx、.pdf、.html）"),
                   MessageIcon::Warning);
        return path;
    }
    const std::optional<QByteArray> name = usableFileName(ui, &owner, *path, FileUse::Write);
    if (!name) return path;
    std::string bytes;
    // A runtime_error while producing the bytes becomes empty bytes, which the check below reports
    // as a write failure.
    try {
        bytes = bytesOf(d, *format);
    } catch (const std::runtime_error&) {
        bytes.clear();
    }
    // Existing::Replace overwrites an existing file whole.
    if (bytes.empty() || files::writeWhole(name->toStdString(), bytes, files::Existing::Replace) !=
                             files::Written::Done)
        ui.message(&owner, QStringLiteral("错误"), QStringLiteral("无法写入文件：") + *path,
                   MessageIcon::Critical);
    return path;
}

void previewSheet(Window& owner, const sheet::Document& d) {
    // The pages are shared, so the print callback keeps them alive for as long as the preview
    // holds it.
    auto pages = std::make_shared<SheetPages>(d);
    owner.ui().printPreview(&owner, QString::fromStdString(d.title), pages->pageCount(),
                            [pages](QPagedPaintDevice& device) { pages->print(device); });
}

QPushButton* offerSheet(Window& window, Bindings& bindings, QAbstractButton* anchor,
                        QWidget* under) {
    // The button is created in the anchor's parent. Its name comes from the anchor's: an anchor
    // named "compute" gives "computeSheet".
    auto* button = new QPushButton(QStringLiteral("计算书…"), anchor->parentWidget());
    button->setObjectName(anchor->objectName() + QStringLiteral("Sheet"));
    button->setFont(anchor->font());
    // This is a first place to the anchor's right, kept until PlaceOnShow moves the button when
    // the window first shows.
    button->setGeometry(anchor->geometry().translated(anchor->width() + 4, 0));
    new PlaceOnShow(button, anchor, under);
    button->setToolTip(QStringLiteral("把本组最近一次计算写成计算书（Word、PDF 或网页）"));
    // The button is visible only when the anchor would be, judged against the same parent.
    button->setVisible(anchor->isVisibleTo(anchor->parentWidget()));
    // Each button holds its own last path, shared by its clicks, so each one offers its own
    // previous file.
    auto last = std::make_shared<QString>();
    QObject::connect(button, &QPushButton::clicked, &window, [&window, &bindings, anchor, last] {
        // lastRun gives the anchor's most recent record, or a refusal text to show when there is
        // none.
        const Bindings::LastRun run = bindings.lastRun(anchor);
        if (!run.record) {
            window.ui().message(&window, QStringLiteral("计算书"), run.refusal,
                                MessageIcon::Information);
            return;
        }
        const sheet::Document d = sheetOf(window, *run.record);
        // The path is remembered even when saving failed, because saveSheet returns it then too.
        if (const std::optional<QString> path = saveSheet(window, d, *last)) *last = *path;
    });
    return button;
}

void offerPrintPreview(Window& window, Bindings& bindings) {
    // Installed once per window: a second call finds the named shortcut and returns.
    if (window.findChild<QShortcut*>(QStringLiteral("sheetPreview"))) return;
    // QKeySequence::Print is the platform's standard print key.
    auto* shortcut = new QShortcut(QKeySequence::Print, &window);
    shortcut->setObjectName(QStringLiteral("sheetPreview"));
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window, &bindings] {
        // The preview uses lastComputed rather than the run of one anchor.
        const Bindings::LastRun run = bindings.lastComputed();
        if (!run.record) {
            window.ui().message(&window, QStringLiteral("计算书"), run.refusal,
                                MessageIcon::Information);
            return;
        }
        previewSheet(window, sheetOf(window, *run.record));
    });
}

} // namespace qelvan
