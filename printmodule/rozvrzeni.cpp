#include "rozvrzeni.h"

#include "texty.h"

#include "payment/suma.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace px42 {

QHash<QString, QString> rozlozHodnoty(const QString &seznam)
{
    QHash<QString, QString> hodnoty;
    const QStringList casti = seznam.split(u'|');
    for (qsizetype i = 0; i < casti.size(); i += 2) {
        const QString jmeno = casti[i];
        if (!jmeno.isEmpty() && !hodnoty.contains(jmeno))
            hodnoty.insert(jmeno, i + 1 < casti.size() ? casti[i + 1] : QString());
    }
    return hodnoty;
}

namespace {

const QString PriponaCastky = QStringLiteral(":castka");

// The placeholders of a text without braces; prazdna is set when a known value was empty.
void doplnCast(QStringView text, const QHash<QString, QString> &hodnoty, QString &vysledek, bool *prazdna)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype zacatek = text.indexOf(u'[', i);
        const qsizetype konec = zacatek < 0 ? -1 : text.indexOf(u']', zacatek + 1);
        if (konec < 0) {
            vysledek += text.mid(i);
            return;
        }
        vysledek += text.mid(i, zacatek - i);
        const QString jmeno = text.mid(zacatek + 1, konec - zacatek - 1).toString();
        auto it = hodnoty.constFind(jmeno);
        bool castka = false;
        if (it == hodnoty.constEnd() && jmeno.endsWith(PriponaCastky)) {
            it = hodnoty.constFind(jmeno.chopped(PriponaCastky.size()));
            castka = true;
        }
        if (it != hodnoty.constEnd()) {
            if (it->isEmpty())
                *prazdna = true;
            vysledek += castka ? formatujCastku(*it) : *it;
        } else {
            vysledek += text.mid(zacatek, konec - zacatek + 1);
        }
        i = konec + 1;
    }
}

// Whether every placeholder of a text that names a known value found it empty (and there is one).
bool vseHodnotyPrazdne(const QString &text, const QHash<QString, QString> &hodnoty)
{
    bool nejaka = false;
    for (qsizetype i = text.indexOf(u'['); i >= 0; i = text.indexOf(u'[', i + 1)) {
        const qsizetype konec = text.indexOf(u']', i + 1);
        if (konec < 0)
            break;
        QString jmeno = text.mid(i + 1, konec - i - 1);
        if (!hodnoty.contains(jmeno) && jmeno.endsWith(PriponaCastky))
            jmeno.chop(PriponaCastky.size());
        const auto it = hodnoty.constFind(jmeno);
        if (it == hodnoty.constEnd())
            continue;
        if (!it->trimmed().isEmpty())
            return false;
        nejaka = true;
    }
    return nejaka;
}

// Blanks that an empty value left at either end of a filled text go; the template's own stay.
QString bezVisicichMezer(const QString &sablona, const QString &text)
{
    qsizetype od = 0, po = text.size();
    if (sablona.isEmpty() || !sablona.front().isSpace())
        while (od < po && text[od].isSpace())
            ++od;
    if (sablona.isEmpty() || !sablona.back().isSpace())
        while (po > od && text[po - 1].isSpace())
            --po;
    return od == 0 && po == text.size() ? text : text.mid(od, po - od);
}

} // namespace

QString doplnText(const QString &text, const QHash<QString, QString> &hodnoty)
{
    QString vysledek;
    bool prazdna = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype zacatek = text.indexOf(u'{', i);
        const qsizetype konec = zacatek < 0 ? -1 : text.indexOf(u'}', zacatek + 1);
        if (konec < 0) {
            doplnCast(QStringView(text).mid(i), hodnoty, vysledek, &prazdna);
            break;
        }
        doplnCast(QStringView(text).mid(i, zacatek - i), hodnoty, vysledek, &prazdna);
        QString skupina;
        bool prazdnaSkupina = false;
        doplnCast(QStringView(text).mid(zacatek + 1, konec - zacatek - 1), hodnoty, skupina, &prazdnaSkupina);
        if (!prazdnaSkupina)
            vysledek += skupina;
        i = konec + 1;
    }
    return vysledek;
}

QString formatujCastku(const QString &castka)
{
    const auto suma = Suma::zTextu(castka);
    return suma ? suma->tisk() : castka;
}

bool jeKodPlatby(const QString &text)
{
    if (text.startsWith(QStringLiteral("SPD*1.0*ACC:")))
        return true;
    static const QRegularExpression Base32hex(QStringLiteral("^[0-9A-V]{8,}$"));
    return Base32hex.match(text).hasMatch();
}

QString secti(const QStringList &castky)
{
    Suma celkem;
    for (const QString &castka : castky)
        if (const auto suma = Suma::zTextu(castka))
            celkem.pricti(*suma);
    return celkem.sCarkou();
}

