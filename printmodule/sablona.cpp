#include "sablona.h"

#include "texty.h"

#include "platform/cteni.h"
#include "platform/duvody.h"
#include "platform/limity.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace px42 {

static_assert(NejvetsiSoubor == limity::SouborPredlohy, "the limits are named in platform/limity.h");
namespace {

// Positions are kept within this many millimetres of the page; what lies further off is off the
// page anyway and is reported as such before printing.
constexpr double NejvetsiRozmer = 2000;

double surove(const QXmlStreamAttributes &a, const char *jmeno, double vychozi)
{
    bool ok = false;
    const double hodnota = a.value(QLatin1String(jmeno)).toDouble(&ok);
    return ok && std::isfinite(hodnota) ? hodnota : vychozi;
}

double cislo(const QXmlStreamAttributes &a, const char *jmeno, double vychozi, double od, double po)
{
    bool ok = false;
    const double hodnota = a.value(QLatin1String(jmeno)).toDouble(&ok);
    if (!ok || !std::isfinite(hodnota))
        return vychozi;
    return std::clamp(hodnota, od, po);
}

bool ano(const QXmlStreamAttributes &a, const char *jmeno)
{
    const auto v = a.value(QLatin1String(jmeno));
    return v == QLatin1String("1") || v == QLatin1String("ano") || v == QLatin1String("true");
}

// mez gets the message of a limit the element goes past; the reading then stops.
Prvek ctiPrvek(QXmlStreamReader &xml, QString &mez)
{
    const auto a = xml.attributes();
    Prvek p;
    const QStringView jmeno = xml.name();
    const double m = NejvetsiRozmer;
    if (jmeno == QLatin1String("Cara")) {
        p.druh = Prvek::Druh::Cara;
        p.mm = QRectF(QPointF(cislo(a, "x1", 0, -m, m), cislo(a, "y1", 0, -m, m)),
                      QPointF(cislo(a, "x2", 0, -m, m), cislo(a, "y2", 0, -m, m)));
    } else if (jmeno == QLatin1String("QR")) {
        p.druh = Prvek::Druh::QR;
        const double strana = cislo(a, "sirka", 30, 10, 200); // smaller would not scan
        p.mm = QRectF(cislo(a, "x", 0, -m, m), cislo(a, "y", 0, -m, m), strana, strana);
        p.popisek = a.value(QLatin1String("popisek")).toString().left(200);
        p.nahrada = a.value(QLatin1String("nahrada")).toString().left(1000);
        p.velikost = cislo(a, "velikost", 7, 1, 50);
        p.text = xml.readElementText(QXmlStreamReader::SkipChildElements).left(10000);
        return p;
    } else {
        p.druh = jmeno == QLatin1String("Obdelnik") ? Prvek::Druh::Obdelnik : Prvek::Druh::Text;
        p.mm = QRectF(cislo(a, "x", 0, -m, m), cislo(a, "y", 0, -m, m), cislo(a, "sirka", 10, 0, m),
                      cislo(a, "vyska", 5, 0, m));
    }
    p.tloustka = cislo(a, "tloustka", 0.2, 0, 10);
    if (p.druh == Prvek::Druh::Text) {
        if (a.hasAttribute(QLatin1String("pismo")))
            p.pismo = a.value(QLatin1String("pismo")).toString().left(100);
        p.velikost = cislo(a, "velikost", 10, 1, 200);
        p.tucne = ano(a, "tucne");
        p.ramecek = ano(a, "ramecek");
        p.zalamovat = ano(a, "zalamovat");
        p.vynechatPrazdny = a.value(QLatin1String("prazdny")) == QLatin1String("vynechat");
        const auto z = a.value(QLatin1String("zarovnani"));
        p.zarovnani = z == QLatin1String("vpravo") ? Zarovnani::Vpravo : z == QLatin1String("stred") ? Zarovnani::Stred : Zarovnani::Vlevo;
        p.textSk = a.value(QLatin1String("sk")).toString().left(10000);
        const double policek = surove(a, "policek", 0);
        if (policek > NejvicePolicek) {
            const QString jmenoPole = a.value(QLatin1String("nazev")).isEmpty()
                                          ? xml.readElementText(QXmlStreamReader::SkipChildElements).left(60)
                                          : a.value(QLatin1String("nazev")).toString().left(60);
            mez = tm(textyModulu().mezPolicek).arg(jmenoPole).arg(policek, 0, 'g', 12).arg(NejvicePolicek);
            xml.raiseError(mez);
            return p;
        }
        p.policek = int(std::max(0.0, policek));
        p.roztec = cislo(a, "roztec", 0, 0, 100);
        p.zleva = a.value(QLatin1String("plneni")) == QLatin1String("zleva");
        p.vypln = a.value(QLatin1String("vypln")).toString().left(10);
        p.vyplnCarou = p.vypln == QLatin1String("cara");
        p.jenCislice = ano(a, "cislice");
        if (p.vyplnCarou)
            p.vypln.clear();
        if (p.jePolicka())
            p.mm.setWidth(p.policek * p.roztec);
        p.text = xml.readElementText(QXmlStreamReader::SkipChildElements).left(10000);
    } else {
        xml.skipCurrentElement();
    }
    return p;
}

bool jePrvek(QStringView jmeno)
{
    return druhPrvku(jmeno).has_value();
}

// Millimetres in a message as the user writes them: a decimal comma, no group separator.
QString milimetry(double hodnota)
{
    QLocale mistni(jazykModulu() == Jazyk::Slovensky ? QLocale::Slovak : QLocale::Czech);
    mistni.setNumberOptions(QLocale::OmitGroupSeparator);
    return mistni.toString(hodnota, 'g', 12);
}

// The XML reader's reason in the module's language (Qt's own words are English); a limit the
// reader raised itself keeps its text.
QString chybaXml(const QXmlStreamReader &xml)
{
    const TextyModulu &t = textyModulu();
    QString duvod;
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        duvod = tm(t.xmlKonci);
        break;
    case QXmlStreamReader::UnexpectedElementError:
        duvod = tm(t.xmlNecekany);
        break;
    case QXmlStreamReader::CustomError:
        duvod = xml.errorString();
        break;
    default:
        duvod = tm(t.xmlNeplatne);
        break;
    }
    return tm(t.radekXml).arg(xml.lineNumber()).arg(duvod);
}


} // namespace

