#include "platform/bundled_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The Windows build finds its faces this way; a stray file must not stop the others.
TEST(BundledFonts, loadsTheFontsOfItsFolderAndPassesOverTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOMA_FONT_DIR "/LiberationMono-Regular.ttf"),
                            dir.filePath(QStringLiteral("LiberationMono-Regular.ttf"))));
    QFile broken(dir.filePath(QStringLiteral("broken.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    EXPECT_EQ(platform::loadBundledFonts(dir.path()), 1);
    EXPECT_EQ(platform::loadBundledFonts(dir.filePath(QStringLiteral("missing"))), 0);
    // The list asks for Courier New; without it the metric twin draws it.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Courier New"))).family(),
              QStringLiteral("Liberation Mono"));
}
