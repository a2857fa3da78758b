// The presets file: split into lines and each line into fifteen values. Building a line from the
// values (each made one line) and splitting it again gives the same values.
#include "docasnysoubor.h"
#include "platform/retezce.h"
#include "presets/predvolby.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString cesta = docasnySoubor("predvolby.pvb", data, velikost);
    const auto radky = NactiPredvolby(cesta);
    if (!radky)
        return 0;
    for (const QString &radek : *radky) {
        (void)NazevPredvolby(radek);
        // A line is built from one-line values: control characters read from a file do not come
        // back, everything else does.
        TPlatba hodnoty = RozlozRadek(radek);
        for (QString &hodnota : hodnoty)
            hodnota = jednoradkovy(hodnota);
        if (RozlozRadek(SestavRadek(hodnoty)) != hodnoty)
            std::abort();
    }
    (void)PredvolbaExistuje(cesta, QStringLiteral("Voda"));
    return 0;
}
