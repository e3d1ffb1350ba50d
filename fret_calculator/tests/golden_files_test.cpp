// The fret table and template as Mirefa saves and prints them, byte for byte
// against files reviewed once by eye. KOMA_UPDATE_GOLDEN=1 rewrites them from
// what the code makes now.

#include "fret_calculator/fret_csv.h"
#include "fret_calculator/fret_search.h"
#include "fret_calculator/fret_table.h"
#include "fret_calculator/fret_template.h"
#include "fret_calculator/fret_template_svg.h"
#include "fret_calculator/page_plan.h"
#include "fret_calculator/template_pdf.h"
#include "platform/window_language.h"
#include "runtime/test_support/separator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "runtime/test_support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace mirefa {
namespace {

using platform::Language;
using runtime::testing::ScopedSeparator;

/** A text of the window's exports in the language it speaks now. */
std::string word(const char* source) {
    return QCoreApplication::translate("mirefa::FretExports", source).toStdString();
}

// The words as the window hands them to the exports: the same sources, the same context.
CsvWords csvWords() {
    CsvWords words;
    words.scaleName = word("Dizi Dosyası");
    words.scaleFile = word("Okunan dosya");
    words.neckLength = word("Sap Uzunluğu (mm.)");
    words.nutHeight = word("Sap Eşik Yüksekliği (mm.)");
    words.bridgeHeight = word("Govde Eşik Yüksekliği (mm.)");
    words.fretHeight = word("Perde Yüksekliği (mm.)");
    words.openString = word("Boş Tel Uzunluğu (mm.)");
    words.header = word("No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)");
    return words;
}

TemplateWords templateWords() {
    TemplateWords words;
    words.file = word("Dosya:");
    words.neckLength = word("sap uzunluğu");
    words.nutHeight = word("sap eşiği");
    words.bridgeHeight = word("gövde eşiği");
    words.fretHeight = word("perde yüksekliği");
    words.nut = word("Eşik");
    words.bridge = word("Köprü");
    words.unlabelled =
        word("perdenin etiketi sığmadığı için yazılmadı; tüm perdeler CSV dosyasında.");
    return words;
}

std::string mm(double value) {
    return fileDecimals(value);
}

void dumpDrawing(std::ostringstream& out, const FretTemplate& t, const std::string& indent) {
    for (const TemplateLine& l : t.lines)
        out << indent << "line " << templateLineName(l.kind)
            << (l.kind == TemplateLineKind::fret ? " " + std::to_string(l.fret) : std::string())
            << ": " << mm(l.x1) << " " << mm(l.y1) << " to " << mm(l.x2) << " " << mm(l.y2)
            << " width " << mm(l.width) << "\n";
    for (const TemplateText& x : t.texts)
        out << indent << "text " << (x.upright ? "upright" : "level") << " "
            << (x.anchor == TextAnchor::middle ? "centred" : "from") << " " << mm(x.x) << " "
            << mm(x.y) << " size " << mm(x.size) << " room " << mm(x.room) << ": " << x.text
            << "\n";
}

/**
 * What the PDF writer is handed for each page: the template, the part of it
 * the page shows, its marks, its scale bar and footer. The PDF's own bytes
 * carry a date and the fonts this machine has, and the widths of its texts
 * come from those fonts: they are no file to compare. Its page count is.
 */
std::string pdfDrawing(const FretTemplate& drawing, Paper paper, const QString& title) {
    std::ostringstream out;
    const MmRect page = landscapePage(paper);
    const MmRect room = drawingRoom(paper);
    out << "paper " << (paper == Paper::a4 ? "A4" : "Letter") << " " << mm(page.width) << " x "
        << mm(page.height) << ", room " << mm(room.x) << " " << mm(room.y) << " " << mm(room.width)
        << " x " << mm(room.height) << "\n";
    out << "title: " << title.toStdString() << "\n";
    out << "template " << mm(drawing.extent.x) << " " << mm(drawing.extent.y) << " "
        << mm(drawing.extent.width) << " x " << mm(drawing.extent.height) << "\n";
    dumpDrawing(out, drawing, "  ");
    const std::vector<PlannedPage> pages =
        planPages(drawing.extent, room.width, room.height, printOverlap);
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        const PlannedPage& p = pages[static_cast<std::size_t>(i)];
        out << "page " << i + 1 << ": column " << p.column << ", row " << p.row << ", shows "
            << mm(p.area.x) << " " << mm(p.area.y) << " " << mm(p.area.width) << " x "
            << mm(p.area.height) << "\n";
        for (const MmPoint& m : p.marks)
            out << "  mark " << mm(m.x) << " " << mm(m.y) << "\n";
        for (const QString& line : pageFooter(i + 1, count, drawing))
            out << "  footer: " << line.toStdString() << "\n";
    }
    out << "scale bar of every page, from " << mm(room.x + 5) << " "
        << mm(page.bottom() - printMargin - printFooter / 2) << "\n";
    dumpDrawing(out, scaleBar(room.x + 5, page.bottom() - printMargin - printFooter / 2), "  ");

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    writeTemplatePdf(pdf, drawing, paper, title);
    const auto written =
        QString::fromLatin1(pdf.data())
            .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")));
    out << "pages in the PDF: " << written << "\n";
    return out.str();
}

