/*
 * Checks the import that turns a workbook into the binary table file, and the user data folder
 * lookup. ImportFixture writes a workbook and an optional old data file into a temporary folder.
 * It runs TabloOkuExcell, whose empty report means success and whose refusal text names the cause,
 * then compares the data file byte for byte. Cases cover the shipped workbook, damaged old files,
 * a record no row names, cell reading and each refused cell. UserFolderFixture redirects
 * XDG_DATA_HOME to a temporary folder and runs the built import program as a separate process.
 */
#include "pitch_table/form1.h"
#include "pitch_table/import/table_files.h"
#include "pitch_table/import/workbook_import.h"
#include "pitch_table/tools/workbook_writer.h"

#include "runtime/test_support/separator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

using namespace pitch_table;

namespace {

std::string read(const std::string& path) {
    // An absent file reads as "<missing>", which no data file equals, so tests can also expect it
    // for a file that should not exist.
    return readFileBytes(path).value_or("<missing>");
}

void write(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete before the next line runs.
    std::ofstream(path, std::ios::binary) << bytes;
}

PitchTable shippedTable() {
    // The reference table for both the expected bytes and the expected frequencies.
    return decodeTable(read(RUVIZEZO_DATA_DIR "/arel.dat"));
}

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/** The shipped data file with the given frequencies in place. */
std::string withFrequencies(std::initializer_list<std::pair<int, float>> frequencies) {
    // Edits frequencies by index and re-encodes, leaving every other byte as shipped.
    PitchTable t = shippedTable();
    for (const auto& [index, frequency] : frequencies)
        t.at(index).frequency = frequency;
    return encodeTable(t);
}

/** A program folder with a workbook and an old data file. */
struct ImportFixture : ::testing::Test {
    std::string file(const char* name) const { return folder.path().toStdString() + "/" + name; }
    /** The import with the workbook, the old table and the new one all in the folder. */
    std::string importHere() const {
        // The old and new table share one path, so the import reads the old file and then
        // overwrites it.
        return TabloOkuExcell(file("arel.xls"), file("arel.dat"), file("arel.dat"));
    }
    void putWorkbook(const Cells& cells) { write(file("arel.xls"), workbookBytes(cells)); }

    QTemporaryDir folder;
    // Not a valid table: any write shows up as a changed file.
    const std::string oldData = "the old data file";
};

} // namespace

TEST_F(ImportFixture, FixtureWorkbookGivesTheShippedDataFile) {
    write(file("arel.xls"), read(KOMA_TEST_DATA_DIR "/arel.xls"));
    // An old file equal to the shipped table must give back the shipped bytes unchanged.
    write(file("arel.dat"), encodeTable(shippedTable()));
    EXPECT_EQ(importHere(), "");
    EXPECT_EQ(read(file("arel.dat")), read(RUVIZEZO_DATA_DIR "/arel.dat"));
}

TEST_F(ImportFixture, WithoutAnOldDataFileTheFrequencyRuleGivesTheFrequencies) {
    write(file("arel.xls"), read(KOMA_TEST_DATA_DIR "/arel.xls"));
    // No old data file exists here, so the output must come from the rule.
    EXPECT_EQ(importHere(), "");
    EXPECT_EQ(read(file("arel.dat")), read(RUVIZEZO_DATA_DIR "/arel.dat"));
}