QString popisPole(const QString &text, const QHash<QString, QString> &hodnoty)
{
    // A field that holds one value is named as the user knows it, when the caller says how.
    static const QRegularExpression JedinaHodnota(QStringLiteral(R"(^\{?[^\[\]]*\[([^\[\]:]+)(:castka)?\][^\[\]]*\}?$)"));
    const auto shoda = JedinaHodnota.match(text);
    if (shoda.hasMatch()) {
        const auto it = hodnoty.constFind(PredponaPopisku + shoda.captured(1));
        if (it != hodnoty.constEnd() && !it->isEmpty())
            return *it;
    }
    return text;
}

namespace {

constexpr double NejmensiPismo = 6;  // points: smaller is not read reliably on paper
constexpr double PixeluMereni = 100; // fonts are measured this large and scaled, the same on every device

} // namespace

// The measuring font of the last family asked for: report rows ask for the same few again and
// again, and making a font is dear.
const QFontMetricsF &MereniPisma::metriky(const QString &rodina, bool tucne)
{
    if (!m_metriky || rodina != m_rodina || tucne != m_tucne) {
        m_rodina = rodina;
        m_tucne = tucne;
        m_pismo = QFont(rodina);
        m_pismo.setPixelSize(int(PixeluMereni));
        m_pismo.setBold(tucne);
        m_pismo.setHintingPreference(QFont::PreferNoHinting);
        m_metriky.emplace(m_pismo);
    }
    return *m_metriky;
}

namespace {

double mmNaPixelMereni(double velikost)
{
    return PixeluMereni / (velikost * 25.4 / 72);
}

bool jeCisloNeboZnacka(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar z) { return z.isLetter(); });
}

// The height in millimetres that the wrapped text takes, and where it has to stop to fit.
double vyskaZalomeni(const QString &text, const QFont &f, double sirkaPx, double vyskaPx, qsizetype *konecVejde,
                     qsizetype *zacatekPosledni)
{
    QTextLayout rozvrzeni(text, f);
    QTextOption volby;
    volby.setWrapMode(QTextOption::WordWrap);
    rozvrzeni.setTextOption(volby);
    rozvrzeni.beginLayout();
    const double radek = QFontMetricsF(f).lineSpacing();
    double y = 0;
    *konecVejde = 0;
    *zacatekPosledni = 0;
    for (QTextLine l = rozvrzeni.createLine(); l.isValid(); l = rozvrzeni.createLine()) {
        l.setLineWidth(sirkaPx);
        if (y + radek <= vyskaPx + 0.01) {
            *zacatekPosledni = l.textStart();
            *konecVejde = l.textStart() + l.textLength();
        }
        y += radek;
    }
    rozvrzeni.endLayout();
    return y;
}

} // namespace

void prizpusob(Prvek &p, MereniPisma *mereni)
{
    p.velikostTisku = p.velikost;
    p.presah = false;
    if (p.druh != Prvek::Druh::Text || p.jePolicka() || p.text.isEmpty())
        return;
    const double odsazeni = p.ramecek ? 0.8 : 0;
    const double sirka = p.mm.width() - 2 * odsazeni;
    const double vyska = p.mm.height();
    if (sirka <= 0 || vyska <= 0)
        return;
    std::optional<MereniPisma> vlastni;
    if (!mereni)
        mereni = &vlastni.emplace();
    const QFontMetricsF &fm = mereni->metriky(p.pismo, p.tucne);
    const QFont &f = mereni->pismo();
    const double nejmensi = std::min(p.velikost, NejmensiPismo);
    qsizetype vejde = 0, posledni = 0;
    // Widths grow in proportion to the size: the text is measured once, at the measuring size.
    const double sirkaTextu = p.zalamovat ? 0 : fm.horizontalAdvance(p.text);
    auto vejdeSe = [&](double velikost) {
        mereni->zapocitejMereni();
        const double k = mmNaPixelMereni(velikost);
        if (!p.zalamovat)
            return sirkaTextu <= sirka * k;
        return vyskaZalomeni(p.text, f, sirka * k, vyska * k, &vejde, &posledni) <= vyska * k + 0.01;
    };
    if (vejdeSe(p.velikost))
        return;
    // The sizes tried are half a point apart, from the starting size down to the smallest: the
    // largest that fits is searched by halving, not by stepping (a wrapped text laid out at each
    // of 400 sizes took a noticeable time per text). A text that is larger fills at least as much.
    double zacatek = p.velikost;
    if (!p.zalamovat) {
        // Widths grow in proportion to the size: start from the estimate.
        const double odhad = p.velikost * sirka * mmNaPixelMereni(p.velikost) / std::max(1.0, sirkaTextu);
        zacatek = std::clamp(std::floor(odhad * 2) / 2, nejmensi, p.velikost);
    }
    const auto velikostKroku = [&](int krok) { return std::max(nejmensi, zacatek - 0.5 * krok); };
    const int kroku = int(std::ceil((zacatek - nejmensi) / 0.5));
    double velikost = nejmensi;
    bool nalezena = false;
    if (zacatek < p.velikost && vejdeSe(zacatek)) {
        velikost = zacatek;
        nalezena = true;
    } else if (vejdeSe(nejmensi)) {
        int nevejde = 0;  // a step known not to fit
        int vejdeKrok = kroku; // a step known to fit
        while (vejdeKrok - nevejde > 1) {
            const int stred = (nevejde + vejdeKrok) / 2;
            if (vejdeSe(velikostKroku(stred)))
                vejdeKrok = stred;
            else
                nevejde = stred;
        }
        velikost = velikostKroku(vejdeKrok);
        nalezena = true;
    }
    p.velikostTisku = velikost;
    if (nalezena)
        return;
    if (jeCisloNeboZnacka(p.text)) {
        p.presah = true; // a shortened number is a wrong number
        return;
    }
    const double k = mmNaPixelMereni(velikost);
    if (!p.zalamovat) {
        p.text = fm.elidedText(p.text, Qt::ElideRight, sirka * k);
        return;
    }
    vyskaZalomeni(p.text, f, sirka * k, vyska * k, &vejde, &posledni);
    p.text = p.text.left(posledni) + fm.elidedText(p.text.mid(posledni).simplified(), Qt::ElideRight, sirka * k);
}

