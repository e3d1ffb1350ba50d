#pragma once
// Where the pitch table's files lie: the table and workbook the suite ships,
// and the user's own table, which ruvizezo_import writes and Ruvizezo reads first.

#include <QString>

namespace pitch_table {

/**
 * The user's own table: <data>/KomaSuite/arel.dat, where <data> is
 * $XDG_DATA_HOME, else ~/.local/share. The suite's folder, not a program's
 * own, since the import writes it and the window reads it.
 */
QString userDataFile();

/**
 * A file the suite ships with the table ("arel.dat", "arel.xls"): beside the
 * program in the build tree, in share/ruvizezo of the prefix the program runs
 * from, else where the build meant to install it. The first that exists, else
 * the one beside the program.
 */
QString shippedTableFile(const QString& name);

/** The table Ruvizezo loads: the user's own when there is one, else the shipped one. */
QString tableToRead();

} // namespace pitch_table
