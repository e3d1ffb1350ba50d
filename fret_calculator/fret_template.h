#pragma once
// The true-size fret template: the fingerboard seen from above, the nut, the
// bridge and one line across it per fret, laid out in millimetres for the SVG
// and the printed pages alike.

#include "fret_calculator/fret_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirefa {

/** A rectangle in millimetres; y grows downwards. */
struct MmRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

/** What a line of the template stands for. */
enum class TemplateLineKind { edge, nut, bridge, fret, scaleBar };

/** A straight line, width in millimetres. */
struct TemplateLine {
    TemplateLineKind kind = TemplateLineKind::edge;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0;
    int fret = 0; // the fret's number, for a fret line
};

enum class TextAnchor { start, middle };

/** A text whose baseline starts (or is centred) at x, y; upright texts read upwards. */
struct TemplateText {
    double x = 0, y = 0;
    double size = 0; // the height of the font, in millimetres
    bool upright = false;
    TextAnchor anchor = TextAnchor::start;
    std::string text; // UTF-8
    double room = 0;  // the length it must keep within, in millimetres; 0 for no limit
};

/**
 * The template in millimetres, x from the nut towards the bridge, y from the
 * fingerboard's upper edge downwards; `extent` holds every part of it.
 */
struct FretTemplate {
    MmRect extent;
    std::vector<TemplateLine> lines;
    std::vector<TemplateText> texts;
    std::string source; // the scale file and the geometry, as stated on the template
};

/** How far across the fingerboard the fret lines reach. */
inline constexpr double fingerboardWidth = 50;

/** The length of the scale bar that a printout is checked with. */
inline constexpr double scaleBarLength = 100;

/** The room a scale bar with its caption takes below the point it starts at. */
inline constexpr double scaleBarHeight = 8;

/**
 * Kept clear along the template's top and bottom edges for the alignment marks
 * of the printed pages, which stand in the middle of these bands.
 */
inline constexpr double markBand = 16;

/** The height of a fret label's font, in millimetres. */
inline constexpr double labelSize = 2.5;

/** Neighbouring fret labels stand at least this far apart; closer ones are left out. */
inline constexpr double labelPitch = 1.4 * labelSize;

/** The longest a fret label may run upwards; a longer one is cut with an ellipsis. */
inline constexpr double labelRoom = 40;

/**
 * The longest a caption below the neck may run: the neck's length, or on a
 * short neck what one page of either paper holds, so that captions never add a page.
 */
double captionRoom(double neckLength);

/**
 * The room a text takes, as far as it can be told without a font: a glyph is
 * taken as 0.62 of the size wide, an upright text lies across its baseline
 * from one size left of it to a third of a size right of it.
 */
MmRect textExtent(const TemplateText& text);

/** The words a template is written in: Turkish unless the window speaks another language. */
struct TemplateWords {
    std::string file = "Dosya:";
    std::string neckLength = "sap uzunluğu";
    std::string nutHeight = "sap eşiği";
    std::string bridgeHeight = "gövde eşiği";
    std::string fretHeight = "perde yüksekliği";
    std::string nut = "Eşik";
    std::string bridge = "Köprü";
    /** After the number of frets whose labels were left out. */
    std::string unlabelled =
        "perdenin etiketi sığmadığı için yazılmadı; tüm perdeler CSV dosyasında.";
};

/**
 * "Dosya: a.scl · sap uzunluğu 1000 mm · sap eşiği 2 mm · gövde eşiği 5 mm ·
 * perde yüksekliği 1 mm": what a template was made from, numbers with the
 * regional separator.
 */
std::string templateSource(const Geometry& g, std::string_view scaleFile,
                           const TemplateWords& words = {});

/**
 * The template of a neck of length g.x_sap: the nut at x = 0, the bridge at x =
 * L, and a line across the fingerboard at x = fromNut for every fret that can
 * be reached and lies on the neck (0 <= x <= L), labelled above the
 * fingerboard with its number and its pitch line. A label closer than
 * labelPitch to the one before it (from the nut on) is left out, and a caption
 * below says how many were; a label longer than labelRoom is cut with "…".
 * `title` (the scale's name) and templateSource stand below. The extent keeps
 * markBand clear at its top and bottom; its width is the neck's (with margins)
 * unless a short neck leaves room for the captions, and its height does not
 * grow with the labels beyond labelRoom, so the pages follow the neck.
 */
FretTemplate fretTemplate(const std::vector<FretRow>& rows, const Geometry& g,
                          std::string_view title, std::string_view scaleFile,
                          const TemplateWords& words = {});

/**
 * A scale bar of scaleBarLength millimetres starting at (x, y), ticks every
 * ten millimetres above it, its caption after its end.
 */
FretTemplate scaleBar(double x, double y);

} // namespace mirefa
