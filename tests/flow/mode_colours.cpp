// Tcjyl shows which mode 计算 will run by the colours of its two mode fields: the field of
// the chosen mode in the tool-tip colour, the other one dark. Script mode shows them in the
// window's picture: this runs a script on the program's windows that focuses the fields
// in turn and grabs the window after each step, then reads each field's colour from the
// pictures.
#include "../common/offscreen_application.h"
#include "app/catalogue.h"
#include "app/script_interaction.h"
#include "app/script_runner.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTemporaryDir>
#include <cstdio>

using namespace qelvan;

namespace {

// The colour of a field's background in a picture of its window: just inside its right
// edge, clear of the text and the cursor.
QColor backgroundIn(const QImage& shot, const QLineEdit* field) {
    const QRect r = field->geometry();
    return shot.pixelColor(r.right() - 4, r.center().y());
}

} // namespace

int main(int argc, char** argv) {
    testing_support::OffscreenApplication app(argc, argv);

    QTemporaryDir folder;
    const QString script = QStringLiteral("click Form1.Command8\n"
                                          "grab Tcjyl %1/opened.png\n"
                                          "focus Tcjyl.Text8\n"
                                          "grab Tcjyl %1/discharge.png\n"
                                          "focus Tcjyl.Text9\n"
                                          "grab Tcjyl %1/other.png\n"
                                          "focus Tcjyl.Text4\n"
                                          "grab Tcjyl %1/depth.png\n")
                               .arg(folder.path());
    std::FILE* printed = std::tmpfile();
    ScriptInteraction io(printed);
    Windows windows(io);
    addAllWindows(windows);
    windows.show(names::mainMenu);
    if (ScriptRunner(windows, io).run(script.toStdString()) != 0) {
        std::fprintf(stderr, "the script did not run\n");
        return 1;
    }

    const QWidget* window = windows.find(QString::fromUtf8(names::floodplainSection));
    const auto* flow = window->findChild<QLineEdit*>(QStringLiteral("Text8"));
    const auto* depth = window->findChild<QLineEdit*>(QStringLiteral("Text4"));
    const QPalette palette = QApplication::palette();
    const QColor plain = palette.color(QPalette::Base);
    const QColor chosen = palette.color(QPalette::ToolTipBase);
    const QColor other = palette.color(QPalette::Shadow);
    struct Shot {
        const char* name;
        QColor flow, depth; // the backgrounds of Text8 and Text4
    };
    const Shot shots[] = {
        {"opened", plain, chosen},    // the given-depth mode, no mode chosen by focus yet
        {"discharge", chosen, other}, // Text8 focused: given discharge
        {"other", chosen, other},     // another field's focus changes nothing
        {"depth", other, chosen},     // Text4 focused: given depth
    };
    int failures = 0;
    for (const Shot& s : shots) {
        const QImage shot(folder.filePath(QString::fromLatin1(s.name) + QStringLiteral(".png")));
        const std::pair<const QLineEdit*, QColor> fields[] = {{flow, s.flow}, {depth, s.depth}};
        for (const auto& [field, expected] : fields) {
            const QColor seen = backgroundIn(shot, field);
            if (seen.rgb() != expected.rgb()) {
                std::fprintf(stderr, "%s: %s is %s, expected %s\n", s.name,
                             qPrintable(field->objectName()), qPrintable(seen.name()),
                             qPrintable(expected.name()));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
