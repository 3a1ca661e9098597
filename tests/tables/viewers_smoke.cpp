// The reference-table viewers in script mode, before the calculators that open them.
//
//   viewers_smoke SCRIPT.qs     runs a golden script and compares its output with
//                               SCRIPT.out. A stand-in calculator `Opener` is shown first;
//                               its buttons open the tables as the scour and wave windows
//                               do (`click Opener.tableG` shows 表G, page 1).
//   viewers_smoke --pages [DIR] draws every page at its size, checks that its content fits
//                               and that the window has its client size, and writes
//                               DIR/WINDOW.png when DIR is given.
#include "app/catalogue.h"
#include "app/fonts.h"
#include "app/script_interaction.h"
#include "app/script_runner.h"
#include "common/window.h"
#include "common/windows.h"
#include "tables/core/reference_pages.h"
#include "tables/reference_page_window.h"
#include "tables/reference_tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>

using namespace qelvan;

namespace {

// Stands in for the calculators: a window whose closing ends the program, with one button
// per table, as "Vh1值选取", "B1、Kξ值选取", "μ值选取" and "取值" will be.
class Opener : public Window {
  public:
    explicit Opener(Windows& windows) : Window(windows, Closing::EndsProgram) {
        const std::pair<const char*, ReferenceTable> buttons[] = {
            {"tableF", ReferenceTable::RailwayNonScourVelocity},
            {"tableG", ReferenceTable::RailwayPierShape},
            {"table7311", ReferenceTable::PierContraction},
            {"table7313", ReferenceTable::HighwayNonScourVelocity},
            {"tableB", ReferenceTable::HighwayPierShape},
            {"tableKA", ReferenceTable::SlopeRoughness},
        };
        int top = 8;
        for (const auto& [name, table] : buttons) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            b->setGeometry(8, top, 100, 24);
            top += 28;
            connect(b, &QPushButton::clicked, this,
                    [this, table] { showReferenceTable(this->windows(), table); });
        }
        resize(116, top);
        finishLayout();
    }
};

QString readText(const QString& path, bool& ok) {
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    return ok ? QString::fromUtf8(f.readAll()) : QString();
}

int runScript(const QString& path) {
    bool ok = false;
    const QString script = readText(path, ok);
    if (!ok) return std::fprintf(stderr, "cannot read %s\n", qPrintable(path)), 2;
    QString expectedPath = path;
    expectedPath.replace(QRegularExpression(QStringLiteral("\\.qs$")), QStringLiteral(".out"));
    const QString expected = readText(expectedPath, ok);
    if (!ok) return std::fprintf(stderr, "cannot read %s\n", qPrintable(expectedPath)), 2;

    std::FILE* out = std::tmpfile();
    int status = 0;
    {
        ScriptInteraction io(out);
        Windows windows(io);
        addAllWindows(windows);
        windows.add(QStringLiteral("Opener"), [](Windows& w) { return new Opener(w); });
        windows.show(QStringLiteral("Opener"));
        status = ScriptRunner(windows, io).run(script.split(QLatin1Char('\n')));
    }
    std::fflush(out);
    std::rewind(out);
    QByteArray printed;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        printed.append(buffer, qsizetype(n));
    std::fclose(out);

    if (status != 0) return std::fprintf(stderr, "script ended with status %d\n", status), 1;
    if (QString::fromUtf8(printed) != expected) {
        std::fprintf(stderr, "output differs from %s\n--- expected\n%s--- printed\n%s",
                     qPrintable(expectedPath), qPrintable(expected), printed.constData());
        return 1;
    }
    return 0;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    installFontFallbacks();
    if (argc >= 2 && std::strcmp(argv[1], "--pages") == 0)
        return drawPages(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (argc == 2) return runScript(QString::fromLocal8Bit(argv[1]));
    std::fprintf(stderr, "usage: viewers_smoke SCRIPT.qs | --pages [DIR]\n");
    return 2;
}
