#include "predlohy.h"

#include "text/texty.h"

#include "platform/cp1250.h"
#include "platform/cteni.h"
#include "platform/jmena.h"
#include "printing/dodanepredlohy.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString najdi(const QByteArray &text, const char *znacka)
{
    const qsizetype pozice = text.indexOf(znacka);
    if (pozice < 0)
        return {};
    const qsizetype zacatek = pozice + qstrlen(znacka);
    const qsizetype konec = text.indexOf('"', zacatek);
    // Without a closing quotation mark the value runs to the end less the last character.
    const qsizetype delka = konec < 0 ? std::max<qsizetype>(0, text.size() - 1 - zacatek) : konec - zacatek;
    return cp1250::naText(text.constData() + zacatek, delka);
}

} // namespace

TInfoFR infoZTextu(const QByteArray &obsah)
{
    TInfoFR info;
    info.Nazev = najdi(obsah, "ReportOptions.Name=\"");
    info.Popis = najdi(obsah, "ReportOptions.Description.Text=\"");
    info.Autor = najdi(obsah, "ReportOptions.Author=\"");
    // Only in the root element's start tag, where the print module reads it too.
    const qsizetype koren = obsah.indexOf("<Sablona");
    if (koren >= 0) {
        const qsizetype konec = obsah.indexOf('>', koren);
        const QByteArray znacka = obsah.mid(koren, konec < 0 ? -1 : konec - koren);
        for (const char *atribut : {" formular=\"", "\tformular=\"", "\nformular=\"", "\rformular=\""})
            if (znacka.contains(atribut)) {
                info.Formular = najdi(znacka, atribut);
                break;
            }
    }
    return info;
}

VysledekSouboru<TInfoFR> NactiInfoFR(const QString &cesta)
{
    QFile soubor;
    if (const auto otevreno = otevriKCteni(soubor, cesta); !otevreno)
        return chybaSouboru(ChybaSouboru::Krok::Otevrit, jmena::kZobrazeni(cesta), otevreno.duvod());
    // The header is at the top; a huge file (the print module refuses those anyway) is searched
    // only in its beginning, so that one damaged file cannot stall the list.
    const auto precteno = prectiDoKonce(soubor, NejvetsiCastPredlohy);
    if (!precteno)
        return chybaSouboru(ChybaSouboru::Krok::Cist, jmena::kZobrazeni(cesta), precteno.duvod());
    const QByteArray &obsah = *precteno;
    // The text is searched as the lines (split at LF, trailing CRs dropped) each followed by CR LF.
    QByteArray text;
    text.reserve(obsah.size() + obsah.size() / 8);
    qsizetype zacatek = 0;
    while (zacatek < obsah.size()) {
        qsizetype konec = obsah.indexOf('\n', zacatek);
        const qsizetype dalsi = konec < 0 ? obsah.size() : konec + 1;
        if (konec < 0)
            konec = obsah.size();
        while (konec > zacatek && obsah[konec - 1] == '\r')
            --konec;
        text.append(obsah.constData() + zacatek, konec - zacatek);
        text.append("\r\n");
        zacatek = dalsi;
    }
    TInfoFR info = infoZTextu(text);
    info.NazevSk = najdi(text, "ReportOptions.Name.sk=\"");
    info.PopisSk = najdi(text, "ReportOptions.Description.Text.sk=\"");
    info.Soubor = cesta.mid(cesta.lastIndexOf(u'/') + 1);
    return info;
}

QString UpravNazevSouboru(const QString &jmeno)
{
    QString vysledek = jmeno;
    for (QChar &znak : vysledek)
        if (QStringView(u"*/:;<=>?[]|\u201E").contains(znak))
            znak = u'_';
    return vysledek;
}

QString priponaPredlohy(const QString &jmeno)
{
    const qsizetype oddelovac = std::max(jmeno.lastIndexOf(u'\\'), std::max(jmeno.lastIndexOf(u'/'), jmeno.lastIndexOf(u':')));
    const qsizetype tecka = jmeno.lastIndexOf(u'.');
    QString vysledek = tecka <= oddelovac ? jmeno + QStringLiteral(".fr3") : jmeno;
    const qsizetype t = vysledek.lastIndexOf(u'.');
    QString pripona = vysledek.mid(t);
    for (QChar &znak : pripona)
        if (znak >= u'A' && znak <= u'Z')
            znak = QChar(znak.unicode() + 32);
    if (pripona != QLatin1String(".fr3"))
        vysledek = vysledek.left(t) + QStringLiteral(".fr3");
    return vysledek;
}

void pripravKZobrazeni(QList<TInfoFR> &seznam, Verze verze)
{
    if (verze == 1) {
        for (TInfoFR &info : seznam) {
            if (!info.NazevSk.isEmpty())
                info.Nazev = info.NazevSk;
            if (!info.PopisSk.isEmpty())
                info.Popis = info.PopisSk;
        }
    }
    QStringList dodane;
    for (const TInfoFR &info : std::as_const(seznam))
        if (jeDodanaPredloha(info.Soubor))
            dodane << info.Nazev;
    for (TInfoFR &info : seznam)
        if (!jeDodanaPredloha(info.Soubor) && dodane.contains(info.Nazev))
            info.Nazev += QStringLiteral(" (") + jmena::kZobrazeni(QFileInfo(info.Soubor).completeBaseName()) + u')';
}
