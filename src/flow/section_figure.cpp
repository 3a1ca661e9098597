#include "flow/section_figure.h"

#include "common/core/number_format.h"
#include "common/core/whole_file.h"
#include "common/field.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "common/window.h"
#include "flow/plot_axes.h"
#include "flow/section_plot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>
#include <sys/stat.h>

namespace qelvan {

namespace {

// Pens and ticks of the figure, against the window's plot of about 400 pixels.
constexpr double figureScale = 2.5;
constexpr int figureFontPixels = 24;
// Printed at 200 dots per inch the figure is 152 mm wide: a page's text width.
constexpr int figureDpi = 200;

void paintFigure(QPainter& painter, const SectionPicture& picture) {
    const QRectF whole(QPointF(0, 0), QSizeF(sectionFigureSize));
    painter.fillRect(whole, Qt::white);
    QFont font = QApplication::font();
    font.setPixelSize(figureFontPixels);
    painter.setFont(font);
    // Room for the elevation labels and title on the left and above, the offset labels and
    // title below.
    const QRectF area = whole.adjusted(150, 80, -50, -120);
    picture.paint(painter, area, figureScale);

    const auto view = picture.view();
    if (!view) return;
    paintAxes(painter, area, {view->left, view->right, view->bottom, view->top},
              QStringLiteral("起点距（m）"), QStringLiteral("高程（m）"), figureScale);

    // The water level's elevation above the right end of the water line (the section's
    // right-most point lies a twelfth of the width in from the right edge), kept inside.
    if (const auto level = picture.level()) {
        const QFontMetricsF metrics(font);
        const QString text = QStringLiteral("水位") + qs(formatFixed(*level, 2)) + 'm';
        const double height = view->top - view->bottom;
        double y = area.top() + (view->top - *level) / height * area.height();
        y = std::clamp(y - 6 * figureScale, area.top() + metrics.ascent(), area.bottom());
        const double x = area.right() - area.width() / 12 - metrics.horizontalAdvance(text);
        // On white, so that a bank line running through it leaves it readable.
        const QRectF box(x - 4, y - metrics.ascent() - 2, metrics.horizontalAdvance(text) + 8,
                         metrics.height() + 4);
        painter.fillRect(box, Qt::white);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QPointF(x, y), text);
    }
}

} // namespace

std::optional<QByteArray> sectionFigureBytes(const SectionPicture& picture, const QString& path) {
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(sectionFigureSize);
        svg.setViewBox(QRect(QPoint(0, 0), sectionFigureSize));
        svg.setResolution(figureDpi);
        svg.setTitle(QStringLiteral("断面图"));
        QPainter painter;
        if (!painter.begin(&svg)) return std::nullopt;
        paintFigure(painter, picture);
        painter.end();
    } else {
        QImage image(sectionFigureSize, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(figureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(figureDpi / 0.0254));
        QPainter painter;
        if (!painter.begin(&image)) return std::nullopt;
        paintFigure(painter, picture);
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return std::nullopt;
    }
    return bytes;
}

bool saveSectionFigure(const SectionPicture& picture, const QString& path) {
    const std::optional<QByteArray> name = fileNameBytes(path);
    const std::optional<QByteArray> bytes = sectionFigureBytes(picture, path);
    return name && bytes &&
           files::writeWhole(name->toStdString(), bytes->toStdString(), files::Existing::Replace) ==
               files::Written::Done;
}

namespace {

bool replaceConfirmed(Window& window, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const Question question{QStringLiteral("确认另存为"),
                            (name.isEmpty() ? path : name) +
                                QStringLiteral(" 已存在。\n要替换它吗？"),
                            {Button::Yes, Button::No},
                            Button::No};
    return window.ui().ask(&window, question) == Button::Yes;
}

// Writes the figure to the chosen file, asking first whether a file of that name is to be
// replaced: a figure has no earlier work to keep beside it, as a report has.
void saveAsked(Window& window, const SectionPicture& picture, const QString& path) {
    const std::optional<QByteArray> name =
        usableFileName(window.ui(), &window, path, FileUse::Write);
    if (!name) return;
    const std::string target = name->toStdString();
    struct stat st {};
    const bool replace = ::lstat(target.c_str(), &st) == 0;
    if (replace && !replaceConfirmed(window, path)) return;
    const std::optional<QByteArray> bytes = sectionFigureBytes(picture, path);
    files::Written written = files::Written::Failed;
    if (bytes) {
        const std::string figure = bytes->toStdString();
        written = files::writeWhole(target, figure,
                                    replace ? files::Existing::Replace : files::Existing::Keep);
        // A file that appeared after the look is asked about too.
        if (written == files::Written::Exists && replaceConfirmed(window, path))
            written = files::writeWhole(target, figure, files::Existing::Replace);
    }
    if (written == files::Written::Failed)
        window.ui().message(&window, QStringLiteral("错误"),
                            QStringLiteral("无法写入文件：") + path, MessageIcon::Critical);
}

} // namespace

void offerFigureSave(Window& window, QAbstractButton* button, SectionPlot* plot) {
    button->setEnabled(plot->picture().view().has_value());
    QObject::connect(plot, &SectionPlot::drawn, button, [button] { button->setEnabled(true); });
    auto last = std::make_shared<QString>();
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, plot, last] {
        const std::optional<QString> path =
            window.ui().saveFileName(&window, QString::fromUtf8(figureFilter), *last);
        if (!path) return;
        *last = *path;
        if (plot->stale() &&
            window.ui().ask(&window, {QStringLiteral("保存图片"),
                                      QStringLiteral("上次计算出错，此图来自再前一次计算。\n"
                                                     "仍要保存吗？"),
                                      {Button::Yes, Button::No},
                                      Button::No}) != Button::Yes)
            return;
        saveAsked(window, plot->picture(), *path);
    });
}

} // namespace qelvan
