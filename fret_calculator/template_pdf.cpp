/*
 * Prints a FretTemplate at true size as a multi-page PDF. writeTemplatePdf has planPages cut the
 * template's extent into page areas and switches the painter to millimetres. For each planned area
 * it draws the whole template, shifted and clipped to the page's drawing room, and adds that
 * page's alignment marks. Below the room, outside the clip, it adds the scale bar and the footer
 * lines from pageFooter. drawText is the one place that leaves millimetres, so fonts can be sized
 * in whole device dots.
 */
#include "fret_calculator/template_pdf.h"

#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace mirefa {

namespace {

constexpr int dotsPerInch = 1200;
// At 1200 dots per inch one millimetre is about 47.24 dots.
constexpr double dotsPerMm = dotsPerInch / 25.4;

QPageSize pageSizeOf(Paper paper) {
    // Letter only for Paper::letter; any other value gives A4.
    return QPageSize(paper == Paper::letter ? QPageSize::Letter : QPageSize::A4);
}

// The painter works in millimetres; only text is laid out in device dots, as
// a font's pixel size is a whole number.
void drawText(QPainter& p, const TemplateText& t) {
    // save/restore keeps this text's shift, turn and scale from reaching the next drawing call.
    p.save();
    p.translate(t.x, t.y);
    // A quarter turn backwards makes upright text run from bottom to top.
    if (t.upright)
        p.rotate(-90);
    p.scale(1 / dotsPerMm, 1 / dotsPerMm);
    QFont font(QStringLiteral("sans-serif"));
    // A 2.5 mm size gives qRound(2.5 × 47.24) = 118 dots.
    font.setPixelSize(qRound(t.size * dotsPerMm));
    p.setFont(font);
    QString text = QString::fromStdString(t.text);
    // The font's own widths cut what the template's estimate let through.
    if (t.room > 0)
        text = QFontMetricsF(font, p.device()).elidedText(text, Qt::ElideRight, t.room * dotsPerMm);
    const double width = QFontMetricsF(font, p.device()).horizontalAdvance(text);
    // The width is measured after eliding, so a middle-anchored text is centred on what is
    // actually drawn; t.y is the baseline.
    p.drawText(QPointF(t.anchor == TextAnchor::middle ? -width / 2 : 0, 0), text);
    p.restore();
}

void draw(QPainter& p, const FretTemplate& t) {
    for (const TemplateLine& l : t.lines) {
        // FlatCap ends each stroke exactly at its end points rather than half a pen width beyond
        // them.
        p.setPen(QPen(Qt::black, l.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    p.setPen(Qt::black);
    for (const TemplateText& t2 : t.texts)
        drawText(p, t2);
}

void drawMark(QPainter& p, const MmPoint& m) {
    // Inside the band that the template keeps clear for it.
    constexpr double arm = markBand / 4;
    constexpr double radius = markBand / 8;
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(m.x - arm, m.y), QPointF(m.x + arm, m.y));
    p.drawLine(QPointF(m.x, m.y - arm), QPointF(m.x, m.y + arm));
    p.drawEllipse(QPointF(m.x, m.y), radius, radius);
}

} // namespace

QStringList pageFooter(int page, int pages, const FretTemplate& drawing) {
    const QString number = QString::fromStdString(runtime::numberToText(page)) +
                           QStringLiteral(" / ") +
                           QString::fromStdString(runtime::numberToText(pages));
    // The percentage is part of the text: Turkish writes "%100", English "100%". arg() fills
    // only the lowest marker, %1, so the "%10" inside "%100" stays as written.
    return {QString::fromStdString(drawing.source),
            QCoreApplication::translate("mirefa::TemplatePdf",
                                        "Sayfa %1 · Gerçek boyut: %100 ölçekle yazdırın, çubuk "
                                        "100 mm olmalı.")
                .arg(number),
            QCoreApplication::translate("mirefa::TemplatePdf",
                                        "Komşu sayfaları artı işaretleri üst üste gelecek biçimde "
                                        "birleştirin.")};
}

void writeTemplatePdf(QIODevice& device, const FretTemplate& drawing, Paper paper,
                      const QString& title) {
    const MmRect page = landscapePage(paper);
    const MmRect room = drawingRoom(paper);
    const std::vector<PlannedPage> pages =
        planPages(drawing.extent, room.width, room.height, printOverlap);

    QPdfWriter writer(&device);
    writer.setResolution(dotsPerInch);
    writer.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Landscape, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Mirefa"));

    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, one unit is one millimetre on paper.
    p.scale(dotsPerMm, dotsPerMm);
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        // The writer already opens with one page, so a new page is started only for the second
        // page and after.
        if (i > 0)
            writer.newPage();
        const PlannedPage& planned = pages[static_cast<std::size_t>(i)];
        p.save();
        // The clip keeps parts of the template that belong to neighbouring pages out of the
        // margins and the footer.
        p.setClipRect(QRectF(room.x, room.y, room.width, room.height));
        // Places the planned area's corner at the room's corner. Take room.x = 10, room width 277
        // and overlap 10: column 1 of a drawing starting at x 0 has area.x = 267, so the shift is
        // 10 − 267 = −257. Drawing x 267 then lands at 10 mm on the paper.
        p.translate(room.x - planned.area.x, room.y - planned.area.y);
        draw(p, drawing);
        for (const MmPoint& m : planned.marks)
            drawMark(p, m);
        // Restoring drops the clip and the shift, so the footer below is placed in page
        // coordinates.
        p.restore();

        // Centres the bar vertically in the footer band above the bottom margin.
        const double barY = page.bottom() - printMargin - printFooter / 2;
        draw(p, scaleBar(room.x + 5, barY));
        const double textX = room.x + scaleBarLength + 25;
        const double textRoom = page.right() - printMargin - textX;
        FretTemplate footer;
        // The three footer lines sit 3.6 mm apart, starting 4.2 mm above the bar's line.
        double y = barY - 4.2;
        for (const QString& line : pageFooter(i + 1, count, drawing)) {
            footer.texts.push_back(
                {textX, y, 2.5, false, TextAnchor::start, line.toStdString(), textRoom});
            y += 3.6;
        }
        draw(p, footer);
    }
}

} // namespace mirefa
