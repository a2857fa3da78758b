#include "strankovani.h"

#include <algorithm>

namespace px42 {

QList<Rozpis> rozdelNaStranky(const Sablona &sablona, int radku)
{
    const Pas &data = sablona.data;
    const double spodek = sablona.vyska - sablona.okraj - (sablona.paticka.existuje ? sablona.vyska - sablona.paticka.y : 0);
    constexpr double Tolerance = 1e-6;
    int naStranu = 1;
    while (data.y + (naStranu + 1) * data.vyska <= spodek + Tolerance && naStranu < 1000000)
        ++naStranu;
    QList<Rozpis> stranky;
    for (int od = 0; od < radku || stranky.isEmpty(); od += naStranu)
        stranky.append(Rozpis{od, std::min(naStranu, radku - od), false});
    if (sablona.souhrn.existuje) {
        const Rozpis posledni = stranky.last();
        const double v = sablona.souhrn.vyska;
        if (posledni.radku == 0 || data.y + posledni.radku * data.vyska + v <= spodek + Tolerance) {
            stranky.last().souhrn = true;
        } else if (posledni.radku > 1 && data.y + data.vyska + v <= spodek + Tolerance) {
            stranky.last().radku -= 1;
            stranky.append(Rozpis{posledni.od + posledni.radku - 1, 1, true});
        } else {
            stranky.append(Rozpis{radku, 0, true});
        }
    }
    return stranky;
}

} // namespace px42
