#include "hodnoty.h"

#include "payment/kodplatby.h"
#include "payment/ucet.h"

#include <QStringList>

QString hodnotyDokladu(const QString &mena, const TPlatce &platce, const TPlatba &platba, int verze)
{
    QStringList d = {QStringLiteral("Mena"), mena};
    for (int pole : {Jmeno, Prijmeni, UliceP, Cislo, PSCP, ObecP, Posta, Rezerva})
        d << QStringLiteral("Pl_") + klicPlatce(pole) << platce[pole];
    for (int pole : {Nazev, Ulice, PSC, Obec, PredcisliUctu, CisloUctu, KodBanky, VariabilniSymbol, KonstantniSymbol,
                     SpecifickySymbol, UcelPlatby, Castka, CastkaDesetiny, CastkaSlovy, Zprava})
        d << QStringLiteral("Pr_") + klicPlatby(pole) << platba[pole];
    const kodplatby::Kod kod = kodplatby::kod(platba, mena, verze);
    d << QStringLiteral("Pr_IBAN") << ucet::poCtyrech(kod.iban);
    d << QStringLiteral("Pr_QRPlatba") << (verze == 1 ? QString() : kod.obsah);
    d << QStringLiteral("Pr_PayBySquare") << (verze == 1 ? kod.obsah : QString());
    d << QStringLiteral("Pr_KodPlatby") << kod.obsah;
    d << QStringLiteral("Pr_KodPlatbyNazev") << (kod.obsah.isEmpty() ? QString() : kod.nazev);
    d << QStringLiteral("Pr_KodPlatbyDuvod") << kod.duvod;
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