bool nactiSablonu(const QByteArray &obsah, Sablona *sablona, QString *chyba)
{
    *sablona = Sablona();
    if (obsah.size() > NejvetsiSoubor) {
        *chyba = Duvod::velikosti(NejvetsiSoubor).slovy(px42::verzeVolani());
        return false;
    }
    QXmlStreamReader xml(obsah);
    int prvku = 0;
    QString mez; // a limit the template goes past: refused whole, never laid out in part
    auto pocitej = [&]() {
        if (++prvku > NejvicePrvku) {
            mez = tm(textyModulu().mezPrvku).arg(NejvicePrvku);
            xml.raiseError(mez);
            return false;
        }
        return true;
    };
    if (!xml.readNextStartElement()) {
        *chyba = xml.hasError() ? chybaXml(xml) : tm(textyModulu().bezKorene);
        return false;
    }
    const auto koren = xml.attributes();
    sablona->nazev = koren.value(QLatin1String("ReportOptions.Name")).toString();
    sablona->popis = koren.value(QLatin1String("ReportOptions.Description.Text")).toString();
    sablona->autor = koren.value(QLatin1String("ReportOptions.Author")).toString();
    sablona->formular = koren.value(QLatin1String("formular")).toString().left(100);
    bool stranka = false;
    // Only the elements count against the limit, not the page and its bands.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Stranka") || stranka) {
            xml.skipCurrentElement(); // unknown, or a second page definition
            continue;
        }
        stranka = true;
        const auto a = xml.attributes();
        const double sirka = surove(a, "sirka", 210);
        const double vyska = surove(a, "vyska", 297);
        if (sirka > NejvetsiStranka || vyska > NejvetsiStranka) {
            mez = tm(textyModulu().mezStranky).arg(NejvetsiStranka).arg(milimetry(sirka), milimetry(vyska));
            xml.raiseError(mez);
            break;
        }
        sablona->sirka = std::max(10.0, sirka);
        sablona->vyska = std::max(10.0, vyska);
        sablona->okraj = cislo(a, "okraj", 10, 0, sablona->vyska / 2);
        while (xml.readNextStartElement()) {
            const QStringView jmeno = xml.name();
            if (jePrvek(jmeno)) {
                if (pocitej())
                    sablona->prvky.append(ctiPrvek(xml, mez));
                continue;
            }
            Pas *pas = jmeno == QLatin1String("Hlavicka") ? &sablona->hlavicka
                       : jmeno == QLatin1String("Data")   ? &sablona->data
                       : jmeno == QLatin1String("Souhrn") ? &sablona->souhrn
                       : jmeno == QLatin1String("Paticka") ? &sablona->paticka
                                                           : nullptr;
            if (!pas) {
                xml.skipCurrentElement();
                continue;
            }
            const auto pa = xml.attributes();
            pas->existuje = true;
            pas->y = cislo(pa, "y", 0, 0, sablona->vyska);
            // A data band of at least a millimetre: a zero height would never fill a page.
            pas->vyska = cislo(pa, "vyska", 5, pas == &sablona->data ? 1 : 0, sablona->vyska);
            while (xml.readNextStartElement()) {
                if (jePrvek(xml.name()) && pocitej())
                    pas->prvky.append(ctiPrvek(xml, mez));
                else
                    xml.skipCurrentElement();
            }
        }
    }
    if (!mez.isEmpty()) {
        *sablona = Sablona();
        *chyba = mez;
        return false;
    }
    if (xml.hasError()) {
        *chyba = chybaXml(xml);
        return false;
    }
    if (!stranka) {
        *chyba = tm(textyModulu().bezStranky);
        return false;
    }
    // An invisible control (a right-to-left override, a zero-width space) changes what prints
    // without showing in the designer: such a template is refused, the control named.
    QStringList texty{sablona->nazev, sablona->popis};
    for (const QList<Prvek> *prvky : {&sablona->prvky, &sablona->hlavicka.prvky, &sablona->data.prvky, &sablona->souhrn.prvky,
                                      &sablona->paticka.prvky})
        for (const Prvek &p : *prvky)
            texty << p.text << p.textSk << p.popisek << p.nahrada;
    for (const QString &text : std::as_const(texty))
        if (const qsizetype i = neviditelnyZnak(text); i >= 0) {
            *chyba = tm(textyModulu().neviditelnyZnak).arg(viditelne(text).left(80), kodZnaku(text[i]));
            *sablona = Sablona();
            return false;
        }
    return true;
}

