/*
 * Lays a sheet::Document out on A4 pages in a QTextDocument and paints those pages onto a paged
 * device. The SheetPages constructor copies the document into Parts and points the layout at a 1×1
 * image set to 96 dpi. It registers Objects as the handler for formula and figure objects. A
 * Builder then visits each block and writes paragraphs, tables and object characters at one
 * cursor. Once every block is in, breakLinesBetweenWords settles the wrap mode and numberContents
 * writes page numbers into the contents. print paints the laid-out pages one by one with a scale,
 * and pdf prints them into memory.
 */
#include "common/sheet_pages.h"

#include "common/formula_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

namespace qelvan {

namespace {

// The pages are laid out at 96 dots to the inch and scaled to the device.
constexpr qreal layoutDpi = 96;
// Layout units per millimetre, 96 / 25.4 ≈ 3.78, so A4 is about 793.7 × 1122.5 units, the margin
// about 83.1, and the text width about 627.4.
constexpr qreal mm = layoutDpi / 25.4;
const QSizeF a4(210 * mm, 297 * mm);
constexpr qreal margin = 22 * mm;

// Two object types of their own, plus a property that holds the object's index into the lists of
// Objects.
constexpr int formulaObject = QTextFormat::UserObject + 1;
constexpr int figureObject = QTextFormat::UserObject + 2;
constexpr int objectIndex = QTextFormat::UserProperty + 1;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont sheetFont(qreal points, bool bold = false) {
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Formulas and figures as objects inside the text, painted when the page is.
class Objects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    // Each formula is built against this device, which is the 96-dpi measuring image of Parts.
    explicit Objects(QPaintDevice* device) : device_(device) {}

    // The index returned is the formula's position in formulas_, which the object's format then
    // carries. Reallocation does not matter, since only indices are kept.
    int addFormula(const math::Row& row, qreal points) {
        formulas_.emplace_back(row, sheetFont(points), device_);
        return int(formulas_.size() - 1);
    }
    // Keeps a pointer, not a copy, so the figure must outlive this object. SheetPages adds figures
    // from its own copy of the sheet, which Parts keeps.
    int addFigure(const sheet::Figure& f) {
        figures_.push_back(&f);
        return int(figures_.size() - 1);
    }

    // A formula takes its drawing's size. A figure takes the text width less 4 (about 623.4) and a
    // height by its aspect, so 800×600 gives 467.6. Without a positive width the height is 0.7 of
    // the width, about 436.4.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const int k = format.property(objectIndex).toInt();
        if (format.objectType() == formulaObject) return formulas_[std::size_t(k)].size();
        const sheet::Figure& f = *figures_[std::size_t(k)];
        const qreal width = a4.width() - 2 * margin - 4;
        return {width, f.width > 0 ? width * f.height / f.width : width * 0.7};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const int k = format.property(objectIndex).toInt();
        if (format.objectType() == formulaObject) {
            const FormulaDrawing& d = formulas_[std::size_t(k)];
            // The pen is saved and restored so that the black pen set here does not carry over to
            // what the layout paints next.
            painter->save();
            painter->setPen(Qt::black);
            d.paint(*painter, rect.topLeft() + QPointF(0, d.ascent()));
            painter->restore();
            return;
        }
        const sheet::Figure& f = *figures_[std::size_t(k)];
        // The SVG is tried first; when its bytes do not parse, the PNG bytes are drawn into the
        // same rectangle instead.
        QSvgRenderer svg(QByteArray::fromStdString(f.svg));
        if (svg.isValid()) {
            svg.render(painter, rect);
        } else {
            QImage image;
            image.loadFromData(QByteArray::fromStdString(f.png));
            painter->drawImage(rect, image);
        }
    }

  private:
    QPaintDevice* device_;
    std::vector<FormulaDrawing> formulas_;
    std::vector<const sheet::Figure*> figures_;
};

} // namespace

// measure is declared before objects, because members start in declaration order and objects is
// given measure's address.
struct SheetPages::Parts {
    sheet::Document sheet;
    QImage measure{1, 1, QImage::Format_RGB32}; // fonts measured at the layout's resolution
    QTextDocument text;
    Objects objects{&measure};
};

namespace {

// Writes the blocks in order at one cursor, at_. first_ lets the first paragraph reuse the
// document's initial empty block, and breakNext_ carries a page break to the next paragraph
// written. It also records the block numbers that numberContents needs.
class Builder {
  public:
    Builder(QTextDocument& text, Objects& objects) : text_(text), objects_(objects), at_(&text) {}

