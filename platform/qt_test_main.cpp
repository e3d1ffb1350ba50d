// Test main for the Qt libraries: the window programs' application object, the default window
// font and the regional separator from --separator=<c>.
#include "platform/bundled_fonts.h"
#include "platform/window_application.h"
#include "platform/window_runtime.h"
#include "runtime/test_support/separator.h"
#include "runtime/test_support/wine.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    runtime::testing::takeTestAppData();
    platform::WindowApplication app(argc, argv);
    platform::loadBundledFonts();
    QApplication::setFont(platform::defaultWindowFont());
    runtime::testing::takeSeparatorArgument(argc, argv);
    return RUN_ALL_TESTS();
}
