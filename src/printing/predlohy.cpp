#include "predlohy.h"

#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"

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
    return info;
}

bool NactiInfoFR(const QString &cesta, TInfoFR *info, QString *chyba)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        if (chyba)
            *chyba = QStringLiteral("Cannot open file \"%1\". %2").arg(cesta, soubor.errorString());
        return false;
    }
    // The text is searched as the lines joined, each followed by CR LF.
    QByteArray text;
    while (!soubor.atEnd()) {
        QByteArray radek = soubor.readLine();
        while (radek.endsWith('\n') || radek.endsWith('\r'))
            radek.chop(1);
        text += radek + "\r\n";
    }
    *info = infoZTextu(text);
    info->Soubor = QFileInfo(cesta).fileName();
    return true;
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

bool KopirujSoubor(const QString &zdroj, const QString &cil)
{
    if (!QFileInfo::exists(zdroj))
        return false;
    if (QFileInfo(zdroj).absoluteFilePath().compare(QFileInfo(cil).absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return false;
    if (QFileInfo(zdroj).canonicalFilePath() == QFileInfo(cil).canonicalFilePath())
        return false; // the same file through a link
    QFile vstup(zdroj);
    if (!vstup.open(QIODevice::ReadOnly))
        return false;
    const QByteArray obsah = vstup.readAll();
    if (vstup.error() != QFile::NoError)
        return false;
    return bezpecnyZapis::uloz(cil, obsah).uspech;
}
