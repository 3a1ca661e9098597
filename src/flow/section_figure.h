#pragma once
// The section plot as a figure for an assessment report: the picture as the window shows it,
// with offset and elevation axes in metres and the water level's elevation written beside
// the water line, saved as PNG or SVG. Shared by the natural-section windows.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

class QAbstractButton;

namespace qelvan {

class SectionPicture;
class SectionPlot;
class Window;

// The figure's size in pixels (the SVG's view box).
inline constexpr QSize sectionFigureSize(1200, 840);

// The dialog filter of 保存图片….
inline const char* const figureFilter = "PNG 图片(*.png)|*.png|SVG 图形(*.svg)|*.svg";

// The figure's file bytes for `path`: SVG when the name ends in ".svg" (any case), PNG
// otherwise; nothing when it cannot be drawn.
std::optional<QByteArray> sectionFigureBytes(const SectionPicture& picture, const QString& path);

// Writes the figure to `path`, replacing any file of that name (files::writeWhole). All or
// nothing: returns false, leaving any file of that name as it was, when it cannot be
// written or the name cannot stand for its file's bytes.
bool saveSectionFigure(const SectionPicture& picture, const QString& path);

// 保存图片… of a window's section plot: the button is enabled once the plot has been
// drawn; it asks for a file name through the window's file-dialog seam (offering the last
// one chosen), asks before an existing file is replaced ("确认另存为", 是/否, 否 by default),
// and writes the figure, reporting a file that cannot be written or a name that cannot
// stand for its file's bytes.
void offerFigureSave(Window& window, QAbstractButton* button, SectionPlot* plot);

} // namespace qelvan
