// Writes arel.dat (and arel.xls) from the readable pitch table.
// Usage: make_arel <arel_table.txt> <output folder>
#include "pitch_table/tools/table_source.h"
#include "pitch_table/tools/workbook_writer.h"

#include <fstream>
#include <iostream>

// Exit code 2 means wrong arguments, 1 means an unreadable or invalid source, and 0 means both
// files were written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_arel <arel_table.txt> <output folder>\n";
        return 2;
    }
    // A failed read stops the program before any output file is created.
    const auto text = pitch_table::readFileBytes(argv[1]);
    if (!text) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    try {
        const pitch_table::PitchTable table = pitch_table::parseTableSource(*text);
        const std::string folder = argv[2];
        // Both files come from the same parsed table; any exception from parsing or encoding is
        // reported with the source path.
        std::ofstream(folder + "/arel.dat", std::ios::binary) << pitch_table::encodeTable(table);
        std::ofstream(folder + "/arel.xls", std::ios::binary) << pitch_table::workbookBytes(table);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
