#pragma once
// The section plot as a figure for an assessment report, drawn afresh from the section's
// points and level rather than copied from the screen: the ground with the soil beneath, the
// water over the wet parts with its level written beside it, a division into main channel
// and floodplains with the widths of the parts, a light grid and axes in metres. Saved as
// PNG, SVG or JPEG. Shared by the natural-section windows.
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

// The dialog filter of 保存图片…. JPEG is taken by its ending too.
inline const char* const figureFilter = "PNG 图片(*.png)|*.png|SVG 图形(*.svg)|*.svg";

enum class FigureFormat { Png, Svg, Jpeg };

// The format the name's ending asks for, in any case: ".png", ".svg", ".jpg" or ".jpeg"; a
// name without an ending is PNG. Nothing for any other ending.
std::optional<FigureFormat> figureFormat(const QString& path);

// The figure's file bytes in the format of `path`'s ending; nothing when the ending names
// no format or the figure cannot be drawn.
std::optional<QByteArray> sectionFigureBytes(const SectionPicture& picture, const QString& path);

// Writes the figure to `path`, replacing any file of that name (files::writeWhole). All or
// nothing: returns false, leaving any file of that name as it was, when it cannot be
// written or the name cannot stand for its file's bytes.
bool saveSectionFigure(const SectionPicture& picture, const QString& path);

// 保存图片… of a window's section plot: the button is enabled once the plot has been
// drawn; it asks for a file name through the window's file-dialog seam (offering the last
// one chosen), refuses a name whose ending names no format, asks before an existing file is
// replaced ("确认另存为", 是/否, 否 by default), and writes the figure, reporting a file that
// cannot be written or a name that cannot stand for its file's bytes.
void offerFigureSave(Window& window, QAbstractButton* button, SectionPlot* plot);

} // namespace qelvan
