/*
 * Tests the Form1 window end to end by driving it with synthetic Qt events and checking what it
 * shows, plays and reports. Each form is built on the shipped data file, or on a damaged copy
 * written to a temporary folder. Child widgets are found by object name and driven with pointer
 * moves, clicks, key events and scroll-bar actions. WindowDriver pairs a form with a
 * RecordingSoundOutput so a test can check tones played and stopped, and WindowFixture gives each
 * TEST_F a fresh driver. A MessageRecorder created before a form captures the messages the form
 * raises.
 */
#include "pitch_table/form1.h"

#include "pitch_table/spiral.h"
#include "pitch_table/staff.h"
#include "pitch_table/tone.h"
#include "platform/message_box.h"
#include "platform/screen_fit.h"
#include "platform/sound_output.h"
#include "platform/window_language.h"
#include "runtime/test_support/separator.h"

#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

using namespace pitch_table;
using platform::PictureBox;

namespace {

// Path of the shipped data file under the build-time data directory; each test not about damaged
// input loads this file.
QString dataFile() {
    return QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat");
}

// spiralSteps begins at pitch firstViewed, so the index minus firstViewed picks the step; the
// result is a point in the drawing's logical coordinates. This holds only for indices from
// firstViewed on.
SpiralPoint pointOf(int index) {
    return spiralSteps()[std::size_t(index - firstViewed)].p;
}

// Turns the UTF-8 text returned by runtime::testing::localised into a QString, so it can be
// compared directly with label texts.
QString localised(const char* utf8) {
    return QString::fromStdString(runtime::testing::localised(utf8));
}

/** The bytes of the shipped data file, with frequencies replaced and cut to a size. */
std::string damagedBytes(std::initializer_list<std::pair<int, float>> frequencies,
                         std::size_t size = dataFileSize) {
    // Decodes the shipped file, overwrites the frequency of each listed record and re-encodes the
    // table. damagedBytes({}) therefore gives the re-encoded table with no change.
    PitchTable t = decodeTable(readFileBytes(dataFile().toStdString()).value());
    for (const auto& [index, frequency] : frequencies)
        t.at(index).frequency = frequency;
    // substr keeps the whole encoding when size is at least its length. A smaller size, such as
    // 4000, cuts a record in the middle; the tests expect 111 complete records from 4000 bytes.
    return encodeTable(t).substr(0, size);
}

// Used as an invalid frequency. The cases below also count 0 and -1 as invalid.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/** A data file of the given bytes in a folder of its own. */
struct DataFileCopy {
    // Binary mode writes the bytes unchanged. The temporary stream is flushed and closed at the
    // end of this statement, before any Form1 opens the file. path() can be used here because
    // folder is already constructed when the body runs.
    explicit DataFileCopy(const std::string& bytes) {
        std::ofstream(path().toStdString(), std::ios::binary) << bytes;
    }
    QString path() const { return folder.filePath("arel.dat"); }
    // The QTemporaryDir deletes its folder, and the file in it, when the copy is destroyed, so
    // each case starts from a new file.
    QTemporaryDir folder;
};

/** The window on a data file, and ways to drive it. */
struct WindowDriver {
    explicit WindowDriver(const QString& file)
        : form(file, &sound) {}

    // Searches every descendant of the form by object name. A missing widget records a non-fatal
    // failure that names it and returns null; some callers assert again before they use the
    // result.
    template <class T> T* child(const char* name) {
        T* found = form.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    PictureBox* picture1() { return child<PictureBox>("Picture1"); }
    // label(k) is the text of the widget named LabelK; for example, label(7) reads Label7.
    QString label(int k) { return child<QLabel>(qPrintable(QString("Label%1").arg(k)))->text(); }

    /** A pointer move over a point of a picture box's drawing area. */
    void moveOver(PictureBox* box, int x, int y) {
        // Adding contentsRect().topLeft() skips the box's border, so (x, y) share the coordinates
        // of pointOf and pixel(). The event carries both the local position and the global one.
        const QPointF at = QPointF(x, y) + box->contentsRect().topLeft();
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the event at once, so the readout is already updated when this
        // returns. The move has no button held.
        QCoreApplication::sendEvent(box, &move);
    }
    void moveOverPitch(int index) {
        const SpiralPoint p = pointOf(index);
        moveOver(picture1(), p.x, p.y);
    }
    // Finds the row whose UserRole data equals the pitch index and clicks the centre of that row,
    // choosing the tonic the way a user would. If no row matches, FAIL records a fatal failure and
    // returns from this helper only; the calling test goes on.
    void selectTonic(int index) {
        auto* list = child<QListWidget>("List1");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == index) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
                return;
            }
        FAIL() << "no list item for " << index;
    }
    // Reads the colour from the picture box's logical drawing through point(), not from the screen
    // image.
    platform::Colour pixel(int x, int y) { return picture1()->point(x, y); }

    // sound is declared before form, so it is constructed first and is alive when Form1 receives
    // its address. It is also destroyed after the form.
    platform::RecordingSoundOutput sound;
    Form1 form;
};

// gtest builds a new fixture for each TEST_F, so every such test starts with a new form and an
// empty sound record.
struct WindowFixture : ::testing::Test, WindowDriver {
    WindowFixture()
        : WindowDriver(dataFile()) {}
};

