#include "dodanepredlohy.h"

#include "printing/predlohy.h"
#include "platform/retezce.h"

QStringList dodanePredlohy()
{
    return QStringLiteral(KVITANKY_DODANE_PREDLOHY).split(u'|', Qt::SkipEmptyParts);
}

bool jeDodanaPredloha(const QString &soubor)
{
    return dodanePredlohy().contains(soubor, Qt::CaseInsensitive);
}

QString nazevKopiePredlohy(const QString &zadany)
{
    const QString nazev = orez(zadany);
    if (nazev.isEmpty() || nazev.contains(u'/') || nazev.contains(u'\\'))
        return {};
    QString vysledek = priponaPredlohy(UpravNazevSouboru(nazev));
    if (!vysledek.startsWith(QStringLiteral("Kvit"), Qt::CaseInsensitive))
        vysledek.prepend(QStringLiteral("Kvit"));
    return vysledek;
}
