#include "prehled.h"

#include "documents/doklad.h"
#include "overview/tabulka.h"
#include "platform/jmena.h"
#include "platform/profil.h"
#include "platform/seznam.h"

#include <QElapsedTimer>

TData NactiData(const QString &slozkaDat, const QString &jmeno)
{
    const Profil profil = Profil::nacti(slozkaDat + jmeno);
    // The overview shows a missing prefix as none, not as the editor's "000000".
    auto cti = [&profil](int pole, const QString &vychozi = {}) {
        return profil.cti(SekceDokladu, QStringView(popisPole(pole).klic), vychozi);
    };
    TData d;
    d[D_Doklad] = jmena::kZobrazeni(jmeno); // shown and exported: bytes that are not UTF-8 escaped
    d[D_Nazev] = cti(Nazev);
    d[D_Ulice] = cti(Ulice);
    d[D_Obec] = cti(Obec);
    d[D_PSC] = cti(PSC);
    const QString predcisli = cti(PredcisliUctu);
    d[D_CisloUctu] = (predcisli.isEmpty() ? QString() : predcisli + u'-') + cti(CisloUctu);
    d[D_KodBanky] = cti(KodBanky);
    d[D_VariabilniSymbol] = cti(VariabilniSymbol);
    d[D_KonstantniSymbol] = cti(KonstantniSymbol);
    d[D_SpecifickySymbol] = cti(SpecifickySymbol);
    d[D_UcelPlatby] = cti(UcelPlatby);
    QString castka = cti(Castka);
    if (castka.isEmpty())
        castka = QStringLiteral("0");
    d[D_Castka] = castka + u',' + upravDesetiny(cti(CastkaDesetiny, QStringLiteral("00")));
    d[D_Zprava] = cti(Zprava);
    return d;
}

std::function<bool(int)> predikatFiltru(const Tabulka &tabulka, int sloupec, const QString &vyraz)
{
    return [&tabulka, sloupec, vyraz](int radek) {
        return QStringView(tabulka.hodnota(radek, sloupec)).contains(vyraz, Qt::CaseInsensitive);
    };
}

void pripravTabulkuPrehledu(Tabulka &tabulka)
{
    using T = Tabulka::Typ;
    tabulka.definuj({
        {QStringLiteral("Id"), T::Cele, 0},
        {QStringLiteral("Doklad"), T::Text, 10},
        {QStringLiteral("Nazev"), T::Text, 30},
        {QStringLiteral("Ulice"), T::Text, 30},
        {QStringLiteral("Obec"), T::Text, 30},
        {QStringLiteral("PSC"), T::Text, 6},
        {QStringLiteral("CisloUctu"), T::Text, 17},
        {QStringLiteral("KodBanky"), T::Text, 4},
        {QStringLiteral("VariabilniSymbol"), T::Text, 10},
        {QStringLiteral("KonstantniSymbol"), T::Text, 4},
        {QStringLiteral("SpecifickySymbol"), T::Text, 10},
        {QStringLiteral("UcelPlatby"), T::Text, 30},
        {QStringLiteral("Castka"), T::Text, 11},
        {QStringLiteral("Zprava"), T::Text, 24},
    });
    tabulka.otevri();
}

bool NactiPrehled(const QString &slozkaDat, Tabulka &tabulka, const std::function<void(int, int)> &prubeh)
{
    const QStringList jmena = seznamDokladu(slozkaDat);
    if (jmena.isEmpty()) {
        tabulka.zavri();
        return false;
    }
    pripravTabulkuPrehledu(tabulka);
    tabulka.pozastavZobrazeni();
    QElapsedTimer hodiny;
    hodiny.start();
    for (int i = 0; i < jmena.size(); ++i) {
        const TData d = NactiData(slozkaDat, jmena[i]);
        tabulka.pridejRadek();
        const int radek = tabulka.aktualni();
        tabulka.nastav(radek, 0, QString::number(i + 1));
        for (int s = 0; s < PocetDat; ++s)
            tabulka.nastav(radek, s + 1, d[s]);
        if (prubeh && hodiny.elapsed() >= 100) {
            prubeh(i + 1, int(jmena.size()));
            hodiny.restart();
        }
    }
    tabulka.obnovZobrazeni();
    return true;
}
