#include "presets/predvolbydokladu.h"

#include "platform/retezce.h"
#include "presets/predvolby.h"

#include <QFileInfo>

namespace predvolbyDokladu {

namespace {

Vysledek<QStringList, Duvod> radky(const QString &cesta)
{
    QStringList vysledek;
    QString chyba;
    if (!NactiPredvolby(cesta, &vysledek, &chyba))
        return neuspech(Duvod::Soubor, {chyba});
    return vysledek;
}

} // namespace

Vysledek<QStringList, Duvod> nazvy(const QString &cesta)
{
    if (!QFileInfo::exists(cesta))
        return neuspech(Duvod::ChybiSoubor);
    const auto soubor = radky(cesta);
    if (!soubor)
        return soubor;
    if (soubor->isEmpty())
        return neuspech(Duvod::ZadnaPredvolba);
    QStringList jmena;
    for (const QString &radek : *soubor)
        jmena << NazevPredvolby(radek);
    return jmena;
}

Vysledek<std::optional<TPlatba>, Duvod> predvolba(const QString &cesta, const QString &nazev)
{
    const auto soubor = radky(cesta);
    if (!soubor)
        return neuspech(soubor.duvod(), soubor.argumenty());
    if (soubor->isEmpty())
        return neuspech(Duvod::ZadnaPredvolba);
    for (const QString &radek : *soubor)
        if (NazevPredvolby(radek) == nazev)
            return std::optional<TPlatba>(RozlozRadek(radek));
    return std::optional<TPlatba>();
}

Vysledek<void, Duvod> pridej(const QString &cesta, const TPlatba &platba)
{
    const QString nazev = orez(platba[pole::Nazev]);
    if (nazev.isEmpty())
        return neuspech(Duvod::PrazdnyNazev);
    if (const int spatnePole = poleSeZnakemOddelovace(platba); spatnePole >= 0)
        return neuspech(Duvod::ZnakOddelovace, {QString::number(spatnePole)});
    QString chyba;
    const bool existuje = QFileInfo::exists(cesta);
    if (existuje && PredvolbaExistuje(cesta, nazev, &chyba))
        return neuspech(Duvod::Existuje);
    if (!chyba.isEmpty())
        return neuspech(Duvod::Soubor, {chyba});
    QStringList stare;
    if (existuje) {
        const auto soubor = radky(cesta);
        if (!soubor)
            return neuspech(soubor.duvod(), soubor.argumenty());
        stare = *soubor;
    }
    // Merged with the file as it is now, so a preset another copy of the program stored
    // meanwhile stays.
    if (!UlozPredvolbySloucene(cesta, stare, stare + QStringList{SestavRadek(platba)}, nullptr, &chyba))
        return neuspech(Duvod::Soubor, {chyba});
    return {};
}

} // namespace predvolbyDokladu
