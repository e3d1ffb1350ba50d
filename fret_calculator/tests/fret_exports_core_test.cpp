/*
 * Tests the export side of the fret calculator: number text for files, fret rows built from bridge
 * distances, the CSV table with its source lines, the true-size SVG template, label layout on that
 * template, and the page plan for printing it in overlapping parts. Most tests share the `initial`
 * geometry, and the SVG, layout and page tests feed rows that are written by hand or built by
 * `equalSteps` into the mirefa functions. The helpers `fretLines` and `overlap` turn the output
 * into values the assertions can compare.
 */
#include "fret_calculator/fret_csv.h"
#include "fret_calculator/fret_search.h"
#include "fret_calculator/fret_table.h"
#include "fret_calculator/fret_template.h"
#include "fret_calculator/fret_template_svg.h"
#include "fret_calculator/page_plan.h"

#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace {

using mirefa::FretRow;
using mirefa::MmRect;

const mirefa::Geometry initial = mirefa::makeGeometry(1000, 2, 5, 1);

TEST(FileNumbers, SixDecimalsWithAPointInEveryRegion) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    // Each case pairs a value with the exact text `fileDecimals` must give: six decimals, a point,
    // and no minus sign on a value that rounds to zero.
    const Case cases[] = {
        {"octave from the nut", 500.00750099998106, "500.007501"},
        {"whole", 2, "2.000000"},
        {"half a micrometre rounds to even", 0.0000005, "0.000000"},
        {"tiny negative is no negative zero", -0.0000001, "0.000000"},
        {"behind the nut", -1000.25, "-1000.250000"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message, because the loop otherwise reports only the
        // shared line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirefa::fileDecimals(c.value), c.text);
    }
    // `fileNumber` drops trailing zeros, and the second case shows it keeping 14 significant
    // digits.
    EXPECT_EQ(mirefa::fileNumber(1.5), "1.5");
    EXPECT_EQ(mirefa::fileNumber(1.0594630943592953), "1.0594630943593");
}

TEST(FretRows, DistancesAsTheReadoutsComputeThem) {
    // One bridge distance per pitch; the second pitch has none, as for a fret that cannot be
    // reached.
    const std::vector<std::optional<double>> kopru = {499.99249900001894, std::nullopt};
    const auto rows = mirefa::fretRows({"2/1", " 9/8"}, {2, 1.125}, kopru, initial);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, 1);
    // `fromNut` must be the neck length minus the bridge distance, exactly this expression, since
    // the comparison is not approximate.
    EXPECT_EQ(rows[0].fromNut, 1000 - 499.99249900001894);
    EXPECT_EQ(rows[0].fromBridge, 499.99249900001894);
    // The pitch text is kept as given, leading blank included.
    EXPECT_EQ(rows[1].pitch, " 9/8");
    // A missing bridge distance leaves both distances empty, not zero.
    EXPECT_FALSE(rows[1].fromNut.has_value());
    EXPECT_FALSE(rows[1].fromBridge.has_value());
}

TEST(FretCsv, HeaderAndOneRowPerPitch) {
    const std::vector<FretRow> rows = {
        {1, "2/1", 2, 500.00750099998106, 499.99249900001894},
        {2, "3/2", 1.5, std::nullopt, std::nullopt},             // unreachable
        {3, " 701.955 cents ", 1.499999999250199, 333.5, 666.5}, // blanks kept
        {4, "9/8, \"tanini\"", 1.125, 111.25, 888.75},           // comma and quotes
        {5, "nothing", 0, std::nullopt, std::nullopt},           // no ratio
    };
    // Seven `# ` lines with CRLF endings come first: name, file, the four geometry numbers and the
    // open string length.
    const std::string source = "# Dizi Dosyası,a.scl\r\n"
                               "# Okunan dosya,a.scl\r\n"
                               "# Sap Uzunluğu (mm.),1000\r\n"
                               "# Sap Eşik Yüksekliği (mm.),2\r\n"
                               "# Govde Eşik Yüksekliği (mm.),5\r\n"
                               "# Perde Yüksekliği (mm.),1\r\n"
                               "# Boş Tel Uzunluğu (mm.),1000.00449998988\r\n";
    const mirefa::CsvSource a{"a.scl", "a.scl", initial};
    // Ratios use `fileNumber` and distances `fileDecimals`. A missing distance is an empty field,
    // and a field with edge blanks, a comma or a quote is quoted with its quotes doubled.
    EXPECT_EQ(mirefa::fretTableCsv(rows, a),
              source + "No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)\r\n"
                       "1,2/1,2,500.007501,499.992499\r\n"
                       "2,3/2,1.5,,\r\n"
                       "3,\" 701.955 cents \",1.4999999992502,333.500000,666.500000\r\n"
                       "4,\"9/8, \"\"tanini\"\"\",1.125,111.250000,888.750000\r\n"
                       "5,nothing,0,,\r\n");
    // With no rows the table is the source lines and the header alone.
    EXPECT_EQ(mirefa::fretTableCsv({}, a), source + mirefa::fretCsvHeader + "\r\n");
}

