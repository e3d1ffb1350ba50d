#pragma once
// The fret template as an SVG drawing at true size.

#include "fret_calculator/fret_table.h"
#include "fret_calculator/fret_template.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirefa {

/** A template line's kind as the drawing names it: its class in the SVG ("fret", "scale-bar"). */
const char* templateLineName(TemplateLineKind kind);

/**
 * An SVG document (UTF-8) of the template of fretTemplate with a scale bar
 * below it. One user unit is one millimetre and x is the distance from the
 * nut: width and height are given in mm and the view box starts left of the
 * nut, so a fret line at 500.007501 mm from the nut reads
 * <line class="fret" ... x1="500.007501" ... x2="500.007501" .../>. The
 * scale file and the geometry stand below the neck and in the description.
 */
std::string fretTemplateSvg(const std::vector<FretRow>& rows, const Geometry& g,
                            std::string_view title, std::string_view scaleFile,
                            const TemplateWords& words = {});

} // namespace mirefa
