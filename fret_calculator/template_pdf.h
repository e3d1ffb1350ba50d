#pragma once
// The fret template printed at true size: a PDF whose pages, laid over each
// other by their alignment marks, give the whole template.

#include "fret_calculator/page_plan.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace mirefa {

/**
 * The footer lines of page `page` (from 1) of `pages`: the template's source
 * (scale file and geometry), the page number with how to print, how to join.
 */
QStringList pageFooter(int page, int pages, const FretTemplate& drawing);

/**
 * Writes the template to `device` as a PDF of landscape pages of `paper`, one
 * per entry of planPages over the template's extent and drawingRoom(paper),
 * each with its alignment marks and, in its footer, a scale bar of 100 mm and
 * pageFooter. Drawn in millimetres, so that the printout at 100 % has the
 * template's true size.
 */
void writeTemplatePdf(QIODevice& device, const FretTemplate& drawing, Paper paper,
                      const QString& title);

} // namespace mirefa
