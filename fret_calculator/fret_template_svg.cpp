/*
 * Writes the fret template as an SVG document. It lays out the template and a scale bar below it,
 * makes the page the template's extent stretched down to the bar, and writes every line into one
 * stroked group and every text into one filled group. Numbers pass through number() so they keep a
 * point and drop the zeros that say nothing. Text passes through escaped() so it stays valid XML.
 */
#include "fret_calculator/fret_template_svg.h"

#include "fret_calculator/fret_template.h"

namespace mirefa {

namespace {

// Six decimals keep a micrometre's precision; the zeros after them say nothing.
std::string number(double value) {
    // fileDecimals always yields six decimals with a point. Trimming then gives "2.500000" ->
    // "2.5", "500.000000" -> "500." -> "500" and "0.000000" -> "0." -> "0".
    std::string text = fileDecimals(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A small negative value trims to "-0", which is written as "0".
    return text == "-0" ? "0" : text;
}

// Escapes the four markup characters. Other bytes below 0x20, except the tab, become blanks. The
// unsigned cast keeps UTF-8 bytes (0x80 and above) unchanged.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // XML has no place for other control characters.
            out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
        }
    }
    return out;
}

void writeLines(std::string& out, const FretTemplate& t) {
    for (const TemplateLine& l : t.lines) {
        out += "<line class=\"";
        out += templateLineName(l.kind);
        out += '"';
        // Only fret lines get an id, built from the fret's number, so each fret line can be found
        // in the drawing.
        if (l.kind == TemplateLineKind::fret)
            out += " id=\"fret-" + std::to_string(l.fret) + '"';
        out += " x1=\"" + number(l.x1) + "\" y1=\"" + number(l.y1) + "\" x2=\"" + number(l.x2) +
               "\" y2=\"" + number(l.y2) + "\" stroke-width=\"" + number(l.width) + "\"/>\n";
    }
}

void writeTexts(std::string& out, const FretTemplate& t) {
    for (const TemplateText& s : t.texts) {
        out += "<text x=\"" + number(s.x) + "\" y=\"" + number(s.y) + "\" font-size=\"" +
               number(s.size) + '"';
        if (s.anchor == TextAnchor::middle)
            out += " text-anchor=\"middle\"";
        // The rotation turns the text about its own anchor point, so an upright label reads
        // upwards from x, y. The text's room is not written.
        if (s.upright)
            out += " transform=\"rotate(-90 " + number(s.x) + ' ' + number(s.y) + ")\"";
        out += '>' + escaped(s.text) + "</text>\n";
    }
}

} // namespace

const char* templateLineName(TemplateLineKind kind) {
    switch (kind) {
    case TemplateLineKind::edge:
        return "edge";
    case TemplateLineKind::nut:
        return "nut";
    case TemplateLineKind::bridge:
        return "bridge";
    case TemplateLineKind::fret:
        return "fret";
    case TemplateLineKind::scaleBar:
        return "scale-bar";
    }
    // Reached only for a value outside the enum.
    return "";
}

std::string fretTemplateSvg(const std::vector<FretRow>& rows, const Geometry& g,
                            std::string_view title, std::string_view scaleFile,
                            const TemplateWords& words) {
    const FretTemplate drawing = fretTemplate(rows, g, title, scaleFile, words);
    MmRect page = drawing.extent;
    // The bar starts at the nut's x, 3 mm below the template's extent.
    const FretTemplate bar = scaleBar(0, page.bottom() + 3);
    // Only the height grows to take in the bar, plus 2 mm. The width and the view box's origin
    // stay those of the template.
    page.height = bar.extent.bottom() + 2 - page.y;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           number(page.width) + "mm\" height=\"" + number(page.height) + "mm\" viewBox=\"" +
           number(page.x) + ' ' + number(page.y) + ' ' + number(page.width) + ' ' +
           number(page.height) + "\">\n";
    out += "<title>" + escaped(title) + "</title>\n";
    out += "<desc>" + escaped(drawing.source) + "</desc>\n";
    // The drawing's lines are written before the bar's, and the texts come after all lines, so the
    // texts lie on top.
    out += "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"butt\">\n";
    writeLines(out, drawing);
    writeLines(out, bar);
    out += "</g>\n<g fill=\"black\" stroke=\"none\" font-family=\"sans-serif\">\n";
    writeTexts(out, drawing);
    writeTexts(out, bar);
    out += "</g>\n</svg>\n";
    return out;
}

} // namespace mirefa
