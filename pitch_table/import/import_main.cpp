// Rebuilds arel.dat from the workbook arel.xls, both in the program's folder.
#include "command_line.h"
#include "numbers.h"
#include "workbook_import.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {
const runtime::ProgramInfo program{
    "ruvizezo_import",
    "Rebuilds the pitch table's data file arel.dat from the workbook arel.xls,\n"
    "both in the program's folder. A workbook that would give a table the\n"
    "viewer cannot use is refused, and the old arel.dat is kept (exit status 1).",
    false, "FILE",
    "Perde tablosunun veri dosyası arel.dat'ı arel.xls çalışma kitabından yeniden\n"
    "yazar; ikisi de programın klasöründedir. Görüntüleyicinin kullanamayacağı bir\n"
    "tablo verecek çalışma kitabı reddedilir, eski arel.dat korunur (çıkış durumu 1)."};
} // namespace

int main(int argc, char** argv) {
    // --lang sets only the language of --help: the import's messages are Turkish.
    runtime::StartOptions options;
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    QCoreApplication app(argc, argv);
    runtime::setDecimalSeparator(runtime::systemDecimalSeparator());
    const std::string report =
        pitch_table::TabloOkuExcell(QCoreApplication::applicationDirPath().toStdString());
    if (!report.empty()) {
        std::cerr << report << "\n";
        return 1;
    }
    std::cout << "arel.dat yazıldı\n";
    return 0;
}