Dokument::Dokument(const Sablona &sablona, const QHash<QString, QString> &hodnoty, ZdrojTabulky *tabulka,
                   const std::function<bool(int)> &prubeh)
    : m_sablona(sablona), m_hodnoty(hodnoty), m_tabulka(tabulka && sablona.data.existuje), m_prubeh(prubeh)
{
    if (!m_tabulka) {
        m_stranky.append(Rozpis());
        m_prvni = stranka(0, &m_chyby);
        m_prubeh = {}; // the caller's progress display lives only as long as the constructor
        return;
    }
    // Only the columns that the data band prints are kept; the amounts are summed as they pass.
    QList<int> indexy;
    for (int s = 0; s < tabulka->sloupce.size(); ++s) {
        const QString jmeno = QStringLiteral("Tabulka.") + tabulka->sloupce[s];
        const bool tiskne = std::any_of(sablona.data.prvky.cbegin(), sablona.data.prvky.cend(), [&](const Prvek &p) {
            return p.text.contains(u'[' + jmeno + u']') || p.text.contains(u'[' + jmeno + PriponaCastky + u']');
        });
        if (tiskne) {
            indexy << s;
            m_sloupce << jmeno;
        }
    }
    const int sloupecCastky = int(tabulka->sloupce.indexOf(QStringLiteral("Castka")));
    Suma soucet;
    for (bool radek = tabulka->prvni(); radek; radek = tabulka->dalsi()) {
        QStringList hodnotyRadku;
        hodnotyRadku.reserve(indexy.size());
        for (int s : indexy)
            hodnotyRadku << tabulka->hodnota(s);
        m_radky.append(hodnotyRadku);
        if (sloupecCastky >= 0)
            if (const auto castka = Suma::zTextu(tabulka->hodnota(sloupecCastky)))
                soucet.pricti(*castka);
        if (prubeh && m_radky.size() % 1000 == 0 && !prubeh(int(m_radky.size()))) {
            m_preruseno = true;
            m_radky.clear();
            break;
        }
    }
    m_soucet = soucet.tisk();
    m_pocet = QString::number(m_radky.size());

    // Rows per page: a row goes on a page when it ends above the footer and the bottom margin,
    // and the first row of a page always does.
    const Pas &data = sablona.data;
    const double spodek = sablona.vyska - sablona.okraj - (sablona.paticka.existuje ? sablona.vyska - sablona.paticka.y : 0);
    constexpr double Tolerance = 1e-6;
    int naStranu = 1;
    while (data.y + (naStranu + 1) * data.vyska <= spodek + Tolerance && naStranu < 1000000)
        ++naStranu;
    const int radku = int(m_radky.size());
    for (int od = 0; od < radku || m_stranky.isEmpty(); od += naStranu)
        m_stranky.append(Rozpis{od, std::min(naStranu, radku - od), false});
    if (sablona.souhrn.existuje) {
        const Rozpis posledni = m_stranky.last();
        const double v = sablona.souhrn.vyska;
        if (posledni.radku == 0 || data.y + posledni.radku * data.vyska + v <= spodek + Tolerance) {
            m_stranky.last().souhrn = true;
        } else if (posledni.radku > 1 && data.y + data.vyska + v <= spodek + Tolerance) {
            // The summary takes the last row along rather than start a page alone.
            m_stranky.last().radku -= 1;
            m_stranky.append(Rozpis{posledni.od + posledni.radku - 1, 1, true});
        } else {
            m_stranky.append(Rozpis{radku, 0, true});
        }
    }
    m_prvni = stranka(0, &m_chyby);
    m_prubeh = {};
}

