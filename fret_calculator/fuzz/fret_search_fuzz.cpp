// Any bytes as a scale file, and the frets of what it reads on the window's
// starting geometry: every fret stands somewhere on the neck or nowhere.
#include "fret_calculator/fret_search.h"
#include "scala/reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = scala::readScala(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* scale = std::get_if<scala::ScalaFile>(&read);
    if (scale == nullptr)
        return 0;
    const std::vector<double> ratios = scala::OndalikDonustur(scale->dizi_eleman);
    const mirefa::Geometry geometry = mirefa::makeGeometry(1000, 2, 5, 1);
    const auto frets = mirefa::PerdeHesapla(ratios, geometry);
    if (frets.size() != ratios.size())
        std::abort();
    for (const auto& d : frets)
        if (d && !(*d > 0 && std::isfinite(*d)))
            std::abort();
    return 0;
}
