#pragma once
// The console dialogue: one base frequency, then cycle after cycle a second
// frequency, its ratio to the base in numbers and cents, and the table of
// fractions near that ratio.

#include "runtime/language.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace tolvane {

/**
 * Every word the dialogue prints, in one language, ASCII only. Each text
 * holds its leading blank and its line ends, so the layout is the same in
 * every language: the column heads keep the widths of the columns below.
 */
struct DialogueTexts {
    std::string_view baseRequest;      ///< " temel frekansi giriniz:\n"
    std::string_view frequencyRequest; ///< the two lines asking for f
    std::string_view columnHead;       ///< the two heading lines and the rule under them
    std::string_view notFinite;        ///< instead of rows: the ratio is not finite
    std::string_view negative;         ///< instead of rows: the ratio is negative
    std::string_view noFraction;       ///< after the rows: the walk left the 32-bit range
    std::string_view endOfInput;       ///< on standard error when the input ends
    std::string_view notANumberBefore; ///< ` gecersiz girdi: "` before the value shown
    std::string_view notANumberAfter;  ///< `" bir sayi degil\n` after it
    // The interrupt notices, without a line end: the handler adds it.
    std::string_view controlC;
    std::string_view controlBreak;
    std::string_view menuClose;
};

/** The texts of `language`; they live as long as the program. */
const DialogueTexts& dialogueTexts(runtime::Language language);

/**
 * Runs the dialogue on the given streams until the input ends or holds
 * something that is not a number, reports that in one line on `err` and
 * returns EXIT_FAILURE; there is no other way out besides the interrupts. `out`
 * is flushed before every read, so a program on the other end of a pipe sees
 * each prompt and each finished table at once.
 */
int runDialogue(std::istream& in, std::ostream& out, std::ostream& err,
                const DialogueTexts& texts = dialogueTexts(runtime::Language::Turkish));

} // namespace tolvane