void Dokument::pridej(VystupniStranka &stranka, const QList<Prvek> &prvky, double dy, const QHash<QString, QString> &hodnoty,
                      QStringList *chyby) const
{
    for (const Prvek &predloha : prvky) {
        // A large template takes its time: the caller is told now and then, and may stop it.
        if (m_prubeh && ++m_polozenych % 50 == 0 && !m_prubeh(int(m_radky.size())))
            m_preruseno = true;
        if (m_preruseno)
            return;
        Prvek p = predloha;
        p.mm.translate(0, dy);
        p.pole = predloha.text;
        if (p.druh == Prvek::Druh::QR) {
            p.text = doplnText(p.text, hodnoty);
            p.popisek = doplnText(p.popisek, hodnoty);
            p.nahrada = doplnText(p.nahrada, hodnoty);
            if (!jeKodPlatby(p.text))
                p.text.clear(); // a name that found no value, or a stray text, is never encoded
        } else if (p.druh == Prvek::Druh::Text) {
            p.text = p.vynechatPrazdny && vseHodnotyPrazdne(p.text, hodnoty) ? QString()
                                                                            : bezVisicichMezer(p.text, doplnText(p.text, hodnoty));
            prizpusob(p, &m_mereni);
            if (chyby && p.jePolicka() && p.jenCislice
                && std::any_of(p.text.cbegin(), p.text.cend(), [](QChar z) { return z < u'0' || z > u'9'; }))
                *chyby << tm(textyModulu().jenCislice).arg(popisPole(predloha.text, hodnoty), p.text);
            else if (chyby && p.jePolicka() && p.text.size() > p.policek)
                *chyby << tm(textyModulu().policekMalo).arg(popisPole(predloha.text, hodnoty)).arg(p.text.size()).arg(p.policek).arg(p.text);
        }
        stranka.prvky.append(p);
    }
}

VystupniStranka Dokument::stranka(int index, QStringList *chyby) const
{
    VystupniStranka vystup{QSizeF(m_sablona.sirka, m_sablona.vyska), {}};
    if (index < 0 || index >= m_stranky.size())
        return vystup;
    // The first page was built for the check of the values; the preview opens on it.
    if (index == 0 && !chyby && m_prvni)
        return *m_prvni;
    ++m_postaveno;
    pridej(vystup, m_sablona.prvky, 0, m_hodnoty, chyby);
    if (m_tabulka) {
        if (m_sablona.hlavicka.existuje)
            pridej(vystup, m_sablona.hlavicka.prvky, m_sablona.hlavicka.y, m_hodnoty, chyby);
        const Rozpis &rozpis = m_stranky[index];
        double y = m_sablona.data.y;
        QHash<QString, QString> hodnotyRadku = m_hodnoty;
        for (int r = rozpis.od; r < rozpis.od + rozpis.radku; ++r) {
            const QStringList &radek = m_radky[r];
            for (qsizetype s = 0; s < m_sloupce.size(); ++s)
                hodnotyRadku.insert(m_sloupce[s], radek.value(s));
            pridej(vystup, m_sablona.data.prvky, y, hodnotyRadku, nullptr);
            y += m_sablona.data.vyska;
        }
        if (rozpis.souhrn) {
            QHash<QString, QString> hodnotySouhrnu = m_hodnoty;
            hodnotySouhrnu.insert(QStringLiteral("Soucet"), m_soucet);
            hodnotySouhrnu.insert(QStringLiteral("Pocet"), m_pocet);
            pridej(vystup, m_sablona.souhrn.prvky, y, hodnotySouhrnu, chyby);
        }
    }
    if (m_sablona.paticka.existuje) {
        QHash<QString, QString> hodnotyPaticky = m_hodnoty;
        hodnotyPaticky.insert(QStringLiteral("Strana"), QString::number(index + 1));
        hodnotyPaticky.insert(QStringLiteral("Stran"), QString::number(m_stranky.size()));
        pridej(vystup, m_sablona.paticka.prvky, m_sablona.paticka.y, hodnotyPaticky, chyby);
    }
    return vystup;
}

QList<VystupniStranka> rozvrhni(const Sablona &sablona, const QHash<QString, QString> &hodnoty, ZdrojTabulky *tabulka,
                                int nejviceStran)
{
    const Dokument dokument(sablona, hodnoty, tabulka);
    QList<VystupniStranka> stranky;
    for (int i = 0; i < dokument.pocetStran() && i < nejviceStran; ++i)
        stranky.append(dokument.stranka(i));
    return stranky;
}

} // namespace px42
