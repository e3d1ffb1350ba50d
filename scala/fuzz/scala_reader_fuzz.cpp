// Any bytes as a scale file; what reads is written again in cents and read
// back: the same description, as many pitches, each within the written
// decimals of where it was.
#include "scala/reader.h"
#include "scala/writer.h"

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
    if (scale->eleman_sayisi < 0 ||
        static_cast<std::size_t>(scale->eleman_sayisi) != scale->dizi_eleman.size())
        std::abort(); // a file that reads holds as many pitches as it counts
    const std::vector<double> ratios = scala::OndalikDonustur(scale->dizi_eleman);
    if (ratios.size() != scale->dizi_eleman.size())
        std::abort();

    scala::Scale written{"fuzz.scl", scale->description, {}};
    std::vector<double> cents;
    for (double ratio : ratios) {
        if (!(ratio > 0 && std::isfinite(ratio)))
            std::abort(); // every pitch of a file that reads is a ratio above 0
        // Far beyond any scale, six decimals no longer hold the value.
        const double c = 1200.0 * std::log2(ratio);
        if (std::abs(c) < 1e6) {
            cents.push_back(c);
            written.pitches.push_back({c, {}});
        }
    }
    const auto again = scala::readScala(scala::sclText(written));
    const auto* back = std::get_if<scala::ScalaFile>(&again);
    if (back == nullptr || back->description != scale->description ||
        back->dizi_eleman.size() != cents.size())
        std::abort();
    const std::vector<double> ratiosBack = scala::OndalikDonustur(back->dizi_eleman);
    for (std::size_t k = 0; k < cents.size(); ++k)
        if (!(std::abs(1200.0 * std::log2(ratiosBack[k]) - cents[k]) < 1e-5))
            std::abort();
    return 0;
}