    void add(const sheet::Document& d, const sheet::Block& b) {
        // std::visit calls the write overload that matches the block's alternative.
        std::visit([&](const auto& x) { write(d, x); }, b);
    }

    // Once every block is laid out: each entry of the contents gets, at the right margin,
    // the page its calculation begins on. The numbers fit on the entries' lines, so no
    // page moves for them.
    void numberContents() {
        QAbstractTextDocumentLayout* layout = text_.documentLayout();
        const qreal right = a4.width() - 2 * margin;
        // The k-th contents entry is paired with the k-th level-1 heading, and the loop stops at
        // the shorter list.
        for (std::size_t k = 0; k < contents_.size() && k < titles_.size(); ++k) {
            const QTextBlock title = text_.findBlockByNumber(titles_[k]);
            // Pages stack at a4.height in the layout, so a title whose top is 2500 gives 2500 /
            // 1122.5 = 2.2, which makes page 3.
            const int page = int(layout->blockBoundingRect(title).top() / a4.height()) + 1;
            QTextCursor entry(text_.findBlockByNumber(contents_[k]));
            QTextBlockFormat f = entry.blockFormat();
            // A right tab at the text's right edge pushes the page number flush against the
            // margin.
            f.setTabPositions({QTextOption::Tab(right, QTextOption::RightTab)});
            entry.setBlockFormat(f);
            entry.movePosition(QTextCursor::EndOfBlock);
            entry.insertText(QStringLiteral("\t") + QString::number(page), chars(11));
        }
    }

