#include "pitch_table/staff_drawing.h"

#include "pitch_table/staff.h"

namespace pitch_table {

namespace {

// The clef's lines again, over the copied clef: the same pixels in the
// picture, but on a dense screen as thin as porte's (the finer clef has none).
void clefLines(platform::PictureBox& picture) {
    for (int row : clefLineRows)
        picture.line(4, 20 + row, 4 + clefWidth, 20 + row); // meets porte at x = 39
}

void copyGlyph(platform::PictureBox& picture, GlyphRect from, int x, int y) {
    picture.paintPicture(glyphStripPicture(), sharperGlyphStripPicture(), x, y, from.x, from.y,
                         from.width, from.height, platform::RasterOp::SrcAnd);
}

} // namespace

namespace {

QImage loaded(const QString& resource, qreal ratio) {
    QImage image = QImage(resource).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

const QImage& clefPicture() {
    static const QImage image = loaded(":/ruvizezo/clef.png", 1);
    return image;
}

const QImage& glyphStripPicture() {
    static const QImage image = loaded(":/ruvizezo/glyphs.png", 1);
    return image;
}

const QImage& sharperClefPicture() {
    static const QImage image = loaded(":/ruvizezo/clef@3x.png", 3);
    return image;
}

const QImage& sharperGlyphStripPicture() {
    static const QImage image = loaded(":/ruvizezo/glyphs@3x.png", 3);
    return image;
}

void porte(platform::PictureBox& picture) {
    for (int k = 0; k <= 13; ++k)
        picture.line(39, 24 + 8 * k, 100, 24 + 8 * k);
}

void notaciz(platform::PictureBox& picture, const std::int16_t& ilk_mi, const std::int16_t& anaton,
             const std::int16_t& fark) {
    int x = 80;
    if (ilk_mi) {
        // The region reaches past the clef's width; the part outside changes nothing.
        picture.paintPicture(clefPicture(), sharperClefPicture(), 4, 20, 0, 0, 100, 100,
                             platform::RasterOp::SrcAnd);
        clefLines(picture);
        x = 50;
    }
    porte(picture);
    const NotePlacement place = notePlacement(x, staffStep(anaton));
    copyGlyph(picture, place.note, place.noteX, place.noteY);
    if (const auto accidental = accidentalGlyph(fark))
        copyGlyph(picture, *accidental, place.accidentalX, place.accidentalY);
}

void drawEmptyStaff(platform::PictureBox& picture) {
    picture.paintPicture(clefPicture(), sharperClefPicture(), 4, 20, 0, 0, clefPicture().width(),
                         clefPicture().height(), platform::RasterOp::SrcCopy);
    clefLines(picture);
    porte(picture);
}

} // namespace pitch_table
