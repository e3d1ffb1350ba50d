#pragma once
// The window's texts in its two languages: the captions of the language
// switch as a table of both, every other text through the toolkit's
// translation (Turkish in the sources, English in translations/quenlo_en.ts).

#include <QString>

namespace genus {

enum class Language { Turkish = 0, English = 1 };

/** A control and its caption in each language, in the order the switch sets them. */
struct Caption {
    const char* control; ///< objectName, or "" for the window caption
    const char* turkish;
    const char* english;
};

/** The texts the language switch sets, and nothing else. */
const Caption* captionTable(int* count);

/** A control and its tooltip, in Turkish (the source text of its translation). */
struct ToolTip {
    const char* control;
    const char* text;
};

/**
 * The tooltips of the controls; "txbKma", "txbSmg" and "chbVar" stand for
 * those boxes of every column.
 */
const ToolTip* toolTipTable(int* count);

/** A tooltip of the table in the language in use; empty for a control it does not name. */
QString toolTip(const char* control);

/** Messages of the window. */
QString notANumberMessage(const QString& boxName);
QString tooManyColumnsMessage();
QString durationMessage();
QString tooManyGeneraMessage(long long lines);
QString minimumAboveMaximumMessage();
QString minimumNotAbove0Message();
/** A column (counted from 1 at the left) whose value is no number above 0. */
QString columnValueMessage(int column, const QString& text);
/** Shown once per run at the first play on a machine without a sound device. */
QString missingDeviceMessage();
QString tonicNotAbove0Message();
QString tonicTooHighMessage();
/** Shown over the empty genus list when the span is a number with a fraction. */
QString spanNotWholeText();
/** Shown over the empty genus list when a computation found nothing. */
QString nothingFitsText();
/** Shown over the list when every line found is hidden by "Exact sums only". */
QString noExactSumText();
/** The list's checkable action that hides the lines whose exact sum is not the span. */
QString exactOnlyCaption();
/** The tooltip of such a line: %1 its exact sum, %2 the span. */
QString inexactLineToolTip();
/** Warning before such a genus is saved as a Scala file: its sum, the span, the last degree. */
QString inexactSclMessage(const QString& sum, const QString& span, const QString& cents);
QString computingLabel();
QString cancelCaption();

/** The list's context menu: stopping the genus that plays (Esc does the same). */
QString stopCaption();
/** The list's context menu: saving the selected genus as a Scala file, and the whole list. */
QString saveSclCaption();
QString saveListCaption();
/** Titles and filters of their save dialogs, and the name the list is offered under. */
QString saveSclTitle();
QString saveListTitle();
QString sclFilter();
QString listFilter();
QString listFileName();
/** The list's context menu and the title of its dialogs: the selected genus as tuning files. */
QString saveTuningCaption();
QString saveTuningTitle();
/** The question of the key that plays the genus's tonic. */
QString tuningKeyLabel();
/** The tuning files were saved: %1 their paths, one a line. */
QString tuningSavedMessage(const QString& paths);
/** How many keys (%1, a number already written) the MIDI dump set to its nearest limit. */
QString clampedKeysMessage(const QString& count);
/** A genus whose intervals add up to no number above 0 repeats by no period. */
QString noPeriodMessage();

} // namespace genus
