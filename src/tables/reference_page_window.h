#pragma once
// A reference-table viewer: one page picture, drawn from the page's description, and for
// the paged tables 确定 and the paging buttons at the right edge. Closing it, by 确定 or
// its title bar, closes only this window.
#include "common/window.h"

#include <QPixmap>

namespace qelvan {

namespace tables {
struct Page;
}

class ReferencePageWindow : public Window {
    Q_OBJECT
  public:
    ReferencePageWindow(Windows& windows, const tables::Page& page);

  private:
    // 上一页 / 下一页: hides this page and shows the other.
    void turnTo(const QString& window);
};

// The page picture at its drawn size (pixels), for a device pixel ratio.
QPixmap drawReferencePage(const tables::Page& page, qreal pixelRatio = 1.0);
// Size in pixels that the page's content needs; it must fit within the drawn size.
QSize referencePageContentSize(const tables::Page& page);

} // namespace qelvan