  private:
    // A new paragraph, except for the document's first.
    void block(const QTextBlockFormat& format, const QTextCharFormat& chars) {
        QTextBlockFormat f = format;
        // The break flag is used up by whichever paragraph comes next, of any kind.
        if (breakNext_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakNext_ = false;
        // A QTextDocument starts with one empty block. Inserting another there would leave an
        // empty line at the top of the sheet.
        if (first_) {
            at_.setBlockFormat(f);
            at_.setBlockCharFormat(chars);
            at_.setCharFormat(chars);
            first_ = false;
        } else {
            at_.insertBlock(f, chars);
        }
    }

    static QTextCharFormat chars(qreal points, bool bold = false, QColor colour = Qt::black) {
        QTextCharFormat c;
        c.setFont(sheetFont(points, bold));
        c.setForeground(colour);
        return c;
    }

    void write(const sheet::Document&, const sheet::Heading& h) {
        QTextBlockFormat f;
        // Level 0 is a centred 22-point title with 180 above it. Level 1 is 15 points and level 2
        // is 12. Any other level also gets 12 points and the spacing of level 2, but no heading
        // level.
        const qreal points = h.level == 0 ? 22 : h.level == 1 ? 15 : 12;
        f.setTopMargin(h.level == 0 ? 180 : h.level == 1 ? 10 : 8);
        f.setBottomMargin(h.level == 0 ? 40 : 5);
        if (h.level == 0) f.setAlignment(Qt::AlignHCenter);
        if (h.level == 1) f.setHeadingLevel(1);
        if (h.level == 2) f.setHeadingLevel(2);
        block(f, chars(points, true));
        // This is read after block(), so it records the new heading's own block number.
        if (h.level == 1) titles_.push_back(at_.blockNumber());
        at_.insertText(qs(h.text), chars(points, true));
    }
    void write(const sheet::Document&, const sheet::Paragraph& p) {
        QTextBlockFormat f;
        f.setBottomMargin(3);
        QTextCharFormat c = chars(10.5);
        // Small text is 9-point grey. Caution text is 10.5-point brown on a pale background,
        // indented by 6. Any other style stays 10.5-point black.
        if (p.style == sheet::Paragraph::Style::Small) c = chars(9, false, QColor(85, 85, 85));
        if (p.style == sheet::Paragraph::Style::Caution) {
            c = chars(10.5, false, QColor(122, 77, 0));
            f.setBackground(QColor(255, 243, 214));
            f.setLeftMargin(6);
        }
        block(f, c);
        at_.insertText(qs(p.text), c);
    }
    void write(const sheet::Document&, const sheet::Formula& m) {
        QTextBlockFormat f;
        f.setLeftMargin(18);
        f.setTopMargin(3);
        f.setBottomMargin(3);
        block(f, chars(10.5));
        // A formula standing alone is 11 points; inside table cells it is 10.
        insertFormula(m.row, 11);
    }
    void insertFormula(const math::Row& row, qreal points) {
        QTextCharFormat object;
        object.setObjectType(formulaObject);
        object.setProperty(objectIndex, objects_.addFormula(row, points));
        object.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        // The layout asks Objects for this character's size and drawing through the format's type
        // and index. AlignMiddle centres the object on the line.
        at_.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    void write(const sheet::Document&, const sheet::Table& t) {
        // An empty paragraph goes before the table, so that a pending page break and the paragraph
        // spacing apply to it.
        block({}, chars(10.5));
        const int rows = int(t.rows.size()) + (t.head.empty() ? 0 : 1);
        QTextTableFormat f;
        f.setBorder(0.75);
        f.setBorderBrush(Qt::black);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setCellPadding(3);
        f.setCellSpacing(0);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // The heading row is marked as a header, which Qt's layout repeats at the top of each page
        // the table runs onto.
        f.setHeaderRowCount(t.head.empty() ? 0 : 1);
        QList<QTextLength> widths;
        for (int w : t.widths)
            widths << QTextLength(QTextLength::PercentageLength, w);
        f.setColumnWidthConstraints(widths);
        // The column count comes from widths, not from head.
        QTextTable* table = at_.insertTable(rows, int(t.widths.size()), f);
        int r = 0;
        if (!t.head.empty()) {
            for (int c = 0; c < int(t.head.size()); ++c) {
                QTextTableCell cell = table->cellAt(0, c);
                QTextCharFormat back = cell.format();
                back.setBackground(QColor(231, 238, 247));
                cell.setFormat(back);
                QTextCursor in = cell.firstCursorPosition();
                QTextBlockFormat centred;
                centred.setAlignment(Qt::AlignHCenter);
                in.setBlockFormat(centred);
                in.insertText(qs(t.head[std::size_t(c)]), chars(9.5, true));
            }
            r = 1;
        }
        for (const auto& row : t.rows) {
            // Cells past the widths' count are dropped, and shorter rows leave their last cells
            // empty.
            for (int c = 0; c < int(row.size()) && c < int(t.widths.size()); ++c) {
                QTextCursor in = table->cellAt(r, c).firstCursorPosition();
                const sheet::Cell& cell = row[std::size_t(c)];
                if (cell.math) {
                    // insertFormula writes at at_, so at_ is moved into the cell for the call and
                    // then put back.
                    QTextCursor keep = at_;
                    at_ = in;
                    insertFormula(*cell.math, 10);
                    at_ = keep;
                } else {
                    in.insertText(qs(cell.text), chars(9.5));
                }
            }
            ++r;
        }
        // insertTable leaves the cursor inside the table; moving it to the root frame's end makes
        // the next block follow the table.
        at_ = text_.rootFrame()->lastCursorPosition();
    }
    void write(const sheet::Document&, const sheet::Figure& fig) {
        // A figure with neither SVG nor PNG bytes is skipped with its caption. A pending page
        // break then stays for the next block.
        if (fig.svg.empty() && fig.png.empty()) return;
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        f.setTopMargin(6);
        block(f, chars(10.5));
        QTextCharFormat object;
        object.setObjectType(figureObject);
        object.setProperty(objectIndex, objects_.addFigure(fig));
        at_.insertText(QString(QChar::ObjectReplacementCharacter), object);
        // The caption gets its own centred paragraph under the figure, at 9 points.
        block(f, chars(9));
        at_.insertText(qs(fig.caption), chars(9));
    }
    // No paragraph is written here; the next paragraph starts a new page.
    void write(const sheet::Document&, const sheet::PageBreak&) { breakNext_ = true; }
    void write(const sheet::Document& d, const sheet::Contents&) {
        int k = 0;
        for (const std::string& entry : sheet::contentsOf(d)) {
            QTextBlockFormat f;
            f.setBottomMargin(4);
            block(f, chars(11));
            contents_.push_back(at_.blockNumber());
            // Entries are numbered from 1, as "1  entry", and their page numbers are added later
            // at the end of the line.
            at_.insertText(QString::number(++k) + QStringLiteral("  ") + qs(entry), chars(11));
        }
    }

    QTextDocument& text_;
    Objects& objects_;
    QTextCursor at_;
    bool first_ = true;
    bool breakNext_ = false;
    std::vector<int> contents_, titles_; // block numbers of the entries and of the titles
};

// Lines break between words and between Chinese characters, never inside a number, where
// every table then still fits the text width: a number broken across lines misleads. A table
// whose columns cannot all hold their longest number breaks them where it must.
void breakLinesBetweenWords(QTextDocument& text) {
    QTextOption words = text.defaultTextOption();
    const QTextOption anywhere = words;
    // Asking for a frame's bounding rect below lays the document out with this wrap mode.
    words.setWrapMode(QTextOption::WordWrap);
    text.setDefaultTextOption(words);
    // The room is the text width plus 4, about 631.4.
    const qreal room = a4.width() - 2 * margin + 4; // a table takes the width and its rules
    for (QTextFrame* frame : text.rootFrame()->childFrames())
        if (qobject_cast<QTextTable*>(frame) &&
            text.documentLayout()->frameBoundingRect(frame).width() > room) {
            // One table too wide puts the earlier option back for the whole document, not just for
            // that table. Only tables directly in the root frame are checked.
            text.setDefaultTextOption(anywhere);
            return;
        }
}

} // namespace

// Order matters here. The paint device, handlers and page size are set before any content, so
// every block is measured at 96 dpi and paginated at A4. numberContents comes last, because pages
// can move until the wrap mode is settled.
SheetPages::SheetPages(const sheet::Document& d) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.sheet = d; // the figures' bytes stay with the pages
    // 96 / 0.0254 ≈ 3779.5, stored as 3780 dots per metre.
    p.measure.setDotsPerMeterX(qRound(layoutDpi / 0.0254));
    p.measure.setDotsPerMeterY(qRound(layoutDpi / 0.0254));
    p.text.documentLayout()->setPaintDevice(&p.measure);
    p.text.documentLayout()->registerHandler(formulaObject, &p.objects);
    p.text.documentLayout()->registerHandler(figureObject, &p.objects);
    p.text.setDefaultFont(sheetFont(10.5));
    p.text.setPageSize(a4);
    QTextFrameFormat root = p.text.rootFrame()->frameFormat();
    root.setMargin(margin);
    p.text.rootFrame()->setFrameFormat(root);
    Builder b(p.text, p.objects);
    for (const sheet::Block& block : p.sheet.blocks)
        b.add(p.sheet, block);
    breakLinesBetweenWords(p.text);
    b.numberContents();
}

SheetPages::~SheetPages() = default;

int SheetPages::pageCount() const {
    return parts_->text.pageCount();
}

const QTextDocument& SheetPages::text() const {
    return parts_->text;
}

void SheetPages::print(QPagedPaintDevice& device) const {
    // The device's margins are zero because the document already carries its margins in the root
    // frame.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    // When the painter cannot start on the device, nothing is printed and no error is reported.
    if (!painter.isActive()) return;
    // This maps layout units to device units: the PDF writer's 600 dpi gives 6.25.
    const qreal scale = device.logicalDpiX() / layoutDpi;
    const int pages = pageCount();
    QTextDocument& text = parts_->text;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
        const QRectF shown(0, page * a4.height(), a4.width(), a4.height());
        // Shifting up by the page's top and clipping to it makes only that page's slice of the
        // continuous layout appear.
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(shown);
        text.documentLayout()->draw(&painter, context);
        painter.restore();
        // The page number in the bottom margin.
        painter.save();
        painter.scale(scale, scale);
        QFont small = sheetFont(9);
        // The size is set in pixels, 9 × 96 / 72 = 12 layout units, so that the scale turns it
        // into 9 points on any device.
        small.setPixelSize(qRound(9 * layoutDpi / 72));
        painter.setFont(small);
        painter.setPen(QColor(85, 85, 85));
        // The number's band starts 0.8 of the margin above the page's bottom and is 0.4 of it
        // tall, about 1056.0 to 1089.3.
        painter.drawText(QRectF(0, a4.height() - margin * 0.8, a4.width(), margin * 0.4),
                         Qt::AlignCenter,
                         QStringLiteral("第 %1 页 共 %2 页").arg(page + 1).arg(pages));
        painter.restore();
    }
}

QByteArray SheetPages::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope so that it is finished with the buffer before the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        // 600 dpi becomes the writer's logical resolution, which print reads to compute its scale.
        writer.setResolution(600);
        writer.setTitle(qs(parts_->sheet.title));
        writer.setCreator(QStringLiteral("Qelvan"));
        print(writer);
    }
    return bytes;
}

} // namespace qelvan

#include "sheet_pages.moc"
