// Rebuilds the user's pitch table from a workbook laid out as arel.xls.
#include "pitch_table/import/table_files.h"
#include "pitch_table/import/workbook_import.h"
#include "runtime/command_line.h"
#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>
#include <string>
#include <vector>

namespace {
const runtime::ProgramInfo program{
    "ruvizezo_import",
    "Reads the pitch table from WORKBOOK (the arel.xls installed with ruvizezo\n"
    "when none is named) and writes it to ~/.local/share/KomaSuite/arel.dat,\n"
    "the table ruvizezo reads first. A workbook that would give a table the\n"
    "viewer cannot use is refused, and the old table is kept (exit status 1).",
    true, "WORKBOOK",
    "Perde tablosunu WORKBOOK çalışma kitabından (verilmezse ruvizezo ile kurulan\n"
    "arel.xls'ten) okur ve ruvizezo'nun önce okuduğu ~/.local/share/KomaSuite/arel.dat\n"
    "dosyasına yazar. Görüntüleyicinin kullanamayacağı bir tablo verecek çalışma\n"
    "kitabı reddedilir, eski tablo korunur (çıkış durumu 1)."};
} // namespace

int main(int argc, char** argv) {
    // --lang sets only the language of --help: the import's messages are Turkish.
    runtime::StartOptions options;
    // Help and command-line errors are answered here with their exit status. Otherwise the options
    // are filled in and the import runs.
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    // The application object must exist before applicationDirPath is asked, which shippedTableFile
    // does.
    QCoreApplication app(argc, argv);
    runtime::setDecimalSeparator(runtime::systemDecimalSeparator());
    // With no WORKBOOK given, the shipped arel.xls is used.
    const QString workbook = options.file.empty()
                                 ? pitch_table::shippedTableFile(QStringLiteral("arel.xls"))
                                 : QString::fromStdString(options.file);
    const QString target = pitch_table::userDataFile();
    // Records no row names keep what Ruvizezo shows today.
    const std::string report = pitch_table::TabloOkuExcell(
        workbook.toStdString(), target.toStdString(), pitch_table::tableToRead().toStdString());
    // A non-empty report means nothing was written and the old target is kept.
    if (!report.empty()) {
        std::cerr << report << "\n";
        return 1;
    }
    // The written path is printed with the platform's own separators.
    std::cout << QDir::toNativeSeparators(target).toStdString() << " yazıldı\n";
    return 0;
}