/** The language for a test, Turkish again afterwards; the choice is kept in a folder of its own. */
class GoldenFiles : public ::testing::Test {
protected:
    GoldenFiles()
        : m_name(QCoreApplication::applicationName())
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        QCoreApplication::setApplicationName(QStringLiteral("Mirefa"));
        qputenv("XDG_CONFIG_HOME", m_settings.path().toLocal8Bit());
    }
    ~GoldenFiles() override {
        speak(Language::Turkish);
        QCoreApplication::setApplicationName(m_name);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    static void speak(Language language) {
        platform::setLanguage(language);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_settings;
    QString m_name;
    QByteArray m_config;
    bool m_hadConfig;
};

TEST_F(GoldenFiles, TableTemplateAndPrintout) {
    // A just scale of twelve degrees on a 647.5 mm neck, as the window computes its frets; the
    // fraction of a millimetre shows the region's separator where a text has it.
    const std::vector<std::string> lines = {"16/15", "9/8", "6/5", "5/4", "4/3",  "45/32",
                                            "3/2",   "8/5", "5/3", "9/5", "15/8", "2/1"};
    const std::vector<double> ratios = {16.0 / 15, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3,  45.0 / 32,
                                        3.0 / 2,   8.0 / 5, 5.0 / 3, 9.0 / 5, 15.0 / 8, 2.0};
    const Geometry g = makeGeometry(647.5, 2, 5, 1);
    const std::vector<FretRow> rows = fretRows(lines, ratios, PerdeHesapla(ratios, g), g);
    const std::string name = "a.scl";

    struct Case {
        const char* name;
        Language language;
        char separator;
        std::function<std::string()> make;
        const char* golden;
    };
    const auto csv = [&] { return fretTableCsv(rows, {name, name, g, csvWords()}); };
    const auto svg = [&] { return fretTemplateSvg(rows, g, name, name, templateWords()); };
    const auto pdf = [&] {
        return pdfDrawing(fretTemplate(rows, g, name, name, templateWords()), Paper::a4,
                          QString::fromStdString(name));
    };
    // The table has "." whatever the region; the template and the printout write the geometry
    // with the region's separator.
    const Case cases[] = {
        {"table, Turkish", Language::Turkish, ',', csv, "frets_tr.csv"},
        {"table, English", Language::English, '.', csv, "frets_en.csv"},
        {"template, Turkish, ','", Language::Turkish, ',', svg, "template_tr_comma.svg"},
        {"template, Turkish, '.'", Language::Turkish, '.', svg, "template_tr_point.svg"},
        {"template, English, '.'", Language::English, '.', svg, "template_en_point.svg"},
        {"printout, Turkish, ','", Language::Turkish, ',', pdf, "printout_tr_comma.txt"},
        {"printout, Turkish, '.'", Language::Turkish, '.', pdf, "printout_tr_point.txt"},
        {"printout, English, '.'", Language::English, '.', pdf, "printout_en_point.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        speak(c.language);
        const ScopedSeparator separator(c.separator);
        runtime::testing::expectGolden(c.make(), KOMA_GOLDEN_DIR, c.golden);
    }
}

} // namespace
} // namespace mirefa
