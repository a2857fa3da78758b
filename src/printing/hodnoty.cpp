#include "hodnoty.h"

#include <QStringList>

QString hodnotyDokladu(const QString &mena, const TPlatce &platce, const TPlatba &platba)
{
    QStringList d = {QStringLiteral("Mena"), mena};
    for (int pole : {Jmeno, Prijmeni, UliceP, Cislo, PSCP, ObecP, Posta, Rezerva})
        d << QStringLiteral("Pl_") + klicPlatce(pole) << platce[pole];
    for (int pole : {Nazev, Ulice, PSC, Obec, PredcisliUctu, CisloUctu, KodBanky, VariabilniSymbol, KonstantniSymbol,
                     SpecifickySymbol, UcelPlatby, Castka, CastkaDesetiny, CastkaSlovy, Zprava})
        d << QStringLiteral("Pr_") + klicPlatby(pole) << platba[pole];
    return d.join(u'|');
}

QString hodnotySestavy(const QString &mena, const TPlatce &platce)
{
    QStringList d;
    for (int pole : {Jmeno, Prijmeni, UliceP, Cislo, PSCP, ObecP, Posta})
        d << QStringLiteral("Pl_") + klicPlatce(pole) << platce[pole];
    d << QStringLiteral("Pl_Mena") << mena << QStringLiteral("Pl_Rezerva") << platce[Rezerva] << QStringLiteral("Mena") << mena;
    return d.join(u'|');
}
