// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, which main() gives every window (QApplication::setWindowIcon) and
// render_icons draws into the package's PNG files: the SVG at every size of the icon theme.
#include "app/program_icon.h"

#include <QIcon>
#include <gtest/gtest.h>

static void loadAssets() {
    Q_INIT_RESOURCE(assets); // the program's resources live in a static library
}

namespace qelvan {
namespace {

TEST(ProgramIcon, HasEverySizeOfTheIconTheme) {
    loadAssets();
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage drawn = renderIcon(QStringLiteral(":/assets/qelvan.svg"), size);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        // Drawn, not blank: the rounded square's light ground at its centre line's left.
        EXPECT_GT(qAlpha(drawn.pixel(size / 8, size / 2)), 0) << size;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << "the corner outside the rounded square";
    }
}

TEST(ProgramIcon, AFileThatIsNoSvgDrawsNothing) {
    EXPECT_TRUE(renderIcon(QStringLiteral("/nonexistent/qelvan.svg"), 48).isNull());
}

} // namespace
} // namespace qelvan
