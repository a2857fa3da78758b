#include "prizpusobeni.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace px42 {

namespace {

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

} // namespace px42
