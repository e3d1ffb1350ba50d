/*
 * Checks the spiral's index-to-colour code, its step geometry and the staff placement helpers
 * against fixed numbers. colourCode and indexOfColour must invert each other over indices 9 to 221
 * and reject other colours. spiralSteps gives one step per index, each ending where the next
 * begins. staffStep, notePlacement and accidentalGlyph map indices and distances to staff steps,
 * note glyphs and accidental rectangles.
 */
#include "pitch_table/spiral.h"
#include "pitch_table/staff.h"

#include <gtest/gtest.h>

using namespace pitch_table;

TEST(ColourCode, CountsInBaseSixFromTheBase) {
    struct Case {
        const char* name;
        int index;
        Rgb colour;
    };
    // Base-six digits of index − 9 are added to 201, 186, 131, with red the highest digit. Index
    // 15 is offset 6 and carries into green. Index 93 is offset 84 = 2·36 + 2·6 + 0, giving 203,
    // 188, 131. Index 221 is 212 = 5·36 + 5·6 + 2, giving 206, 191, 133.
    const Case cases[] = {
        {"first", 9, {201, 186, 131}},  {"next", 10, {201, 186, 132}},
        {"carry", 15, {201, 187, 131}}, {"anchor", 93, {203, 188, 131}},
        {"last", 221, {206, 191, 133}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colourCode(c.index), c.colour);
        EXPECT_EQ(indexOfColour(c.colour), c.index);
    }
    // The round trip must hold for every index in the range, not only the listed ones.
    for (int i = 9; i <= 221; ++i)
        ASSERT_EQ(indexOfColour(colourCode(i)), i);
}

TEST(ColourCode, OtherColoursAreNoPitch) {
    // The near misses put one channel a digit past five (207, 192) or below the base (130), so
    // none of them may decode.
    for (Rgb c : {baseColour, Rgb{255, 255, 255}, Rgb{255, 0, 0}, Rgb{0, 0, 255},
                  Rgb{207, 186, 131}, Rgb{201, 192, 131}, Rgb{201, 186, 130}, Rgb{0, 0, 0}})
        EXPECT_FALSE(indexOfColour(c)) << c.red << " " << c.green << " " << c.blue;
}

TEST(SpiralGeometry, PlacesTheEdgeCases) {
    const std::vector<SpiralStep> steps = spiralSteps();
    // 221 − 9 + 1 = 213 steps, with index i at position i − 9.
    ASSERT_EQ(steps.size(), 213u);
    struct Case {
        const char* name;
        int index;
        SpiralPoint p;
    };
    const Case cases[] = {
        {"top", 9, {262, 12}},      {"clockwise", 10, {292, 14}},   {"octave below", 62, {262, 39}},
        {"anchor", 93, {156, 441}}, {"innermost", 221, {262, 118}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(steps[std::size_t(c.index - 9)].index, c.index);
        EXPECT_EQ(steps[std::size_t(c.index - 9)].p, c.p);
    }
    // The last step still has an end point, so the spiral closes toward the next turn.
    EXPECT_EQ(steps.back().q, (SpiralPoint{279, 120})); // where index 222 would be
    std::vector<int> rays;
    for (const SpiralStep& s : steps)
        if (s.ray)
            rays.push_back(s.index);
    // Only these indices carry a ray. The gaps run 9, 9, 4, 9, 9, 4, 9, and 62 is 9 + 53.
    EXPECT_EQ(rays, (std::vector<int>{9, 18, 27, 31, 40, 49, 53, 62}));
    // Each step must start exactly where the previous one ended, so the drawn path has no gaps.
    for (std::size_t k = 0; k + 1 < steps.size(); ++k)
        EXPECT_EQ(steps[k].q, steps[k + 1].p) << steps[k].index;
}

TEST(StaffPlaces, FollowTheSteps) {
    EXPECT_EQ(staffStep(9), 1);
    EXPECT_EQ(staffStep(93), 12);
    EXPECT_EQ(staffStep(221), 29);
    // Index 94 is not on the list of staff indices and gets step 0, the very top.
    EXPECT_EQ(staffStep(94), 0);
    // Moving an index 53 on lands it seven staff steps further, checked only while the moved index
    // stays within 221.
    for (int i : {9, 18, 27, 31, 40, 49, 53, 62, 71, 80, 84, 93, 102, 106, 115, 124, 133, 137})
        if (i + 53 <= 221) {
            EXPECT_EQ(staffStep(i + 53), staffStep(i) + 7) << i;
        }
    const NotePlacement down = notePlacement(50, 12);
    EXPECT_EQ(down.note, noteStemDown);
    EXPECT_EQ(down.noteY, 60);
    const NotePlacement up = notePlacement(50, 29);
    EXPECT_EQ(up.note, noteStemUp);
    EXPECT_EQ(up.noteY, 103);
    // Distances −8, −1, 1 and 8 pick rectangles at x 9, 104, 142 and 237 of the strip, each 8 by
    // 27. Distances 0, ±6, ±7 and ±9 have no glyph.
    EXPECT_EQ(accidentalGlyph(-8), (GlyphRect{9, 7, 8, 27}));
    EXPECT_EQ(accidentalGlyph(-1), (GlyphRect{104, 7, 8, 27}));
    EXPECT_EQ(accidentalGlyph(1), (GlyphRect{142, 7, 8, 27}));
    EXPECT_EQ(accidentalGlyph(8), (GlyphRect{237, 7, 8, 27}));
    for (int fark : {0, 6, 7, -6, -7, 9, -9})
        EXPECT_FALSE(accidentalGlyph(fark)) << fark;
}