qsizetype neviditelnyZnak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].category() == QChar::Other_Format)
            return i;
    return -1;
}

QString kodZnaku(QChar znak)
{
    return QStringLiteral("U+%1").arg(znak.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

QString viditelne(const QString &text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar z : text)
        vysledek += z.category() == QChar::Other_Format ? QStringLiteral("<%1>").arg(kodZnaku(z)) : QString(z);
    return vysledek;
}

bool nactiSablonuZeSouboru(const QString &cesta, Sablona *sablona, QString *chyba)
{
    const auto obsah = prectiSoubor(cesta, NejvetsiSoubor);
    if (!obsah) {
        *chyba = obsah.duvod().slovy(px42::verzeVolani());
        return false;
    }
    return nactiSablonu(*obsah, sablona, chyba);
}

void pouzijSlovenstinu(Sablona *sablona)
{
    auto prelozit = [](QList<Prvek> &prvky) {
        for (Prvek &p : prvky)
            if (!p.textSk.isEmpty())
                p.text = p.textSk;
    };
    prelozit(sablona->prvky);
    for (Pas *pas : {&sablona->hlavicka, &sablona->data, &sablona->souhrn, &sablona->paticka})
        prelozit(pas->prvky);
}

void posun(Sablona *sablona, double vpravo, double dolu)
{
    for (Prvek &p : sablona->prvky)
        p.mm.translate(vpravo, dolu);
}

QStringList prvkyMimoStranku(const Sablona &sablona)
{
    QStringList mimo;
    const QRectF stranka(0, 0, sablona.sirka, sablona.vyska);
    constexpr double Tolerance = 0.01;
    const QRectF meze = stranka.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
    auto over = [&](const QList<Prvek> &prvky, double dy) {
        for (const Prvek &p : prvky) {
            const QRectF misto = p.mm.normalized().translated(0, dy);
            // By the coordinates: a line is a rectangle without height, which Qt never contains.
            if (misto.left() >= meze.left() && misto.right() <= meze.right() && misto.top() >= meze.top()
                && misto.bottom() <= meze.bottom())
                continue;
            mimo << tm(textyModulu().mimoStrankuPrvek)
                        .arg(p.text.simplified().left(60), jmenoPrvku(p.druh),
                             QStringLiteral("%1, %2").arg(misto.x(), 0, 'g', 6).arg(misto.y(), 0, 'g', 6));
        }
    };
    over(sablona.prvky, 0);
    for (const Pas *pas : {&sablona.hlavicka, &sablona.data, &sablona.souhrn, &sablona.paticka})
        if (pas->existuje)
            over(pas->prvky, pas->y);
    return mimo;
}

std::optional<Prvek::Druh> druhPrvku(QStringView jmeno)
{
    for (std::size_t i = 0; i < std::size(JmenaPrvku); ++i)
        if (jmeno == QStringView(JmenaPrvku[i]))
            return Prvek::Druh(i);
    return std::nullopt;
}

} // namespace px42
