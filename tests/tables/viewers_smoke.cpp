// The reference-table viewers drawn page by page: every page at its size, its content
// fitting, the window at its client size. (How the calculators open the tables is tested by
// the golden scripts in tests/scripts, through the real windows.)
//
//   viewers_smoke --pages [DIR]  checks every page and writes DIR/WINDOW.png when DIR is
//                                given.
#include "../common/offscreen_application.h"
#include "app/catalogue.h"
#include "app/script_interaction.h"
#include "common/windows.h"
#include "tables/core/reference_pages.h"
#include "tables/reference_page_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>
#include <cstring>

using namespace qelvan;

namespace {

int drawPages(const QString& folder) {
    int failures = 0;
    const auto fail = [&](const tables::Page& page, const char* what) {
        std::fprintf(stderr, "%s: %s\n", page.window.c_str(), what);
        ++failures;
    };
    ScriptInteraction io(stdout);
    Windows windows(io);
    addAllWindows(windows);
    for (const tables::Page& page : tables::referencePages()) {
        const QString name = QString::fromStdString(page.window);
        QWidget* w = windows.show(name);
        if (!w) {
            fail(page, "not in the catalogue");
            continue;
        }
        if (w->size() != QSize(tables::clientWidth(page), tables::clientHeight(page)))
            fail(page, "client area differs from the layout");
        const QSize drawn(tables::drawnWidth(page), tables::drawnHeight(page));
        const QSize content = referencePageContentSize(page);
        if (content.width() > drawn.width() || content.height() > drawn.height())
            fail(page, qPrintable(QStringLiteral("content %1x%2 does not fit %3x%4")
                                      .arg(content.width())
                                      .arg(content.height())
                                      .arg(drawn.width())
                                      .arg(drawn.height())));
        if (page.window != "KA") {
            auto* picture = w->findChild<QLabel*>(page.window == "Form7" ? "Image1" : "Picture1");
            if (!picture || picture->size() != drawn || picture->pixmap().isNull())
                fail(page, "page picture missing or of another size");
        }
        const QPixmap shot = w->grab();
        if (shot.isNull() || shot.size() != w->size()) fail(page, "grab failed");
        if (!folder.isEmpty() && !shot.save(QDir(folder).filePath(name + ".png"), "PNG"))
            fail(page, "cannot write the picture");
        w->hide();
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    testing_support::OffscreenApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--pages") == 0)
        return drawPages(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    std::fprintf(stderr, "usage: viewers_smoke --pages [DIR]\n");
    return 2;
}