TEST_F(ImportFixture, DamagedOldDataFileIsRebuiltWithTheRulesFrequencies) {
    struct Case {
        const char* name;
        std::string oldBytes;
    };
    const Case cases[] = {
        {"short", read(KOMA_TEST_DATA_DIR "/bad/short.dat")},
        {"bad frequencies", withFrequencies({{1, notANumber}, {93, 0.0f}, {229, -1.0f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(file("arel.xls"), read(KOMA_TEST_DATA_DIR "/arel.xls"));
        write(file("arel.dat"), c.oldBytes);
        EXPECT_EQ(importHere(), "");
        EXPECT_EQ(read(file("arel.dat")), read(RUVIZEZO_DATA_DIR "/arel.dat"));
    }
}

TEST_F(ImportFixture, RecordNoRowNamesIsWrittenOnlyWithAFrequency) {
    // Row 30 names record 6 as well, so no row names record 7: it keeps the old file's content.
    Cells cells = workbookCells(shippedTable());
    cells[{30, columnL}] = 6.0;
    // The refusal names record 7 and a count of one record.
    const std::string refused =
        "Excel yüklü değil veya dosya bulunamadı: 7. kayıt hiçbir satırda yok ve eski "
        "arel.dat'taki frekansı geçersiz (1 kayıt); arel.dat yazılmadı";
    struct Case {
        const char* name;
        std::optional<std::string> oldBytes; // none: no old file
        std::string report;
    };
    const Case cases[] = {
        {"usable old frequency", withFrequencies({}), ""},
        {"no old file: the rule's frequency", std::nullopt, ""},
        {"NaN", withFrequencies({{7, notANumber}}), refused},
        {"zero", withFrequencies({{7, 0.0f}}), refused},
        {"infinity", withFrequencies({{7, std::numeric_limits<float>::infinity()}}), refused},
        {"old file ending before record 7", withFrequencies({}).substr(0, 36 * 6 + 10), refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putWorkbook(cells);
        // Removed first so the no-file case starts without an old file.
        std::filesystem::remove(file("arel.dat"));
        if (c.oldBytes)
            write(file("arel.dat"), *c.oldBytes);
        EXPECT_EQ(importHere(), c.report);
        const std::optional<std::string> written = readFileBytes(file("arel.dat"));
        if (!c.report.empty()) {
            EXPECT_EQ(written, c.oldBytes); // kept, or still missing
            continue;
        }
        ASSERT_TRUE(written);
        // A successful write must leave no damage findDamage can report.
        EXPECT_EQ(findDamage(*written), TableDamage{});
        // Record 7's frequency, taken from the old file or from the rule, equals the shipped one.
        EXPECT_EQ(decodeTable(*written).at(7).frequency, shippedTable().at(7).frequency);
    }
}

TEST_F(ImportFixture, CellsAreReadAsTheLayoutSays) {
    Cells cells = workbookCells(shippedTable());
    // Rows from 24 hold records in order, with record r on row 24 + r − 1. So row 116 is record
    // 93, and row 30 is normally record 7.
    cells[{24 + 92, columnA}] = std::string("Neva perdesinin çok uzun bir adı");
    cells[{24 + 92, columnJ}] = 12.5; // a number as its text
    cells.erase({24 + 92, columnI});  // an empty cell as an empty text
    cells[{30, columnL}] = 6.5;       // halves to even: row 30 fills record 6
    cells[{30, columnA}] = std::string("Yedi");
    cells[{31, columnK}] = 254.5; // row 31 is record 8: 254
    putWorkbook(cells);
    PitchTable table = shippedTable();
    readWorkbook(file("arel.xls"), table);
    const PitchRecord& neva = table.at(93);
    // The name is cut to 24 bytes in a single-byte encoding, where ç becomes \xE7.
    EXPECT_EQ(std::string(neva.name.data(), 24), "Neva perdesinin \xE7ok uzun");
    EXPECT_EQ(std::string(neva.noteName.data(), 3), runtime::testing::localised("12."));
    // An empty cell gives a field of spaces.
    EXPECT_EQ(std::string(neva.octave.data(), 2), "  ");
    // The frequency column is untouched by these edits and keeps 440.
    EXPECT_EQ(neva.frequency, 440.0f);
    EXPECT_EQ(std::string(table.at(6).name.data(), 4), "Yedi");
    EXPECT_EQ(table.at(7), shippedTable().at(7)); // no row names it: it keeps its content
    // 254.5 rounds half to even, giving 254.
    EXPECT_EQ(table.at(8).pianoKey, 254);
}

TEST_F(ImportFixture, EachBadCellIsRefusedAndTheOldFileKept) {
    struct Case {
        const char* name;
        int row, column;
        std::variant<double, std::string> value;
        const char* cell;
    };
    // Each case breaks one cell: indices outside 1 to 229 (229.6 rounds to 230), an index too big
    // for 16 bits, text in number columns, piano key 256, and main values −1 and 300.
    const Case cases[] = {
        {"index 0", 30, columnL, 0.0, "L30"},
        {"index 230", 252, columnL, 230.0, "L252"},
        {"index rounding to 230", 40, columnL, 229.6, "L40"},
        {"index beyond 16 bits", 41, columnL, 1e6, "L41"},
        {"text as index", 24, columnL, std::string("dokuz"), "L24"},
        {"piano key 256", 50, columnK, 256.0, "K50"},
        {"negative upper main", 60, columnM, -1.0, "M60"},
        {"text as lower main", 70, columnN, std::string("x"), "N70"},
        {"lower main 300", 80, columnN, 300.0, "N80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells cells = workbookCells(shippedTable());
        cells[{c.row, c.column}] = c.value;
        putWorkbook(cells);
        write(file("arel.dat"), oldData);
        const std::string report = importHere();
        // The report starts with the fixed refusal prefix, and the next check finds the cell's
        // address in it.
        EXPECT_EQ(report.rfind("Excel yüklü değil veya dosya bulunamadı: ", 0), 0u) << report;
        EXPECT_NE(report.find(c.cell), std::string::npos) << report;
        EXPECT_EQ(read(file("arel.dat")), oldData);
    }
}

TEST_F(ImportFixture, EmptyIndexCellAndMissingRowsAreRefused) {
    Cells cells = workbookCells(shippedTable());
    // An empty index cell is refused by its address.
    cells.erase({100, columnL});
    putWorkbook(cells);
    EXPECT_NE(importHere().find("L100"), std::string::npos);
    Cells shortSheet;
    // Keeping only rows below 200 makes L200 the first missing index cell.
    for (const auto& [at, value] : workbookCells(shippedTable()))
        if (at.first < 200)
            shortSheet[at] = value;
    putWorkbook(shortSheet);
    EXPECT_NE(importHere().find("L200"), std::string::npos);
    // Neither refusal wrote a data file, and none existed before.
    EXPECT_FALSE(readFileBytes(file("arel.dat")));
}

TEST_F(ImportFixture, MissingOrBrokenWorkbookIsRefusedByName) {
    write(file("arel.dat"), oldData);
    // The same text serves both an absent file and one that is not a workbook.
    const std::string refused =
        "Excel yüklü değil veya dosya bulunamadı: \"" + file("arel.xls") + "\" açılamadı";
    EXPECT_EQ(importHere(), refused);
    write(file("arel.xls"), "not a workbook at all");
    EXPECT_EQ(importHere(), refused);
    EXPECT_EQ(read(file("arel.dat")), oldData);
}

namespace {

/** A user data folder of the test's own ($XDG_DATA_HOME), for the installed import and lookup. */
struct UserFolderFixture : ::testing::Test {
    // Keeps the prior value and whether it was set, so the destructor can restore it or unset it.
    UserFolderFixture()
        : m_old(qgetenv("XDG_DATA_HOME"))
        , m_hadOld(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        // Redirects user data lookups in this process to the temporary folder.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
    ~UserFolderFixture() override {
        if (m_hadOld)
            qputenv("XDG_DATA_HOME", m_old);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    std::string userTable() const { return data.path().toStdString() + "/KomaSuite/arel.dat"; }

    /** Runs the built ruvizezo_import with the given arguments and data folder. */
    int runImport(const QStringList& arguments, const QString& dataHome) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets its own XDG_DATA_HOME, which may differ from this process's.
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(data.path());
        process.start(RUVIZEZO_IMPORT, arguments);
        // Waits up to 30 seconds, then reads the output and exit code even if it timed out.
        EXPECT_TRUE(process.waitForFinished(30000));
        out = process.readAllStandardOutput().toStdString();
        err = process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    QTemporaryDir data;
    std::string out, err;

private:
    QByteArray m_old;
    bool m_hadOld;
};

} // namespace

TEST_F(UserFolderFixture, UserTableIsNamedOnceAndReadFirst) {
    // The user table lies under XDG_DATA_HOME in KomaSuite.
    EXPECT_EQ(userDataFile().toStdString(), userTable());
    EXPECT_NE(tableToRead().toStdString(), userTable()); // none yet: the shipped one
    std::filesystem::create_directories(data.path().toStdString() + "/KomaSuite");
    write(userTable(), read(RUVIZEZO_DATA_DIR "/arel.dat"));
    // Once the user table exists, it is both read first and used as the default data file.
    EXPECT_EQ(tableToRead().toStdString(), userTable());
    EXPECT_EQ(defaultDataFile().toStdString(), userTable());
}

TEST_F(UserFolderFixture, InstalledImportReadsTheNamedOrShippedWorkbookIntoTheUserFolder) {
    const std::string shipped = read(RUVIZEZO_DATA_DIR "/arel.dat");
    const std::string junk = data.path().toStdString() + "/junk.xls";
    write(junk, "not a workbook at all");
    const QString missing = data.path() + "/none/arel.xls";
    // XDG_DATA_HOME naming a file: no folder can be made under it, even by root.
    const QString plainFile = data.path() + "/a_file";
    write(plainFile.toStdString(), "");
    struct Case {
        const char* name;
        QStringList arguments;
        QString dataHome; // empty: the fixture's folder
        int status;
        std::string message; // in standard error when the import fails
    };
    // Success exits 0, prints the written path and leaves the shipped bytes. Failure exits 1 with
    // the refusal prefix and the case's message on standard error.
    const Case cases[] = {
        {"named workbook", {KOMA_TEST_DATA_DIR "/arel.xls"}, {}, 0, {}},
        {"the workbook shipped beside the table", {}, {}, 0, {}},
        {"missing workbook", {missing}, {}, 1, "\"" + missing.toStdString() + "\" açılamadı"},
        {"broken workbook", {QString::fromStdString(junk)}, {}, 1, junk + "\" açılamadı"},
        {"unwritable data folder",
         {KOMA_TEST_DATA_DIR "/arel.xls"},
         plainFile,
         1,
         plainFile.toStdString() + "/KomaSuite\" klasörü oluşturulamadı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the user folder.
        std::filesystem::remove_all(data.path().toStdString() + "/KomaSuite");
        // Failing cases in the fixture's folder get an old table first, to prove the import leaves
        // it alone.
        if (c.status != 0 && c.dataHome.isEmpty()) {
            // A table already there stays as it was.
            std::filesystem::create_directories(data.path().toStdString() + "/KomaSuite");
            write(userTable(), "the old table");
        }
        const int status = runImport(c.arguments, c.dataHome.isEmpty() ? data.path() : c.dataHome);
        EXPECT_EQ(status, c.status) << err;
        if (c.status == 0) {
            EXPECT_EQ(out, userTable() + " yazıldı\n");
            EXPECT_EQ(read(userTable()), shipped);
            continue;
        }
        EXPECT_EQ(err.rfind("Excel yüklü değil veya dosya bulunamadı: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // When the data home is a plain file, the fixture's folder was cleared above, so no table
        // exists there.
        EXPECT_EQ(read(userTable()), c.dataHome.isEmpty() ? "the old table" : "<missing>");
    }
}
