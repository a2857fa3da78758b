#include "tiskradku.h"

#include "overview/tabulka.h"
#include "platform/jmena.h"
#include "platform/retezce.h"

namespace tiskRadku {

QList<Radek> nactiRadky(const Tabulka &tabulka, const std::vector<int> &radky, const QString &slozkaDat)
{
    QList<Radek> vysledek;
    vysledek.reserve(qsizetype(radky.size()));
    for (const int i : radky) {
        Radek r;
        r.radek = i;
        r.soubor = tabulka.puvod(i).soubor;
        r.zmenenVMrizce = tabulka.zmenenVMrizce(i);
        if (r.soubor.isEmpty() || !jmena::jeSoubor(slozkaDat + r.soubor)) {
            r.chybiSoubor = true; // deleted since the overview was read: never printed from the grid
        } else if (!r.zmenenVMrizce) {
            const auto nactena = nactiDoklad(slozkaDat + r.soubor);
            r.chybiSoubor = !nactena;
            r.platba = nactena ? *nactena : vychoziDoklad();
            if (orez(r.platba[pole::CastkaDesetiny]).isEmpty())
                r.platba[pole::CastkaDesetiny] = QStringLiteral("00");
        }
        vysledek.append(std::move(r));
    }
    return vysledek;
}

void prover(QList<Radek> &radky, const QString &mena, Verze verze, QStringView formular)
{
    for (Radek &r : radky)
        if (!r.zmenenVMrizce && !r.chybiSoubor)
            r.pripravenost = tisk::pripravenost(r.platba, mena, verze, formular);
}

} // namespace tiskRadku
