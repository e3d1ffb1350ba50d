// The window on a laptop's dense screen (run again at 150 % and 200 %).
#include "ratio_calculator/form1.h"

#include "platform/test_support/screen_checks.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bexaro {
namespace {

TEST(Form1OnScreen, theWindowIsWholeAndTheListSharp) {
    Form1 form;
    platform::testing::expectWholeOnScreen(form);
    form.findChild<QLineEdit*>("kesir_kutusu")->setText("238/159");
    form.findChild<QPushButton*>("kesirbul")->click();
    auto* list = form.findChild<platform::PictureBox*>("Picture1");
    ASSERT_NE(list, nullptr);
    platform::testing::expectDrawnAtDeviceResolution(*list);
}

} // namespace
} // namespace bexaro
