#include "tables/reference_page_window.h"

#include "common/windows.h"
#include "tables/core/page_html.h"
#include "tables/core/reference_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextDocument>

namespace qelvan {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Sketch cell size in the page (pixels); the sketch is drawn at three times that and
// scaled down by the text document, so it stays crisp on dense screens.
constexpr int sketchWidth = 96, sketchHeight = 64, sketchScale = 3;

// Plan of a circular pier: the pier, the flow direction and its width d across the flow.
QImage circularPierSketch() {
    QImage image(sketchWidth * sketchScale, sketchHeight * sketchScale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(sketchScale, sketchScale);
    p.setPen(QPen(Qt::black, 1.2));
    const QPointF centre(58, 32);
    const double r = 18;
    p.setBrush(QColor(225, 225, 225));
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    // Flow arrow, left to right.
    p.drawLine(QPointF(6, 32), QPointF(30, 32));
    QPainterPath head;
    head.moveTo(30, 32);
    head.lineTo(24, 29);
    head.lineTo(24, 35);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    // Width d across the flow, on the right of the pier.
    p.setPen(QPen(Qt::black, 0.8));
    const double x = centre.x() + r + 10;
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(x + 3, centre.y() - r));
    p.drawLine(QPointF(centre.x(), centre.y() + r), QPointF(x + 3, centre.y() + r));
    p.drawLine(QPointF(x, centre.y() - r), QPointF(x, centre.y() + r));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(x + 1, centre.y() - 8, 12, 16), Qt::AlignCenter, QStringLiteral("d"));
    return image;
}

QImage sketch(const std::string& name) {
    if (name == "circular-pier") return circularPierSketch();
    return {};
}

void collectSketches(const tables::Page& page, QTextDocument& doc) {
    for (const tables::Table& t : page.tables)
        for (const tables::Row& r : t.rows)
            for (const tables::Cell& c : r)
                if (!c.sketch.empty())
                    doc.addResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("sketch:") + qs(c.sketch)),
                                    sketch(c.sketch));
}

// The page laid out at its drawn width.
void layOut(const tables::Page& page, QTextDocument& doc) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(8);
    collectSketches(page, doc);
    doc.setHtml(qs(tables::pageHtml(page)));
    // The right-hand border of a full-width table lies one pixel beyond the text width.
    doc.setTextWidth(tables::drawnWidth(page) - 2);
}

// Paging buttons sit below 确定 in this order of slots (twips from the top).
constexpr int buttonTops[] = {120, 840, 1560};

} // namespace

QPixmap drawReferencePage(const tables::Page& page, qreal pixelRatio) {
    QTextDocument doc;
    layOut(page, doc);
    const QSize size(tables::drawnWidth(page), tables::drawnHeight(page));
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    doc.drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QSize referencePageContentSize(const tables::Page& page) {
    QTextDocument doc;
    layOut(page, doc);
    return QSize(qCeil(doc.idealWidth()), qCeil(doc.documentLayout()->documentSize().height()));
}

ReferencePageWindow::ReferencePageWindow(Windows& windows, const tables::Page& page)
    : Window(windows, Closing::ClosesSelf, Placement::AsLaidOut) {
    setWindowTitle(qs(page.caption));
    resize(tables::clientWidth(page), tables::clientHeight(page));
    const QPixmap picture = drawReferencePage(page, devicePixelRatioF());

    if (page.asBackground) {
        QPixmap background(size() * devicePixelRatioF());
        background.setDevicePixelRatio(devicePixelRatioF());
        background.fill(palette().color(QPalette::Window));
        QPainter(&background).drawPixmap(0, 0, picture);
        QPalette p = palette();
        p.setBrush(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
    } else {
        auto* label = new QLabel(this);
        label->setObjectName(qs(page.pictureControl));
        label->setGeometry(0, 0, tables::drawnWidth(page), tables::drawnHeight(page));
        label->setPixmap(picture);
    }

    if (page.previous || page.next) {
        // Buttons of 800 × 600 twips, centred in the strip right of the picture.
        const int w = 800 / 15, h = 600 / 15;
        const int left = page.pictureWidth + (width() - page.pictureWidth - w) / 2;
        int slot = 0;
        const auto button = [&](const QString& name, const QString& caption) {
            auto* b = new QPushButton(caption, this);
            b->setObjectName(name);
            b->setGeometry(left, buttonTops[slot++] / 15, w, h);
            return b;
        };
        connect(button(QStringLiteral("Command1"), QStringLiteral("确定")), &QPushButton::clicked,
                this, &QWidget::hide);
        // Command2 comes before Command3 from the top, whichever way each one turns.
        std::vector<std::pair<tables::PageLink, QString>> links;
        if (page.previous) links.emplace_back(*page.previous, QStringLiteral("上一页"));
        if (page.next) links.emplace_back(*page.next, QStringLiteral("下一页"));
        std::sort(links.begin(), links.end(),
                  [](const auto& a, const auto& b) { return a.first.button < b.first.button; });
        for (const auto& [link, caption] : links) {
            const QString target = qs(link.target);
            connect(button(qs(link.button), caption), &QPushButton::clicked, this,
                    [this, target] { turnTo(target); });
        }
    }
    finishLayout();
}

void ReferencePageWindow::turnTo(const QString& window) {
    hide();
    // The other page stands beside the same calculator as this one.
    if (QWidget* caller = besideOf())
        static_cast<ReferencePageWindow*>(windows().get(window))->placeBeside(caller);
    windows().show(window);
}

} // namespace qelvan
