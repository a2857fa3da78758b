// The page renderer and the calibration page: a template read from the input, laid out with the
// values after the first NUL byte, each page painted to an image at a small resolution.
#include "aplikace.h"
#include "kalibracnistrana.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "vykresleni.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    zajistiAplikaci();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QByteArray vstup = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const qsizetype nula = vstup.indexOf('\0');
    px42::Sablona sablona;
    QString chyba;
    if (!px42::nactiSablonu(nula < 0 ? vstup : vstup.left(nula), &sablona, &chyba))
        return 0;
    const auto hodnoty = px42::rozlozHodnoty(nula < 0 ? QString() : QString::fromUtf8(vstup.mid(nula + 1)));
    (void)px42::prvkyMimoStranku(sablona);
    const auto stranky = px42::rozvrhni(sablona, hodnoty, nullptr, 2);
    for (const auto &stranka : stranky) {
        const QImage obraz = px42::obrazStranky(stranka, 8);
        if (obraz.isNull())
            std::abort(); // a page within the limits always paints
    }
    const double vpravo = velikost > 1 ? (int(data[0]) - 128) / 10.0 : 0;
    const double dolu = velikost > 1 ? (int(data[1]) - 128) / 10.0 : 0;
    (void)px42::obrazStranky(px42::kalibracniStrana(sablona, vpravo, dolu), 8);
    return 0;
}