// Converts the Rgb from colourCode into a platform::Colour, so disc pixels can be compared with
// it.
platform::Colour code(int index) {
    const Rgb c = colourCode(index);
    return platform::rgb(c.red, c.green, c.blue);
}

} // namespace

// The recorder is created before the form, so it captures the message raised while the constructor
// loads. A missing file leaves loaded() false and gives exactly one message.
TEST(Form1Start, MissingDataFileShowsTheMessageAndEnds) {
    platform::MessageRecorder messages;
    platform::RecordingSoundOutput sound;
    Form1 form(QStringLiteral(RUVIZEZO_DATA_DIR "/no_such_arel.dat"), &sound);
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(messages.messages, QStringList{"dosya yüklü değil veya dosya bulunamadı"});
}

TEST(Form1Start, DamagedDataFileGivesOneMessageAndLoads) {
    const std::string shortFixture =
        readFileBytes(KOMA_TEST_DATA_DIR "/bad/short.dat").value(); // 2 records and a part
    // %1 is the file and %2 the number of complete records. arg("%1", "2") puts "%1" back in place
    // of %1, so the file path can be filled in later by the arg call that follows the join.
    const QString shortLine = "\"%1\" dosyası eksik: 229 kaydın yalnız %2 tanesi tam; "
                              "kalan perdeler boş";
    const QString frequencyLine = "\"%1\" dosyasında %2 kaydın frekansı geçersiz, ilki %3. "
                                  "kayıt; bu perdelerin frekansı gösterilmez, çalınmaz";
    struct Case {
        const char* name;
        std::string bytes;
        QStringList lines; // one message of these lines, %1 the file
    };
    // Bad frequencies are written to 221, 93 and 100, so the count is 3 and the first reported is
    // 93, the lowest index, not the first one written. In the last case, index 120 lies past the
    // 111 complete records, so only index 50 counts.
    const Case cases[] = {
        {"whole file", damagedBytes({}), {}},
        {"short fixture", shortFixture, {shortLine.arg("%1", "2")}},
        {"4000 bytes", damagedBytes({}, 4000), {shortLine.arg("%1", "111")}},
        {"bad frequencies",
         damagedBytes({{221, notANumber}, {93, notANumber}, {100, -1.0f}}),
         {frequencyLine.arg("%1", "3", "93")}},
        {"short and a bad frequency",
         damagedBytes({{50, 0.0f}, {120, notANumber}}, 4000),
         {shortLine.arg("%1", "111"), frequencyLine.arg("%1", "1", "50")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileCopy file(c.bytes);
        platform::MessageRecorder messages;
        platform::RecordingSoundOutput sound;
        Form1 form(file.path(), &sound);
        EXPECT_TRUE(form.loaded());
        // All lines of a case form one message, joined by newlines. The file path is written with
        // native separators into every %1.
        const QStringList expected =
            c.lines.isEmpty()
                ? QStringList{}
                : QStringList{c.lines.join('\n').arg(QDir::toNativeSeparators(file.path()))};
        EXPECT_EQ(messages.messages, expected);
    }
}

// A 4000-byte file loads with records 112 onward set to emptyRecord. The list holds the header row
// plus the 14 main pitches that survive, and its last row, 106, is selected as the tonic.
TEST(Form1Start, ShortDataFileShowsOnlyTheRecordsItHolds) {
    platform::MessageRecorder messages;
    const DataFileCopy file(damagedBytes({}, 4000)); // 111 records and a part
    WindowDriver w(file.path());
    ASSERT_TRUE(w.form.loaded());
    EXPECT_EQ(w.form.pitchTable().at(112), emptyRecord());
    // The 14 main pitches of 9..111 and nothing past them; the last, 106, is the tonic.
    auto* list = w.child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 1 + 14);
    EXPECT_EQ(list->item(14)->data(Qt::UserRole).toInt(), 106);
    EXPECT_EQ(list->currentRow(), 14);
    // Records past the end are unnamed: a white disc that gives no readout.
    const SpiralPoint past = pointOf(150);
    EXPECT_EQ(w.pixel(past.x, past.y), platform::white);
    EXPECT_EQ(w.pixel(262, 118), platform::white); // index 221, no longer a ringed tonic
    w.moveOverPitch(150);
    EXPECT_TRUE(w.child<QFrame>("Frame1")->isHidden());
    // Index 221, which the drawing leaves behind, has no tone.
    w.moveOverPitch(221);
    // The click position does not choose the pitch: a press plays the pitch whose readout is
    // shown, as Form1Press shows. Here index 221 is empty, so nothing plays.
    QTest::mouseClick(w.picture1(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(w.sound.played.empty());
    w.moveOverPitch(93);
    EXPECT_EQ(w.label(1), localised("Neva  440.000   Hz"));
}

// Pitches whose frequency is invalid still show their name and degree in an open frame, but
// pressing over them plays nothing. A pitch left untouched still plays a tone made from its own
// frequency.
TEST(Form1Start, PitchWithoutAFrequencyShowsNoneAndPlaysNothing) {
    platform::MessageRecorder messages;
    const DataFileCopy file(damagedBytes({{93, notANumber}, {221, notANumber}, {124, -1.0f}}));
    WindowDriver w(file.path());
    ASSERT_TRUE(w.form.loaded());
    // The three invalid frequencies are reported together in a single message.
    ASSERT_EQ(messages.messages.size(), 1);
    auto* spiral = w.picture1();
    struct Case {
        const char* name;
        int index;
        const char* label7;
    };
    const Case cases[] = {{"Neva", 93, "Derece  93"},
                          {"Rast", 124, "Derece  124"},
                          {"Kaba Kaba Dügah", 221, "Derece  221"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.moveOverPitch(c.index);
        EXPECT_FALSE(w.child<QFrame>("Frame1")->isHidden());
        EXPECT_EQ(w.label(1), c.name);
        EXPECT_EQ(w.label(7), c.label7);
        QTest::mouseClick(spiral, Qt::LeftButton, {}, QPoint(10, 10));
    }
    EXPECT_TRUE(w.sound.played.empty());
    // The other pitches sound as before.
    w.moveOverPitch(98);
    QTest::mouseClick(spiral, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(w.sound.played.size(), 1u);
    // toneImage builds the expected bytes from the record's frequency and the count 44100, as the
    // form's default one-second tone does.
    EXPECT_EQ(w.sound.played[0].toStdString(),
              toneImage(w.form.pitchTable().at(98).frequency, 44100));
}

// Checks the geometry and visibility of each named control at start-up. Picture1 is 529 wide and
// its client area 525, which leaves 2 pixels of border on each side. The same 2 reappears as the
// +2 in the frame positions checked later.
TEST_F(WindowFixture, StartsWithItsControlsInPlace) {
    ASSERT_TRUE(form.loaded());
    EXPECT_EQ(form.windowTitle(), "Perde tablosu");
    struct Case {
        const char* name;
        QRect place;
        bool hidden;
    };
    const Case cases[] = {
        {"Picture4", {16, 12, 173, 29}, true},    {"Picture3", {620, 8, 39, 124}, true},
        {"Picture2", {16, 52, 113, 157}, false},  {"List1", {16, 216, 113, 394}, false},
        {"HScroll1", {208, 16, 233, 17}, false},  {"Label11", {444, 16, 109, 17}, false},
        {"Picture1", {136, 52, 529, 561}, false}, {"Frame1", {166, 170, 301, 177}, true},
        {"Label1", {8, 12, 285, 17}, false},      {"Label7", {8, 156, 285, 17}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = child<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(w->isHidden(), c.hidden);
    }
    EXPECT_EQ(child<QFrame>("Frame1")->parentWidget(), picture1());
    EXPECT_EQ(picture1()->clientSize(), QSize(525, 557));
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 1 saniye");
    EXPECT_EQ(label(4), "Süre = 1 saniye");
    EXPECT_EQ(label(1), "Label1");
    // Before any pointer move, the current index is the tonic, 221.
    EXPECT_EQ(form.currentIndex(), 221);
    auto* bar = child<QScrollBar>("HScroll1");
    // The tone length runs from 1 to 6 seconds, with a page step of 5, so a single page step goes
    // from one end of the range to the other.
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 5);
    auto* list = child<QListWidget>("List1");
    // Row 0 is the header, whose UserRole data is 0. Rows 1 to 29 carry pitch indices, and the
    // last row, 221, starts out selected. Pitch names are padded on the right to 24 characters.
    ASSERT_EQ(list->count(), 30);
    EXPECT_EQ(list->item(0)->text(), "     KARAR SESI");
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(list->item(12)->text(), QString("Neva").leftJustified(24));
    EXPECT_EQ(list->item(29)->data(Qt::UserRole).toInt(), 221);
    EXPECT_EQ(list->currentRow(), 29);
    // The empty staff: clef copied at (4, 20) and the lines.
    auto* staff = child<PictureBox>("Picture2");
    EXPECT_EQ(staff->point(20, 56), platform::black);
    EXPECT_EQ(staff->point(70, 128), platform::black);
}

// Probes logical pixels of the spiral: disc fills, the outline of an unnamed disc, the blue and
// red lines, and the red ring around the tonic 221 at (262, 118). The ring lies 8 pixels to the
// right and 10 pixels above the centre, but not at (+8, -8).
TEST_F(WindowFixture, SpiralDrawsDiscsRaysAndTheTonicRing) {
    const platform::Colour red = platform::rgb(255, 0, 0), blue = platform::rgb(0, 0, 255);
    struct Case {
        const char* name;
        int x, y;
        platform::Colour colour;
    };
    // Index 11 is asserted to be unnamed, so its disc should be white inside, with an outline 5
    // pixels above its centre.
    const SpiralPoint unnamed = pointOf(11);
    ASSERT_FALSE(form.pitchTable().at(11).isNamed());
    const Case cases[] = {
        {"index 9", 262, 12, platform::rgb(201, 186, 131)},
        {"index 10", 292, 14, code(10)},
        {"index 62", 262, 39, code(62)},
        {"index 93", 156, 441, platform::rgb(203, 188, 131)},
        {"index 221", 262, 118, platform::rgb(206, 191, 133)},
        {"blue line's end", 279, 120, blue},
        {"red ray near the centre", 262, 250, red},
        {"unnamed pitch inside", unnamed.x, unnamed.y, platform::white},
        {"unnamed pitch outline", unnamed.x, unnamed.y - 5, platform::rgb(200, 185, 130)},
        {"tonic ring", 262 + 8, 118, red},
        {"tonic ring outer", 262, 118 - 10, red},
        {"outside the ring", 262 + 8, 118 - 8, platform::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixel(c.x, c.y), c.colour);
    }
    // 161 is 156 + 5, the edge of disc 93, which still has its colour code there.
    EXPECT_EQ(pixel(161, 441), code(93)); // the disc reaches 5 pixels out
    // Choosing the header row removes the ring but leaves the current index at 221. Choosing 93
    // then draws the ring 8 pixels to the right of 93's centre.
    selectTonic(0);
    EXPECT_EQ(pixel(262 + 8, 118), platform::white);
    EXPECT_EQ(form.currentIndex(), 221);
    selectTonic(93);
    EXPECT_EQ(pixel(156 + 8, 441), red);
}

// The distance line uses the index difference in komas and says pestte when the index is larger
// than the tonic's. For example, 221 - 93 = 128 (tizde) and 177 - 124 = 53 (pestte). The cent
// figures equal komas × 1200 / 53; for example, 9 × 1200 / 53 = 203.77.
TEST_F(WindowFixture, ReadoutOverDiscs) {
    moveOverPitch(93);
    EXPECT_EQ(form.currentIndex(), 93);
    // A main pitch: one note, in the left place; the right place stays empty.
    auto* staff = child<PictureBox>("Picture2");
    EXPECT_EQ(staff->point(54, 64), platform::black);
    // Over columns 70 to 99, only the staff-line rows 24, 32, ..., 128 may be non-white. Every
    // other pixel must be white, which shows that the right note place is empty. For example, row
    // 32 is skipped but row 33 must be white.
    for (int y = 0; y < 153; ++y)
        for (int x = 70; x < 100; ++x)
            if ((y - 24) % 8 != 0 || y < 24 || y > 128) {
                ASSERT_EQ(staff->point(x, y), platform::white) << x << "," << y;
            }
    EXPECT_FALSE(child<QFrame>("Frame1")->isHidden());
    EXPECT_EQ(label(1), localised("Neva  440.000   Hz"));
    EXPECT_EQ(label(2), "");
    EXPECT_EQ(label(3), "");
    EXPECT_EQ(label(4), localised("Karar sesinden 128 koma, 2898.11 Sent tizde"));
    EXPECT_EQ(label(5), "");
    EXPECT_EQ(label(6), "Piyanoda    A      4     49   nolu tuş");
    EXPECT_EQ(label(7), "Derece  93");
    // Pointer in the lower half: the frame goes to the upper half.
    EXPECT_EQ(child<QFrame>("Frame1")->geometry(), QRect(112 + 2, 51 + 2, 301, 177));

    struct Case {
        const char* name;
        int tonic, index;
        const char* label4;
    };
    const Case cases[] = {
        {"on the tonic", 221, 221, "Karar sesi üzerinde"},
        {"9 komas above", 221, 212, "Karar sesinden 9 koma, 203.77 Sent tizde"},
        {"53 komas below", 124, 177, "Karar sesinden 53 koma, 1200.00 Sent pestte"},
        {"header item", 0, 93, "Karar sesinden 93 koma, 2105.66 Sent pestte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectTonic(c.tonic);
        moveOverPitch(c.index);
        EXPECT_EQ(label(4), localised(c.label4));
    }
    // Upper half: the frame goes to the lower half.
    moveOverPitch(9);
    // Index 9 lies in the upper half, so the frame moves to the lower half; its top is at 329 plus
    // the 2-pixel border.
    EXPECT_EQ(child<QFrame>("Frame1")->geometry().top(), 329 + 2);
}

// Pitch 98 lies between two main pitches. The first count matches the index difference from Neva:
// 98 - 93 = 5.
TEST_F(WindowFixture, PitchBetweenMainPitchesWritesTwoNotes) {
    auto* staff = child<PictureBox>("Picture2");
    moveOverPitch(98);
    EXPECT_EQ(label(2), "Neva perdesinden 5 koma pestte");
    EXPECT_EQ(label(3), "Çargah perdesinden 4 koma tizde");
    EXPECT_EQ(label(7), "Derece  98");
    // Neva (step 12) in the left place, Çargah (step 13) in the right one.
    EXPECT_EQ(staff->point(54, 64), platform::black);
    EXPECT_EQ(staff->point(84, 68), platform::black);
    // A jump to another disc with no move over the background in between
    // copies the new notes over the old ones: Çargah's note stays on the right.
    moveOverPitch(93);
    EXPECT_EQ(label(7), "Derece  93");
    EXPECT_EQ(staff->point(84, 68), platform::black);
    // Over the background the frame hides and the staff is cleared.
    moveOver(picture1(), 5, 5);
    EXPECT_TRUE(child<QFrame>("Frame1")->isHidden());
    EXPECT_EQ(staff->point(54, 64), platform::white);
    EXPECT_EQ(staff->point(20, 56), platform::white);
    EXPECT_EQ(form.currentIndex(), 93); // the last pitch decoded stays
}

// Before each probe, the pointer first goes over disc 93 so the frame is open. A move onto a line,
// an outline, an unnamed disc or a point outside the 525-pixel-wide client area must then hide it.
TEST_F(WindowFixture, BackgroundLinesAndOutlinesAreNoPitch) {
    const SpiralPoint unnamed = pointOf(11);
    const SpiralPoint points[] = {
        {5, 5},   {279, 120}, {262, 250}, {unnamed.x, unnamed.y - 5}, {unnamed.x, unnamed.y},
        {-3, 10}, {600, 10}};
    for (const SpiralPoint& p : points) {
        moveOverPitch(93);
        moveOver(picture1(), p.x, p.y);
        EXPECT_TRUE(child<QFrame>("Frame1")->isHidden()) << p.x << "," << p.y;
    }
}

// Pressing plays the shown pitch and releasing stops it. A second button pressed while a tone
// sounds stops the first tone once and starts a new one. The tone stops only when the last button
// is released.
TEST_F(WindowFixture, PressPlaysAndReleaseStops) {
    auto* box = picture1();
    moveOverPitch(221);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].toStdString(), toneImage(form.pitchTable().at(221).frequency, 44100));
    EXPECT_TRUE(sound.isPlaying());
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(sound.isPlaying());
    // A second button while a tone sounds: the old tone is stopped, then replaced.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    // The stop count is read after the first press, so the difference counts only the stop caused
    // by the right button.
    const int stopsBefore = sound.stops;
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(sound.stops, stopsBefore + 1);
    EXPECT_TRUE(sound.isPlaying());
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(sound.isPlaying());
    // Drops the replacement tone, so that played holds one image before the size-2 check below.
    sound.played.resize(1);

    // Setting the value directly updates both the length label and toneSeconds.
    child<QScrollBar>("HScroll1")->setValue(3);
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 3 saniye");
    EXPECT_EQ(form.toneSeconds(), 3);
    moveOverPitch(93);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_EQ(sound.played.size(), 2u);
    // For 3 seconds the expected size is 44 + 4 × 3 × 44100 = 529244 bytes. Only the 16 bytes
    // after the first 44 are compared with a 440 Hz image of the same length. A right-button click
    // plays too, and its release ends the tone.
    EXPECT_EQ(sound.played[1].size(), 44 + 4 * 3 * 44100);
    EXPECT_EQ(sound.played[1].toStdString().substr(44, 16),
              toneImage(440.0f, 3 * 44100).substr(44, 16));
    EXPECT_FALSE(sound.isPlaying());
}

// Frame1 is a child of Picture1. A click on the frame neither plays a tone nor changes the
// readout.
TEST_F(WindowFixture, PressOnTheReadoutFrameDoesNothing) {
    moveOverPitch(93);
    auto* frame = child<QFrame>("Frame1");
    ASSERT_FALSE(frame->isHidden());
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(label(7), "Derece  93");
}

// From 1, a page step adds 5 and reaches 6; a single step from there stays clamped at 6. Going
// back, 6 - 5 = 1, and a further single step stays at 1.
TEST_F(WindowFixture, ScrollBarWritesTheLength) {
    auto* bar = child<QScrollBar>("HScroll1");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 6);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 6);
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 6 saniye");
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar->value(), 1);
    // Dragging the thumb writes into the readout frame, releasing it next to the bar.
    bar->setSliderDown(true);
    // While the thumb is down, toneSeconds already follows it but Label11 keeps the old length.
    // Label11 is rewritten only on release.
    bar->setSliderPosition(3);
    EXPECT_EQ(label(4), "süre = 3 saniye");
    EXPECT_EQ(form.toneSeconds(), 3);
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 1 saniye");
    bar->setSliderDown(false);
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 3 saniye");
}

// Pointer moves over the staff leave the window title as it was.
TEST_F(WindowFixture, PointerOverTheStaffKeepsTheCaption) {
    moveOver(child<PictureBox>("Picture2"), 57, 30);
    EXPECT_EQ(form.windowTitle(), "Perde tablosu");
}

// Tab from the list reaches the bar, and End takes the bar to its maximum of 6.
TEST_F(WindowFixture, TabReachesTheLengthBar) {
    auto* bar = child<QScrollBar>("HScroll1");
    child<QListWidget>("List1")->setFocus();
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(form.toneSeconds(), 6);
    EXPECT_EQ(child<QLabel>("Label11")->text(), "süre = 6 saniye");
}

// For each language, with the header and firstViewed as tonics, the pointer visits every named
// pitch. Every readout line must fit the contents width of its label. The length label is checked
// at each of the 6 values, both while the thumb is dragged and after release.
TEST_F(WindowFixture, ReadoutLinesShowWhole) {
    QCoreApplication::setApplicationName(QStringLiteral("Ruvizezo")); // its English texts
    const auto whole = [](QLabel* line) {
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << line->objectName().toStdString() << ": " << line->text().toStdString();
    };
    for (const platform::Language language :
         {platform::Language::Turkish, platform::Language::English}) {
        SCOPED_TRACE(runtime::codeOf(language));
        platform::setLanguage(language);
        // The header tonic gives the longest distances below, the lowest pitch the longest above.
        for (int tonic : {0, firstViewed}) {
            SCOPED_TRACE(tonic);
            selectTonic(tonic);
            for (int index = firstViewed; index <= lastViewed; ++index) {
                // Unnamed pitches are skipped, because moving over them hides the frame and leaves
                // the texts of the previous pitch.
                if (!form.pitchTable().at(index).isNamed())
                    continue;
                SCOPED_TRACE(index);
                moveOverPitch(index);
                for (int k = 1; k <= 7; ++k)
                    whole(child<QLabel>(qPrintable(QString("Label%1").arg(k))));
            }
        }
        // The length beside the bar and, while its thumb is dragged, in the frame.
        auto* bar = child<QScrollBar>("HScroll1");
        for (int seconds = 1; seconds <= 6; ++seconds) {
            bar->setSliderDown(true);
            bar->setSliderPosition(seconds);
            whole(child<QLabel>("Label4"));
            bar->setSliderDown(false);
            whole(child<QLabel>("Label11"));
        }
    }
    // Restores Turkish, the language the other tests compare against.
    platform::setLanguage(platform::Language::Turkish);
}

// Each case builds a new driver, then clicks at (10, 10). Something plays only when a pitch
// readout is on show. A new tonic chosen with nothing shown plays nothing, while a new tonic after
// pitch 98 was shown still plays 98.
TEST(Form1Press, PlaysOnlyThePitchWhoseReadoutIsShown) {
    struct Case {
        const char* name;
        std::function<void(WindowDriver&)> before;
        int played; // 0: nothing
    };
    const Case cases[] = {
        {"right after start-up", [](WindowDriver&) {}, 0},
        {"pointer left the disc for the background",
         [](WindowDriver& w) {
             w.moveOverPitch(93);
             w.moveOver(w.picture1(), 5, 5);
         },
         0},
        {"a new tonic drawn, nothing shown", [](WindowDriver& w) { w.selectTonic(124); }, 0},
        {"over a disc", [](WindowDriver& w) { w.moveOverPitch(93); }, 93},
        {"over a disc, then a new tonic",
         [](WindowDriver& w) {
             w.moveOverPitch(98);
             w.selectTonic(124);
         },
         98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowDriver w(dataFile());
        c.before(w);
        QTest::mouseClick(w.picture1(), Qt::LeftButton, {}, QPoint(10, 10));
        if (c.played == 0) {
            EXPECT_TRUE(w.sound.played.empty());
        } else {
            ASSERT_EQ(w.sound.played.size(), 1u);
            EXPECT_EQ(w.sound.played[0].toStdString(),
                      toneImage(w.form.pitchTable().at(c.played).frequency, 44100));
        }
    }
}

// Choosing a tonic while a pitch is shown rewrites the distance for that pitch at once; for
// example, 124 - 93 = 31 komas, tizde. The frame stays open and the current index stays 93.
TEST_F(WindowFixture, NewTonicRefreshesTheShownReadout) {
    moveOverPitch(93);
    struct Case {
        const char* name;
        int tonic;
        const char* label4;
    };
    const Case cases[] = {
        {"Rast", 124, "Karar sesinden 31 koma, 701.89 Sent tizde"},
        {"the pitch itself", 93, "Karar sesi üzerinde"},
        {"header item", 0, "Karar sesinden 93 koma, 2105.66 Sent pestte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectTonic(c.tonic);
        EXPECT_FALSE(child<QFrame>("Frame1")->isHidden());
        EXPECT_EQ(label(4), localised(c.label4));
        EXPECT_EQ(label(7), "Derece  93");
        EXPECT_EQ(form.currentIndex(), 93);
    }
}

namespace {

// Space carries the text " " so handlers that read the typed text see it, and autoRepeat marks key
// repeats. sendEvent delivers the event to the given widget, whichever widget has focus.
void sendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", autoRepeat);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

// Tab from the bar reaches the spiral. Up and Left move toward smaller indices over named pitches
// only, while Down and Right move toward larger ones. Each end of the range clamps: Down at 221
// stays at 221, and Up at 9 stays at 9.
TEST_F(WindowFixture, KeyboardChoosesReadsAndPlaysAPitch) {
    auto* spiral = picture1();
    child<QScrollBar>("HScroll1")->setFocus();
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.focusWidget(), spiral);
    // Nothing shown yet: Space has nothing to play.
    sendKey(spiral, QEvent::KeyPress, Qt::Key_Space);
    sendKey(spiral, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(sound.played.empty());
    moveOver(spiral, 5, 5); // an empty staff to start from

    // The first arrow shows the tonic (221, the lowest); then along the named pitches.
    struct Step {
        const char* name;
        int key;
        const char* label7;
    };
    const Step steps[] = {
        {"first arrow: the tonic", Qt::Key_Up, "Derece  221"},
        {"up, over the unnamed 218..220", Qt::Key_Up, "Derece  217"},
        {"left is up as well", Qt::Key_Left, "Derece  216"},
        {"down", Qt::Key_Down, "Derece  217"},
        {"right is down as well", Qt::Key_Right, "Derece  221"},
        {"down at the lowest stays", Qt::Key_Down, "Derece  221"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        QTest::keyClick(spiral, Qt::Key(s.key));
        EXPECT_EQ(form.focusWidget(), spiral);
        EXPECT_FALSE(child<QFrame>("Frame1")->isHidden());
        EXPECT_EQ(label(7), s.label7);
    }
    EXPECT_EQ(label(4), "Karar sesi üzerinde");
    EXPECT_EQ(child<PictureBox>("Picture2")->point(20, 56), platform::black); // the clef is back
    // The lowest pitch lies in the upper half: the frame goes to the lower one.
    EXPECT_EQ(child<QFrame>("Frame1")->geometry().top(), 329 + 2);

    // Space plays while held, as a press of the pointer does.
    sendKey(spiral, QEvent::KeyPress, Qt::Key_Space);
    // The auto-repeated press and release neither start a second tone nor stop the first one. Only
    // the final release without repeat ends the tone.
    sendKey(spiral, QEvent::KeyPress, Qt::Key_Space, true);
    sendKey(spiral, QEvent::KeyRelease, Qt::Key_Space, true);
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].toStdString(), toneImage(form.pitchTable().at(221).frequency, 44100));
    EXPECT_TRUE(sound.isPlaying());
    sendKey(spiral, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(sound.isPlaying());

    // With the header item as tonic the first arrow starts at the top.
    selectTonic(0);
    moveOver(spiral, 5, 5);
    spiral->setFocus();
    QTest::keyClick(spiral, Qt::Key_Down);
    // With the header as tonic, the first arrow starts at index 9, and Up there stays at 9.
    EXPECT_EQ(label(7), "Derece  9");
    QTest::keyClick(spiral, Qt::Key_Up);
    EXPECT_EQ(label(7), "Derece  9");
}

// The notice of a missing sound device is global state. It is reset before each case and after the
// test, so other tests start without it. With no device, two clicks and a Space press give one
// message in all; with a device, they give none.
TEST(Form1Press, MissingSoundDeviceIsToldOncePerRun) {
    struct Case {
        const char* name;
        bool device;
        QStringList messages;
    };
    const Case cases[] = {
        {"no device", false, {"Ses aygıtı bulunamadı; ses çalınamıyor."}},
        {"a device", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::resetMissingDeviceNotice();
        platform::MessageRecorder messages;
        WindowDriver w(dataFile());
        // The device flag is set after construction, before the first press.
        w.sound.device = c.device;
        // A press that plays nothing tells nothing.
        QTest::mouseClick(w.picture1(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(messages.messages.isEmpty());
        w.moveOverPitch(93);
        for (int press = 0; press < 2; ++press)
            QTest::mouseClick(w.picture1(), Qt::LeftButton, {}, QPoint(10, 10));
        sendKey(w.picture1(), QEvent::KeyPress, Qt::Key_Space);
        sendKey(w.picture1(), QEvent::KeyRelease, Qt::Key_Space);
        EXPECT_EQ(messages.messages, c.messages);
    }
    platform::resetMissingDeviceNotice();
}

// Each listed control must have a tooltip that is not blank.
TEST_F(WindowFixture, ControlsExplainThemselves) {
    const char* names[] = {"Picture1", "Picture2", "List1",  "HScroll1", "Label11", "Label1",
                           "Label2",   "Label3",   "Label4", "Label6",   "Label7"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* w = child<QWidget>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty());
    }
}

// Registered again on a 1920x1080 screen at 150 % and 200 %.
namespace {

// Shows the form so it takes the screen's device pixel ratio. The ratio is read after show(), when
// the ratio of the screen applies.
struct Form1Shown : WindowFixture {
    Form1Shown() {
        form.show();
        ratio = form.devicePixelRatioF();
    }
    qreal ratio = 1;
};

} // namespace

// The pointer is sent to the same logical points whatever the ratio, and the readouts must match.
// The cases run in order on one form. The three no-pitch cases expect the texts left by the tonic
// case just before them.
TEST_F(Form1Shown, ReadoutsAtLogicalPointsAreTheSameAtEveryRatio) {
    // Taken at ratio 1; the pointer decodes the exact logical picture, never the shown one.
    struct Case {
        const char* name;
        int x, y;
        bool shown;
        const char* labels[7];
    };
    const Case cases[] = {
        {"Tiz Muhayyer",
         262,
         12,
         true,
         {"Tiz Muhayyer  1319.948   Hz", "", "", "Karar sesinden 212 koma, 4800.00 Sent tizde", "",
          "Piyanoda    E      6     68   nolu tuş", "Derece  9"}},
        {"Neva",
         156,
         441,
         true,
         {"Neva  440.000   Hz", "", "", "Karar sesinden 128 koma, 2898.11 Sent tizde", "",
          "Piyanoda    A      4     49   nolu tuş", "Derece  93"}},
        {"Neva's disc, at its edge",
         161,
         441,
         true,
         {"Neva  440.000   Hz", "", "", "Karar sesinden 128 koma, 2898.11 Sent tizde", "",
          "Piyanoda    A      4     49   nolu tuş", "Derece  93"}},
        {"Nim Hicaz, between two main pitches",
         76,
         350,
         true,
         {"Nim Hicaz  412.148   Hz", "Neva perdesinden 5 koma pestte",
          "Çargah perdesinden 4 koma tizde", "Karar sesinden 123 koma, 2784.91 Sent tizde", "", "",
          "Derece  98"}},
        {"Rast's disc, off its centre",
         434,
         166,
         true,
         {"Rast  293.345   Hz", "", "", "Karar sesinden 97 koma, 2196.23 Sent tizde", "",
          "Piyanoda    D      4     42   nolu tuş", "Derece  124"}},
        {"the tonic inside its ring",
         262,
         118,
         true,
         {"Kaba Kaba Dügah  82.497   Hz", "", "", "Karar sesi üzerinde", "",
          "Piyanoda    E      2     20   nolu tuş", "Derece  221"}},
        // No pitch: the frame hides, the lines keep the last texts.
        {"blue line",
         279,
         120,
         false,
         {"Kaba Kaba Dügah  82.497   Hz", "", "", "Karar sesi üzerinde", "",
          "Piyanoda    E      2     20   nolu tuş", "Derece  221"}},
        {"red ray",
         262,
         250,
         false,
         {"Kaba Kaba Dügah  82.497   Hz", "", "", "Karar sesi üzerinde", "",
          "Piyanoda    E      2     20   nolu tuş", "Derece  221"}},
        {"unnamed pitch",
         320,
         20,
         false,
         {"Kaba Kaba Dügah  82.497   Hz", "", "", "Karar sesi üzerinde", "",
          "Piyanoda    E      2     20   nolu tuş", "Derece  221"}},
    };
    SCOPED_TRACE(ratio);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveOver(picture1(), c.x, c.y);
        EXPECT_EQ(!child<QFrame>("Frame1")->isHidden(), c.shown);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(label(k + 1), localised(c.labels[k])) << "Label" << k + 1;
    }
}

// Grabs the spiral's contents as a device-pixel image. Between the tonic's ring and the centre,
// each device row must hold exactly one red pixel in a window around x = 262. At ratio 1.5, rows
// 203 to 367 are checked over columns 384 to 402, and the red pixel must be at 393 or 394.
TEST_F(Form1Shown, SpiralShowsOneDevicePixelLines) {
    if (ratio == 1)
        GTEST_SKIP() << "at ratio 1 a logical pixel is a device pixel";
    PictureBox* spiral = picture1();
    const QImage shown = spiral->grab(spiral->contentsRect()).toImage();
    ASSERT_EQ(shown.devicePixelRatio(), ratio);
    // The red ray from the centre up to index 221 at (262, 118): below the tonic's ring and
    // above the centre it is alone within six pixels either side.
    const QRgb red = qRgb(255, 0, 0);
    for (int y = int(std::ceil(135 * ratio)); y < int(245 * ratio); ++y) {
        std::vector<int> columns;
        for (int x = int(256 * ratio); x < int(269 * ratio); ++x)
            if ((shown.pixel(x, y) | 0xFF000000u) == red)
                columns.push_back(x);
        ASSERT_EQ(columns.size(), 1u) << "device row " << y;
        EXPECT_GE(columns[0], int(262 * ratio));
        EXPECT_LT(columns[0], int(std::ceil(263 * ratio)));
    }
    // point() reads the logical drawing, so at logical (262, 200) it still returns the ray's red
    // at any ratio.
    EXPECT_EQ(spiral->point(262, 200), platform::rgb(255, 0, 0)) << "read back stays logical";
}

// The form's own geometry is checked only when the framed window fits the available area.
// ScreenFit must then place its top level inside the screen. If that top level is a QScrollArea,
// each control's bottom-right corner must be reachable by scrolling.
TEST(Form1OnScreen, WindowLiesInsideTheScreenAndEveryControlCanBeReached) {
    platform::RecordingSoundOutput sound;
    Form1 form(dataFile(), &sound);
    const QRect available = form.screen()->availableGeometry();
    // The place asked for, with a usual title bar and edges: a window manager that keeps it
    // shows the whole window (the offscreen screen would move it inside by itself).
    const QRect framed = form.geometry().marginsAdded(QMargins(4, 30, 4, 4));
    if (framed.width() <= available.width() && framed.height() <= available.height()) {
        EXPECT_TRUE(available.contains(framed)) << framed.y() << " " << framed.bottom();
    }
    platform::ScreenFit fit(form);
    QWidget& top = fit.topLevel();
    EXPECT_TRUE(available.contains(top.frameGeometry()))
        << "frame " << top.frameGeometry().x() << "," << top.frameGeometry().y() << " "
        << top.frameGeometry().width() << "x" << top.frameGeometry().height();
    auto* area = qobject_cast<QScrollArea*>(&top);
    if (!area)
        return; // the whole window is on the screen
    // Each control's far corner, the bottom-right one last, can be scrolled into view.
    for (const char* name : {"HScroll1", "Label11", "List1", "Picture2", "Picture1"}) {
        SCOPED_TRACE(name);
        auto* control = form.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        // The corner is mapped into form coordinates, passed to ensureVisible, and then mapped
        // into the viewport to check that it lies in view.
        const QPoint corner = control->mapTo(&form, control->rect().bottomRight());
        area->ensureVisible(corner.x(), corner.y());
        EXPECT_TRUE(area->viewport()->rect().contains(form.mapTo(area->viewport(), corner)));
    }
}
