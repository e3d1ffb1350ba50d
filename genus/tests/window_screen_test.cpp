// The window on a laptop's dense screen (run again at 150 % and 200 %).
#include "genus/frm_cns.h"

#include "platform/sound_output.h"
#include "platform/test_support/screen_checks.h"

#include <gtest/gtest.h>

namespace genus {
namespace {

TEST(FrmCnsOnScreen, theWindowIsWholeOnTheScreen) {
    platform::RecordingSoundOutput sound;
    FrmCns window(&sound);
    platform::testing::expectWholeOnScreen(window);
}

} // namespace
} // namespace genus
