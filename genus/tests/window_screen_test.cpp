// The window on a laptop's dense screen (run again at 150 % and 200 %).
#include "frm_cns.h"

#include "screen_checks.h"
#include "sound_output.h"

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
