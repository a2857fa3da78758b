#include "predvolby.h"

#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"
#include "platform/cteni.h"
#include "platform/radky.h"

#include <QFile>

#include <cerrno>

bool NactiPredvolby(const QString &cesta, QStringList *radky, QString *chyba)
{
    QFile soubor(cesta);
    const auto selhani = [&](const QString &duvod) {
        if (chyba)
            *chyba = QStringLiteral("Cannot open file \"%1\". %2").arg(cesta, duvod);
        return false;
    };
    if (!soubor.open(QIODevice::ReadOnly))
        return selhani(soubor.errorString());
    // A list read only in part would be written back short at the next save.
    if (soubor.size() > NejvetsiSouborPredvoleb)
        return selhani(qt_error_string(EFBIG));
    QString duvod;
    const auto precteno = prectiDoKonce(soubor, NejvetsiSouborPredvoleb + 1, &duvod);
    if (!precteno)
        return selhani(duvod);
    const QByteArray &obsah = *precteno;
    if (obsah.size() > NejvetsiSouborPredvoleb)
        return selhani(qt_error_string(EFBIG));
    radky->clear();
    proKazdyRadek(obsah, [&](qsizetype zacatek, qsizetype delka, qsizetype) {
        radky->append(cp1250::naText(obsah.constData() + zacatek, delka));
    });
    return true;
}

bool UlozPredvolby(const QString &cesta, const QStringList &radky, QString *chyba)
{
    QByteArray obsah;
    for (const QString &radek : radky)
        obsah += cp1250::naBajty(radek) + "\r\n";
    const auto vysledek = bezpecnyZapis::uloz(cesta, obsah);
    if (!vysledek.uspech && chyba)
        *chyba = QStringLiteral("Cannot create file \"%1\". %2").arg(cesta, vysledek.popis);
    return vysledek.uspech;
}

QString NazevPredvolby(const QString &radek)
{
    const qsizetype oddelovac = radek.indexOf(u'|');
    return oddelovac < 0 ? QString() : radek.left(oddelovac);
}

QString SestavRadek(const TPlatba &hodnoty)
{
    QString radek;
    for (const QString &hodnota : hodnoty)
        radek += hodnota + u'|';
    return radek;
}

TPlatba RozlozRadek(const QString &radek)
{
    TPlatba hodnoty;
    qsizetype zacatek = 0;
    for (QString &hodnota : hodnoty) {
        const qsizetype oddelovac = radek.indexOf(u'|', zacatek);
        if (oddelovac < 0)
            break;
        hodnota = radek.mid(zacatek, oddelovac - zacatek);
        zacatek = oddelovac + 1;
    }
    return hodnoty;
}

bool PredvolbaExistuje(const QString &cesta, const QString &nazev, QString *chyba)
{
    QStringList radky;
    if (!NactiPredvolby(cesta, &radky, chyba))
        return false;
    for (const QString &radek : radky) {
        const qsizetype oddelovac = radek.indexOf(u'|');
        const QString jmeno = oddelovac >= 1 ? radek.left(oddelovac) : radek;
        if (jmeno.compare(nazev, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int poleSeZnakemOddelovace(const TPlatba &hodnoty)
{
    for (int pole = 0; pole < PocetPoliPlatby; ++pole)
        if (hodnoty[pole].contains(u'|'))
            return pole;
    return -1;
}
