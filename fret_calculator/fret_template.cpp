#include "fret_calculator/fret_template.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace mirefa {

namespace {

constexpr double margin = 10;
constexpr double labelGap = 2;
constexpr double thresholdOverhang = 3;
constexpr double captionSize = 3.5;
constexpr double captionLeading = 1.5;

// A glyph of the sans-serif font at most about this wide, per unit of size: the
// room kept for the labels need not be exact.
constexpr double glyphWidth = 0.62;

// What one page of the smaller paper holds between the margins.
constexpr double onePage = 230;

std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double estimatedLength(std::string_view utf8, double size) {
    return static_cast<double>(characters(utf8)) * glyphWidth * size;
}

/** The text, cut with an ellipsis where it would run longer than `room` at `size`. */
std::string fitted(std::string text, double size, double room) {
    const auto fits = static_cast<std::size_t>(std::floor(room / (glyphWidth * size)));
    if (characters(text) <= fits || fits == 0)
        return text;
    std::size_t kept = 0;
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && kept++ == fits - 1)
            break;
    text.erase(at);
    return text + "…";
}

// A label is one line: tabs and control characters of a pitch line become blanks.
std::string labelText(int number, const std::string& pitch) {
    std::string clean = pitch;
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return fitted(runtime::numberToText(number) + "  " + runtime::trim(clean), labelSize,
                  labelRoom);
}

} // namespace

double captionRoom(double neckLength) {
    return std::max(neckLength, onePage);
}

MmRect textExtent(const TemplateText& t) {
    const double length = estimatedLength(t.text, t.size);
    if (t.upright)
        return {t.x - t.size, t.y - length, t.size * 4 / 3, length};
    const double left = t.anchor == TextAnchor::middle ? t.x - length / 2 : t.x;
    return {left, t.y - t.size, length, t.size * 4 / 3};
}

std::string templateSource(const Geometry& g, std::string_view scaleFile,
                           const TemplateWords& words) {
    const auto item = [](const std::string& name, double v) {
        return " · " + name + " " + runtime::numberToText(v) + " mm";
    };
    return words.file + " " + std::string(scaleFile) + item(words.neckLength, g.x_sap) +
           item(words.nutHeight, g.hesik_sap) + item(words.bridgeHeight, g.hesik_govde) +
           item(words.fretHeight, g.hperde);
}

FretTemplate fretTemplate(const std::vector<FretRow>& rows, const Geometry& g,
                          std::string_view title, std::string_view scaleFile,
                          const TemplateWords& words) {
    const double L = g.x_sap;
    const double B = fingerboardWidth;
    FretTemplate t;
    t.source = templateSource(g, scaleFile, words);
    t.lines.push_back({TemplateLineKind::edge, 0, 0, L, 0, 0.25, 0});
    t.lines.push_back({TemplateLineKind::edge, 0, B, L, B, 0.25, 0});
    t.lines.push_back(
        {TemplateLineKind::nut, 0, -thresholdOverhang, 0, B + thresholdOverhang, 0.8, 0});
    t.lines.push_back(
        {TemplateLineKind::bridge, L, -thresholdOverhang, L, B + thresholdOverhang, 0.8, 0});

    std::vector<const FretRow*> onNeck;
    for (const FretRow& row : rows)
        if (row.fromNut && *row.fromNut >= 0 && *row.fromNut <= L)
            onNeck.push_back(&row); // off the neck: the window does not show it either
    std::stable_sort(onNeck.begin(), onNeck.end(),
                     [](const FretRow* a, const FretRow* b) { return *a->fromNut < *b->fromNut; });

    double longestLabel = 0;
    double lastLabelled = -labelPitch;
    int unlabelled = 0;
    for (const FretRow* row : onNeck) {
        const double x = *row->fromNut;
        t.lines.push_back({TemplateLineKind::fret, x, 0, x, B, 0.25, row->number});
        // Upright labels side by side: the ones that would touch their neighbour are dropped.
        if (x - lastLabelled < labelPitch) {
            ++unlabelled;
            continue;
        }
        lastLabelled = x;
        std::string label = labelText(row->number, row->pitch);
        longestLabel = std::max(longestLabel, estimatedLength(label, labelSize));
        // Upright text lies left of its baseline: a third of the size puts it across the line.
        t.texts.push_back({x + labelSize / 3, -labelGap - thresholdOverhang, labelSize, true,
                           TextAnchor::start, std::move(label), labelRoom});
    }

    const double below = B + thresholdOverhang + captionSize + 2;
    t.texts.push_back({0, below, captionSize, false, TextAnchor::middle, words.nut});
    t.texts.push_back({L, below, captionSize, false, TextAnchor::middle, words.bridge});

    // The captions keep within the neck (or one page), so they never add a page.
    const double room = captionRoom(L);
    std::vector<std::string> captions;
    if (!title.empty())
        captions.emplace_back(title);
    captions.push_back(t.source);
    if (unlabelled > 0)
        captions.push_back(runtime::numberToText(unlabelled) + " " + words.unlabelled);
    double y = below + captionSize + 3;
    double widest = 0;
    for (std::string& caption : captions) {
        caption = fitted(std::move(caption), captionSize, room);
        widest = std::max(widest, estimatedLength(caption, captionSize));
        t.texts.push_back({0, y, captionSize, false, TextAnchor::start, caption, room});
        y += captionSize + captionLeading;
    }
    const double lastBaseline = y - captionSize - captionLeading;

    const double top =
        -thresholdOverhang - labelGap - std::max(longestLabel, 10.0) - margin / 2 - markBand;
    const double bottom = lastBaseline + captionSize / 3 + markBand;
    const double right = std::max(L, widest) + margin;
    t.extent = {-margin, top, right + margin, bottom - top};
    return t;
}

FretTemplate scaleBar(double x, double y) {
    FretTemplate t;
    t.lines.push_back({TemplateLineKind::scaleBar, x, y, x + scaleBarLength, y, 0.3, 0});
    for (int mm = 0; mm <= 100; mm += 10) {
        const double tick = mm % 50 == 0 ? 3 : 1.5;
        t.lines.push_back({TemplateLineKind::scaleBar, x + mm, y, x + mm, y - tick, 0.2, 0});
    }
    t.texts.push_back({x, y + 4, 3, false, TextAnchor::middle, "0"});
    t.texts.push_back({x + scaleBarLength, y + 4, 3, false, TextAnchor::middle, "100 mm"});
    t.extent = {x - 5, y - 3, scaleBarLength + 15, scaleBarHeight};
    return t;
}

} // namespace mirefa
