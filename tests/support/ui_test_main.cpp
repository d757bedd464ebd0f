// Test entry for widget tests: a real QApplication on the offscreen platform.

#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The widgets under test draw with the program's own typeface, as on screen.
    sorvane::typography::registerBundledFonts();
    sorvane::theme::applyTheme(1.0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
