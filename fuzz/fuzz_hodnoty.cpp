// The values list as the program builds it for the print module: payer, slip and currency from
// the input; the module's reading of the list must give back every value that holds no "|".
#include "printing/hodnoty.h"
#include "rozvrzeni.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString vstup = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const QStringList casti = vstup.split(u'\n');
    TPlatba platba;
    TPlatce platce;
    for (int i = 0; i < PocetPoliPlatby; ++i)
        platba[i] = casti.value(i);
    for (int i = 0; i < PocetPoliPlatce; ++i)
        platce[i] = casti.value(PocetPoliPlatby + i);
    const QString mena = casti.value(PocetPoliPlatby + PocetPoliPlatce);
    for (int verze : {0, 1}) {
        const auto hodnoty = px42::rozlozHodnoty(hodnotyDokladu(mena, platce, platba, verze));
        for (int i = 0; i < PocetPoliPlatby; ++i)
            if (!platba[i].contains(u'|') && !vstup.contains(u'|') && hodnoty.value(QStringLiteral("Pr_") + klicPlatby(i)) != platba[i])
                std::abort();
        (void)px42::doplnText(casti.value(PocetPoliPlatby + PocetPoliPlatce + 1), hodnoty);
    }
    (void)px42::rozlozHodnoty(hodnotySestavy(mena, platce));
    return 0;
}
