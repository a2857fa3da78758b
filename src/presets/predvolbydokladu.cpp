#include "presets/predvolbydokladu.h"

#include "platform/retezce.h"
#include "presets/predvolby.h"

#include <QFileInfo>

namespace predvolbyDokladu {

namespace {

Vysledek<QStringList, Duvod> radky(const QString &cesta, Verze verze)
{
    auto precteno = NactiPredvolby(cesta);
    if (!precteno)
        return neuspech(Duvod::Soubor, {slovy(precteno, verze)});
    return std::move(precteno.hodnota());
}

} // namespace

Vysledek<QStringList, Duvod> nazvy(const QString &cesta, Verze verze)
{
    if (!QFileInfo::exists(cesta))
        return neuspech(Duvod::ChybiSoubor);
    const auto soubor = radky(cesta, verze);
    if (!soubor)
        return soubor;
    if (soubor->isEmpty())
        return neuspech(Duvod::ZadnaPredvolba);
    QStringList jmena;
    for (const QString &radek : *soubor)
        jmena << NazevPredvolby(radek);
    return jmena;
}

Vysledek<std::optional<TPlatba>, Duvod> predvolba(const QString &cesta, const QString &nazev, Verze verze)
{
    const auto soubor = radky(cesta, verze);
    if (!soubor)
        return neuspech(soubor.duvod(), soubor.argumenty());
    if (soubor->isEmpty())
        return neuspech(Duvod::ZadnaPredvolba);
    for (const QString &radek : *soubor)
        if (NazevPredvolby(radek) == nazev)
            return std::optional<TPlatba>(RozlozRadek(radek));
    return std::optional<TPlatba>();
}

Vysledek<void, Duvod> pridej(const QString &cesta, const TPlatba &platba, Verze verze)
{
    const QString nazev = orez(platba[pole::Nazev]);
    if (nazev.isEmpty())
        return neuspech(Duvod::PrazdnyNazev);
    if (const int spatnePole = poleSeZnakemOddelovace(platba); spatnePole >= 0)
        return neuspech(Duvod::ZnakOddelovace, {QString::number(spatnePole)});
    const bool existuje = QFileInfo::exists(cesta);
    if (existuje) {
        const auto je = PredvolbaExistuje(cesta, nazev);
        if (!je)
            return neuspech(Duvod::Soubor, {slovy(je, verze)});
        if (*je)
            return neuspech(Duvod::Existuje);
    }
    QStringList stare;
    if (existuje) {
        const auto soubor = radky(cesta, verze);
        if (!soubor)
            return neuspech(soubor.duvod(), soubor.argumenty());
        stare = *soubor;
    }
    // Merged with the file as it is now, so a preset another copy of the program stored
    // meanwhile stays.
    if (const auto ulozeno = UlozPredvolbySloucene(cesta, stare, stare + QStringList{SestavRadek(platba)}); !ulozeno)
        return neuspech(Duvod::Soubor, {slovy(ulozeno, verze)});
    return {};
}

} // namespace predvolbyDokladu
