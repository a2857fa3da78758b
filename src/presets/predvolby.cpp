#include "predvolby.h"

#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"
#include "platform/cteni.h"
#include "platform/limity.h"
#include "platform/radky.h"
#include "platform/retezce.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>

static_assert(NejvetsiSouborPredvoleb == limity::SouborPredvoleb, "the limits are named in platform/limity.h");

VysledekSouboru<QStringList> NactiPredvolby(const QString &cesta)
{
    // A list read only in part would be written back short at the next save: past its limit it
    // is refused whole.
    const auto precteno = prectiSoubor(cesta, NejvetsiSouborPredvoleb);
    if (!precteno)
        return chybaSouboru(ChybaSouboru::Krok::Otevrit, cesta, precteno.duvod());
    const QByteArray &obsah = *precteno;
    QStringList radky;
    proKazdyRadek(obsah, [&](qsizetype zacatek, qsizetype delka, qsizetype) {
        radky.append(cp1250::naText(obsah.constData() + zacatek, delka));
    });
    return radky;
}

VysledekSouboru<void> UlozPredvolby(const QString &cesta, const QStringList &radky)
{
    QByteArray obsah;
    for (const QString &radek : radky)
        obsah += cp1250::naBajty(radek) + "\r\n";
    const auto vysledek = bezpecnyZapis::uloz(cesta, obsah);
    if (!vysledek.uspech)
        return chybaSouboru(ChybaSouboru::Krok::Vytvorit, cesta, vysledek.duvod);
    return {};
}

QString NazevPredvolby(const QString &radek)
{
    const qsizetype oddelovac = radek.indexOf(u'|');
    return oddelovac < 0 ? QString() : radek.left(oddelovac);
}

namespace {

// Each line's merge key: its name and how many lines of that name came before it, so that two
// presets of one name (the dialog allows them) stay two.
QStringList klicePredvoleb(const QStringList &radky)
{
    QHash<QString, int> pocty;
    QStringList klice;
    klice.reserve(radky.size());
    for (const QString &radek : radky) {
        const QString nazev = NazevPredvolby(radek);
        klice.append(radek.contains(u'|') ? nazev + u'|' + QString::number(pocty[nazev]++) : QString());
    }
    return klice;
}

QHash<QString, QString> podleKlice(const QStringList &radky)
{
    const QStringList klice = klicePredvoleb(radky);
    QHash<QString, QString> mapa;
    for (qsizetype i = 0; i < radky.size(); ++i)
        if (!klice[i].isEmpty())
            mapa.insert(klice[i], radky[i]);
    return mapa;
}

} // namespace

VysledekSouboru<QStringList> UlozPredvolbySloucene(const QString &cesta, const QStringList &puvodni, const QStringList &nove)
{
    QStringList aktualni;
    if (QFileInfo::exists(cesta)) {
        auto nactene = NactiPredvolby(cesta);
        if (!nactene)
            return nactene;
        aktualni = *nactene;
    }
    const QHash<QString, QString> drive = podleKlice(puvodni);
    const QHash<QString, QString> jejich = podleKlice(aktualni);
    const QStringList naseKlice = klicePredvoleb(nove);
    QStringList slouceno;
    QSet<QString> umisteno;
    // Our order: nobody reorders the file, and a renamed preset keeps its place.
    for (qsizetype i = 0; i < nove.size(); ++i) {
        const QString &radek = nove[i];
        const QString &klic = naseKlice[i];
        if (klic.isEmpty()) {
            slouceno.append(radek); // a line without a name is nobody's to merge
            continue;
        }
        const auto puv = drive.constFind(klic);
        if (puv != drive.cend() && *puv == radek) {
            // Unchanged here: the file's line, which may be newer; gone if someone removed it.
            const auto jej = jejich.constFind(klic);
            if (jej == jejich.cend())
                continue;
            slouceno.append(*jej);
        } else {
            slouceno.append(radek); // added or changed here
        }
        umisteno.insert(klic);
    }
    const QStringList jejichKlice = klicePredvoleb(aktualni);
    for (qsizetype i = 0; i < aktualni.size(); ++i) {
        const QString &klic = jejichKlice[i];
        const bool pridanyJinde = klic.isEmpty() ? !puvodni.contains(aktualni[i]) : !drive.contains(klic);
        if (pridanyJinde && !umisteno.contains(klic))
            slouceno.append(aktualni[i]);
    }
    if (auto ulozeno = UlozPredvolby(cesta, slouceno); !ulozeno)
        return neuspech(ulozeno.duvod());
    return slouceno;
}

QString SestavRadek(const TPlatba &hodnoty)
{
    QString radek;
    for (const QString &hodnota : hodnoty)
        radek += jednoradkovy(hodnota) + u'|';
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

VysledekSouboru<bool> PredvolbaExistuje(const QString &cesta, const QString &nazev)
{
    const auto radky = NactiPredvolby(cesta);
    if (!radky)
        return neuspech(radky.duvod());
    for (const QString &radek : *radky) {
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