TEST(FretCsv, SourceLinesStayTwoFieldsEach) {
    // A name with a comma is quoted, so that a spreadsheet keeps it in one cell;
    // a geometry number keeps its point under either separator.
    const std::string csv = mirefa::fretTableCsv(
        {}, {"Rast, Arel", "rast,arel.scl", mirefa::makeGeometry(647.5, 2, 5, 1)});
    // Only the part before the nut height line is compared, which is enough to cover both names
    // and the neck length.
    EXPECT_EQ(csv.substr(0, csv.find("# Sap Eşik")), "# Dizi Dosyası,\"Rast, Arel\"\r\n"
                                                     "# Okunan dosya,\"rast,arel.scl\"\r\n"
                                                     "# Sap Uzunluğu (mm.),647.5\r\n");
}

/** The x of every fret line of an SVG, by fret number. */
std::map<int, double> fretLines(const std::string& svg) {
    // Captures the fret number, x1 and x2. It is static so the pattern is compiled once for every
    // call.
    static const std::regex line(
        R"re(<line class="fret" id="fret-(\d+)" x1="([^"]+)" y1="[^"]+" x2="([^"]+)")re");
    std::map<int, double> found;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it) {
        // x1 equal to x2 means the fret is drawn as a vertical line.
        EXPECT_EQ((*it)[2], (*it)[3]) << "a fret line runs straight across";
        // Keyed by fret number, so a repeated id would keep only its last x.
        found[std::stoi((*it)[1])] = std::strtod((*it)[2].str().c_str(), nullptr);
    }
    return found;
}

TEST(FretTemplateSvg, FretLinesAtTheirDistanceFromTheNut) {
    const std::vector<FretRow> rows = {
        {1, "2/1", 2, 500.00750099998106, 499.99249900001894},
        {2, "3/2", 1.5, std::nullopt, std::nullopt}, // unreachable
        {3, "1/2", 0.5, -1000, 2000},                // behind the nut
        {4, "1/1", 1, 0, 1000},                      // on the nut
        {5, "9/8", 1.125, 111.111, 888.889},
    };
    const std::string svg = mirefa::fretTemplateSvg(rows, initial, "a.scl", "a.scl");
    // No line is drawn for fret 2 (no distance) or fret 3 (behind the nut). Fret 4 on the nut is
    // drawn at x 0, and fret 1 sits at its distance rounded to six decimals.
    const std::map<int, double> expected = {{1, 500.007501}, {4, 0}, {5, 111.111}};
    EXPECT_EQ(fretLines(svg), expected);
    // The nut is at x 0 and the bridge at the neck length. A label is the fret number, two spaces
    // and the pitch. The title carries the name, and the description carries the file and the
    // geometry.
    for (const char* part : {R"(<line class="nut" x1="0" )", R"(<line class="bridge" x1="1000" )",
                             R"(<line class="scale-bar" x1="0" )", ">1  2/1</text>",
                             ">5  9/8</text>", "<title>a.scl</title>",
                             "<desc>Dosya: a.scl · sap uzunluğu 1000 mm · sap eşiği 2 mm · gövde "
                             "eşiği 5 mm · perde yüksekliği 1 mm</desc>"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
}

TEST(FretTemplateSvg, TrueSizeInMillimetres) {
    const std::string svg = mirefa::fretTemplateSvg({}, initial, "a.scl", "a.scl");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        svg, m,
        std::regex(
            R"re(width="([0-9.]+)mm" height="([0-9.]+)mm" viewBox="([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)")re")));
    // One user unit is one millimetre: the view box is as large as the page.
    EXPECT_EQ(m[1], m[5]);
    EXPECT_EQ(m[2], m[6]);
    // The view box starts left of the nut and ends right of the bridge by more than 5 mm each.
    const double left = std::stod(m[3]), width = std::stod(m[5]);
    EXPECT_LT(left, -5); // room left of the nut for its line and caption
    EXPECT_GT(left + width, 1005);
    // The scale bar is a hundred millimetres long.
    std::smatch bar;
    ASSERT_TRUE(std::regex_search(
        svg, bar,
        std::regex(
            R"re(<line class="scale-bar" x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re")));
    // A horizontal bar exactly 100 mm long lets a printout be checked for scale.
    EXPECT_EQ(std::stod(bar[3]) - std::stod(bar[1]), 100);
    EXPECT_EQ(bar[2], bar[4]);
}

TEST(FretTemplateSvg, PitchTextsAreEscaped) {
    const std::vector<FretRow> rows = {{1, "5/4 <b> & \"x\"\t!", 1.25, 200, 800}};
    const std::string svg = mirefa::fretTemplateSvg(rows, initial, "a&b.scl", "a&b.scl");
    // `<`, `>`, `&` and `"` become entities and the tab becomes a space, both in labels and in the
    // title.
    EXPECT_NE(svg.find(">1  5/4 &lt;b&gt; &amp; &quot;x&quot; !</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>a&amp;b.scl</title>"), std::string::npos);
}

TEST(FretTemplate, LabelsGetRoomAboveTheFingerboard) {
    const std::vector<FretRow> rows = {
        {1, "9/8 ! a pitch line with a long comment after it", 1.125, 111, 889}};
    // Empty name and file are allowed; only the labels matter here.
    const auto t = mirefa::fretTemplate(rows, initial, "", "");
    for (const auto& text : t.texts) {
        SCOPED_TRACE(text.text);
        EXPECT_GE(text.y, t.extent.y);
        // An upright label reaches up from its start by its length.
        if (text.upright) {
            // y grows downward, so subtracting 0.62 of the font size per character estimates where
            // the top of the label ends.
            EXPECT_GE(text.y - 0.62 * text.size * double(text.text.size()), t.extent.y);
        }
    }
}

/** n equal steps to the octave on a neck of `neck` mm, computed as the window does. */
std::vector<FretRow> equalSteps(int n, double neck, int commented = 0,
                                const std::string& comment = {}) {
    // Same heights as `initial`; only the neck length varies.
    const mirefa::Geometry g = mirefa::makeGeometry(neck, 2, 5, 1);
    std::vector<std::string> pitches;
    std::vector<double> ratios;
    for (int k = 1; k <= n; ++k) {
        // The pitch text is the step in cents from `std::to_string`, and the `commented` step
        // (counting from 1) gets `comment` appended.
        pitches.push_back(std::to_string(1200.0 * k / n) + (k == commented ? comment : ""));
        ratios.push_back(std::pow(2.0, double(k) / n));
    }
    // The bridge distances come from `PerdeHesapla` on the same ratios and geometry, then
    // `fretRows` derives the rows.
    return mirefa::fretRows(pitches, ratios, mirefa::PerdeHesapla(ratios, g), g);
}

bool overlap(const MmRect& a, const MmRect& b) {
    // Strict comparisons, so rectangles that only touch at an edge do not overlap. A zero-width
    // rectangle such as a vertical line overlaps only if it lies strictly inside the other's x
    // range.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(FretTemplate, LabelsClearOfEachOtherAndOfTheMarksAndPagesFollowTheNeck) {
    struct Case {
        const char* name;
        std::vector<FretRow> rows;
        double neck;
    };
    // A 300-character comment makes a label far longer than its room.
    const std::string comment = " ! " + std::string(300, 'x');
    const Case cases[] = {
        {"53 steps on 600 mm", equalSteps(53, 600), 600},
        {"300 steps on 300 mm", equalSteps(300, 300), 300},
        {"a long comment on a pitch line", equalSteps(12, 1000, 7, comment), 1000},
        {"a long comment on a short neck", equalSteps(12, 150, 7, comment), 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const mirefa::Geometry g = mirefa::makeGeometry(c.neck, 2, 5, 1);
        const auto t = mirefa::fretTemplate(c.rows, g, "name.scl", "file.scl");
        // The same template without frets gives the page count that labels must not raise.
        const auto bare = mirefa::fretTemplate({}, g, "name.scl", "file.scl");

        std::vector<MmRect> labels;
        for (const auto& text : t.texts)
            if (text.upright) {
                labels.push_back(mirefa::textExtent(text));
                // No upright label may be taller than `labelRoom`.
                EXPECT_LE(labels.back().height, mirefa::labelRoom) << text.text;
            }
        std::sort(labels.begin(), labels.end(),
                  [](const MmRect& a, const MmRect& b) { return a.x < b.x; });
        // Sorted by left edge, each label must end at or before the next begins.
        for (std::size_t i = 0; i + 1 < labels.size(); ++i)
            EXPECT_LE(labels[i].right(), labels[i + 1].x) << "labels " << i << " and " << i + 1;
        // Every fret on the neck is labelled, or counted below the neck as left out.
        const std::size_t frets = std::size_t(std::count_if(
            c.rows.begin(), c.rows.end(), [&](const FretRow& r) { return r.fromNut <= c.neck; }));
        // The note left below the neck is found by its fixed phrase.
        const auto note = std::find_if(t.texts.begin(), t.texts.end(), [](const auto& text) {
            return text.text.find("etiketi sığmadığı") != std::string::npos;
        });
        if (labels.size() < frets) {
            ASSERT_NE(note, t.texts.end());
            // The note's first word must be the number of frets left unlabelled, for example 3
            // when 53 frets get 50 labels.
            EXPECT_EQ(note->text.substr(0, note->text.find(' ')),
                      std::to_string(frets - labels.size()));
        } else {
            EXPECT_EQ(note, t.texts.end());
        }

        for (const mirefa::Paper paper : {mirefa::Paper::a4, mirefa::Paper::letter}) {
            const MmRect room = mirefa::drawingRoom(paper);
            // Both paper sizes are tried, since the printable room differs and so does where the
            // marks fall.
            const auto pages = [&](const MmRect& extent) {
                return mirefa::pageGrid(extent, room.width, room.height, mirefa::printOverlap)
                    .pages();
            };
            // Labels and notes must fit in the pages the bare neck already needs.
            EXPECT_EQ(pages(t.extent), pages(bare.extent));
            for (const auto& page :
                 mirefa::planPages(t.extent, room.width, room.height, mirefa::printOverlap))
                for (const auto& m : page.marks) {
                    const double arm = mirefa::markBand / 4;
                    // Each mark is taken as a square of side half `markBand`, centred on the mark.
                    const MmRect mark{m.x - arm, m.y - arm, 2 * arm, 2 * arm};
                    for (const auto& text : t.texts)
                        EXPECT_FALSE(overlap(mark, mirefa::textExtent(text)))
                            << "mark at " << m.x << ", " << m.y << " on " << text.text;
                    for (const auto& l : t.lines) {
                        // A line is taken as its bounding box, so a vertical fret line is a
                        // zero-width rectangle.
                        const MmRect line{std::min(l.x1, l.x2), std::min(l.y1, l.y2),
                                          std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)};
                        EXPECT_FALSE(overlap(mark, line)) << "mark at " << m.x << ", " << m.y;
                    }
                }
        }
    }
    // A long label is cut where its room ends.
    const auto t = mirefa::fretTemplate(equalSteps(12, 1000, 7, comment), initial, "", "");
    // The seventh step's label is found by its number and two spaces.
    const auto cut = std::find_if(t.texts.begin(), t.texts.end(),
                                  [](const auto& text) { return text.text.starts_with("7  "); });
    ASSERT_NE(cut, t.texts.end());
    EXPECT_TRUE(cut->text.ends_with("…")) << cut->text;
}

TEST(PagePlan, OverlappingPartsCoverTheDrawing) {
    struct Case {
        const char* name;
        MmRect drawing;
        double roomWidth, roomHeight;
        int columns, rows;
    };
    // With a 10 mm overlap each page after the first adds room minus 10. For 1020 mm on A4 that
    // gives 277 + 3 × 267 = 1078, so 4 columns. On Letter it gives 259.4 + 4 × 249.4 = 1257, so 5.
    // A width of 277.5 already needs 2.
    const Case cases[] = {
        {"fits one page", {-10, -40, 200, 100}, 277, 176, 1, 1},
        {"exactly one page", {0, 0, 277, 176}, 277, 176, 1, 1},
        {"a neck of a metre on A4", {-10, -40, 1020, 110}, 277, 176, 4, 1},
        {"a neck of a metre on Letter", {-10, -40, 1020, 110}, 259.4, 181.9, 5, 1},
        {"just over one page", {0, 0, 277.5, 176}, 277, 176, 2, 1},
        {"taller than a page", {0, 0, 500, 400}, 277, 176, 2, 3},
    };
    constexpr double overlap = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = mirefa::pageGrid(c.drawing, c.roomWidth, c.roomHeight, overlap);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        const auto pages = mirefa::planPages(c.drawing, c.roomWidth, c.roomHeight, overlap);
        // One page per cell of the grid.
        ASSERT_EQ(pages.size(), std::size_t(c.columns * c.rows));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const auto& p = pages[i];
            EXPECT_EQ(p.row * c.columns + p.column, int(i)) << "row by row, left to right";
            // Every page covers the full room, even where the drawing ends inside it.
            EXPECT_EQ(p.area.width, c.roomWidth);
            EXPECT_EQ(p.area.height, c.roomHeight);
            // The previous page's last strip is this page's first.
            if (p.column > 0) {
                // Neighbours share exactly the overlap strip, across and down.
                EXPECT_DOUBLE_EQ(pages[i - 1].area.right() - p.area.x, overlap);
            }
            if (p.row > 0) {
                EXPECT_DOUBLE_EQ(pages[i - c.columns].area.bottom() - p.area.y, overlap);
            }
        }
        // The first page starts at the drawing's corner and the last reaches past its far edges.
        EXPECT_EQ(pages.front().area.x, c.drawing.x);
        EXPECT_EQ(pages.front().area.y, c.drawing.y);
        EXPECT_GE(pages.back().area.right(), c.drawing.right());
        EXPECT_GE(pages.back().area.bottom(), c.drawing.bottom());
    }
}

TEST(PagePlan, NeighboursShareTheirMarksInsideTheOverlap) {
    const MmRect drawing{-10, -40, 1020, 110};
    // 1020 mm on A4 gives the four pages of the case above.
    const auto pages = mirefa::planPages(drawing, 277, 176, 10);
    ASSERT_EQ(pages.size(), 4u);
    // The first page has 2 marks and the second has 4, one pair for each shared strip.
    EXPECT_EQ(pages[0].marks.size(), 2u);
    EXPECT_EQ(pages[1].marks.size(), 4u);
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& left = pages[i];
        const auto& right = pages[i + 1];
        // Both pages print the marks of their shared strip at the same place.
        const auto& shared = left.marks[left.marks.size() - 2];
        EXPECT_EQ(shared.x, right.marks[0].x);
        EXPECT_EQ(shared.y, right.marks[0].y);
        EXPECT_GT(shared.x, right.area.x);
        EXPECT_LT(shared.x, left.area.right());
        // By the drawing, not in the blank rest of the page below it.
        for (const auto& mark : left.marks) {
            EXPECT_GT(mark.y, drawing.y);
            EXPECT_LT(mark.y, drawing.bottom());
        }
    }
}

TEST(PagePlan, HugeDrawingIsCountedWithoutOverflow) {
    const auto grid = mirefa::pageGrid({0, 0, 1e300, 100}, 277, 176, 10);
    // A width of 1e300 over 267 mm steps gives about 3.7e297 pages. The count must stay finite and
    // large rather than wrap around or become infinite.
    EXPECT_GT(grid.pages(), 1e297);
    EXPECT_TRUE(std::isfinite(grid.pages()));
}

} // namespace
