#include "rozvrzeni.h"

#include "texty.h"

#include "payment/suma.h"
#include "platform/limity.h"

#include <algorithm>

namespace px42 {

Dokument::Dokument(const Sablona &sablona, const QHash<QString, QString> &hodnoty, ZdrojTabulky *tabulka,
                   const std::function<bool(int)> &prubeh)
    : m_sablona(sablona), m_hodnoty(hodnoty), m_tabulka(tabulka && sablona.data.existuje), m_prubeh(prubeh)
{
    if (!m_tabulka) {
        m_stranky.append(Rozpis());
        m_mimoRozpocet = zkontrolujRozpocet({});
        if (!m_mimoRozpocet.isEmpty()) {
            m_stranky.clear();
            m_prubeh = {};
            return;
        }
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
    const int sloupecSouctu = tabulka->sloupecSouctu.isEmpty() ? -1 : int(tabulka->sloupce.indexOf(tabulka->sloupecSouctu));
    const int sloupecMeny = tabulka->sloupecMeny.isEmpty() ? -1 : int(tabulka->sloupce.indexOf(tabulka->sloupecMeny));
    QList<qsizetype> nejdelsi(indexy.size(), 0);
    // Amounts of different currencies never add up: one total per currency, in the order met.
    QList<std::pair<QString, Suma>> souctyMen;
    QHash<QString, qsizetype> poradiMen; // so that rows of many currencies cost no more than others
    for (bool radek = tabulka->prvni(); radek; radek = tabulka->dalsi()) {
        QStringList hodnotyRadku;
        hodnotyRadku.reserve(indexy.size());
        for (qsizetype i = 0; i < indexy.size(); ++i) {
            hodnotyRadku << tabulka->hodnota(indexy[i]);
            nejdelsi[i] = std::max(nejdelsi[i], hodnotyRadku.last().size());
        }
        m_radky.append(hodnotyRadku);
        if (sloupecSouctu >= 0)
            if (const auto castka = Suma::zTextu(tabulka->hodnota(sloupecSouctu))) {
                const QString mena = sloupecMeny >= 0 ? tabulka->hodnota(sloupecMeny).trimmed() : QString();
                auto poradi = poradiMen.constFind(mena);
                if (poradi == poradiMen.cend()) {
                    poradi = poradiMen.insert(mena, souctyMen.size());
                    souctyMen.append({mena, Suma()});
                }
                souctyMen[*poradi].second.pricti(*castka);
            }
        if (prubeh && m_radky.size() % 1000 == 0 && !prubeh(int(m_radky.size()))) {
            m_preruseno = true;
            m_radky.clear();
            break;
        }
    }
    QStringList soucty;
    for (const auto &[mena, soucet] : std::as_const(souctyMen))
        soucty << (sloupecMeny < 0 || mena.isEmpty() ? soucet.tisk() : soucet.tisk() + QChar(0x00A0) + mena);
    // No row with an amount: a zero, as ever.
    m_soucet = soucty.isEmpty() ? Suma().tisk() : soucty.join(QStringLiteral("; "));
    m_pocet = QString::number(m_radky.size());

    m_stranky = rozdelNaStranky(sablona, int(m_radky.size()));
    QHash<QString, qsizetype> delkySloupcu;
    for (qsizetype i = 0; i < m_sloupce.size(); ++i)
        delkySloupcu.insert(m_sloupce[i], nejdelsi[i]);
    m_mimoRozpocet = zkontrolujRozpocet(delkySloupcu);
    if (!m_mimoRozpocet.isEmpty()) {
        // Refused whole: no page of a job past its budget is laid out.
        m_stranky.clear();
        m_radky.clear();
        m_prubeh = {};
        return;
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
        // A page the user may stop: asked every KrokPrubehu elements.
        if (m_prubehStrany && !m_zastavenoStrany && m_polozenoStrany % KrokPrubehu == 0
            && !(*m_prubehStrany)(m_polozenoStrany, m_prvkuStrany))
            m_zastavenoStrany = true;
        if (m_zastavenoStrany)
            return;
        ++m_polozenoStrany;
        Prvek p = predloha;
        p.mm.translate(0, dy);
        p.pole = predloha.text;
        if (p.druh == Prvek::Druh::QR) {
            // Only what the caller made for the symbol is encoded: a name that found no value, or
            // the template's own words, never.
            p.text = jenZHodnot(p.text, hodnoty) ? doplnText(p.text, hodnoty) : QString();
            p.popisek = doplnText(p.popisek, hodnoty);
            p.nahrada = doplnText(p.nahrada, hodnoty);
        } else if (p.druh == Prvek::Druh::Text) {
            p.text = doplnPole(p.text, hodnoty, p.vynechatPrazdny);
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

QString Dokument::zkontrolujRozpocet(const QHash<QString, qsizetype> &delkySloupcu) const
{
    QHash<QString, qsizetype> delky;
    for (auto it = m_hodnoty.cbegin(); it != m_hodnoty.cend(); ++it)
        delky.insert(it.key(), it.value().size());
    // What the engine adds itself: the page numbers (at most 20 digits with their separators),
    // the count and the sum as they stand (the sum has one total per currency, each with its unit).
    // A caller's value of the same name may print elsewhere: the longer of the two counts.
    const auto aspon = [&delky](const QString &jmeno, qsizetype delka) {
        delky.insert(jmeno, std::max(delka, delky.value(jmeno)));
    };
    aspon(QStringLiteral("Strana"), 32);
    aspon(QStringLiteral("Stran"), 32);
    aspon(QStringLiteral("Pocet"), m_pocet.size());
    aspon(QStringLiteral("Soucet"), m_soucet.size());
    QHash<QString, qsizetype> delkyRadku = delky;
    delkyRadku.insert(delkySloupcu);
    const TextyModulu &t = textyModulu();
    struct Soucet {
        qsizetype prvku = 0, znaku = 0;
    };
    QString prilisDlouhy;
    qsizetype nejdelsi = 0;
    const auto secti = [&](const QList<Prvek> &prvky, const QHash<QString, qsizetype> &d) {
        Soucet s;
        for (const Prvek &p : prvky) {
            const qsizetype znaku = nejvicZnaku(p.text, d) + nejvicZnaku(p.popisek, d) + nejvicZnaku(p.nahrada, d);
            if (znaku > limity::ZnakuTextu && znaku > nejdelsi) {
                nejdelsi = znaku;
                prilisDlouhy = p.text;
            }
            ++s.prvku;
            s.znaku += znaku;
        }
        return s;
    };
    const Soucet strana = secti(m_sablona.prvky, delky);
    const Soucet hlavicka = m_tabulka && m_sablona.hlavicka.existuje ? secti(m_sablona.hlavicka.prvky, delky) : Soucet();
    const Soucet radek = m_tabulka ? secti(m_sablona.data.prvky, delkyRadku) : Soucet();
    const Soucet souhrn = m_tabulka ? secti(m_sablona.souhrn.prvky, delky) : Soucet();
    const Soucet paticka = m_sablona.paticka.existuje ? secti(m_sablona.paticka.prvky, delky) : Soucet();
    if (!prilisDlouhy.isEmpty())
        return tm(t.rozpocetTextu).arg(prilisDlouhy.left(60)).arg(nejdelsi).arg(limity::ZnakuTextu);
    qsizetype celkem = 0, nejviceNaStrane = 0, nejviceZnaku = 0;
    for (const Rozpis &r : m_stranky) {
        const Soucet s{strana.prvku + hlavicka.prvku + r.radku * radek.prvku + (r.souhrn ? souhrn.prvku : 0) + paticka.prvku,
                       strana.znaku + hlavicka.znaku + r.radku * radek.znaku + (r.souhrn ? souhrn.znaku : 0) + paticka.znaku};
        celkem += s.prvku;
        nejviceNaStrane = std::max(nejviceNaStrane, s.prvku);
        nejviceZnaku = std::max(nejviceZnaku, s.znaku);
    }
    if (nejviceNaStrane > limity::PrvkuNaStranu)
        return tm(t.rozpocetStrany).arg(nejviceNaStrane).arg(limity::PrvkuNaStranu);
    if (nejviceZnaku > limity::ZnakuNaStranu)
        return tm(t.rozpocetZnakuStrany).arg(nejviceZnaku).arg(limity::ZnakuNaStranu);
    if (celkem > limity::PrvkuTisku)
        return tm(t.rozpocetSestavy).arg(celkem).arg(limity::PrvkuTisku);
    return {};
}

VystupniStranka Dokument::stranka(int index, QStringList *chyby) const
{
    VystupniStranka vystup{QSizeF(m_sablona.sirka, m_sablona.vyska), {}, m_hodnoty};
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

qint64 Dokument::prvkuStrany(int index) const
{
    if (index < 0 || index >= m_stranky.size())
        return 0;
    const Rozpis &r = m_stranky[index];
    qint64 prvku = m_sablona.prvky.size() + (m_sablona.paticka.existuje ? m_sablona.paticka.prvky.size() : 0);
    if (m_tabulka)
        prvku += (m_sablona.hlavicka.existuje ? m_sablona.hlavicka.prvky.size() : 0) + qint64(r.radku) * m_sablona.data.prvky.size()
                 + (r.souhrn ? m_sablona.souhrn.prvky.size() : 0);
    return prvku;
}

std::optional<VystupniStranka> Dokument::stranka(int index, const PrubehStrany &prubeh) const
{
    if (!prubeh || (index == 0 && m_prvni))
        return stranka(index);
    m_prubehStrany = &prubeh;
    m_polozenoStrany = 0;
    m_prvkuStrany = prvkuStrany(index);
    m_zastavenoStrany = false;
    std::optional<VystupniStranka> vystup = stranka(index);
    if (m_zastavenoStrany)
        vystup.reset();
    else
        prubeh(m_prvkuStrany, m_prvkuStrany);
    m_prubehStrany = nullptr;
    return vystup;
}

qsizetype nejvicZnaku(const QString &text, const QHash<QString, qsizetype> &delky)
{
    qsizetype znaku = text.size();
    for (qsizetype od = text.indexOf(u'['); od >= 0; od = text.indexOf(u'[', od + 1)) {
        const qsizetype konec = text.indexOf(u']', od + 1);
        if (konec < 0)
            break;
        // As the filling finds it: the name as written, else without ":castka" as an amount.
        const QString jmeno = text.mid(od + 1, konec - od - 1);
        if (const auto it = delky.constFind(jmeno); it != delky.cend())
            znaku += it.value();
        else if (const auto c = delky.constFind(jmeno.chopped(std::min(jmeno.size(), PriponaCastky.size())));
                 jmeno.endsWith(PriponaCastky) && c != delky.cend())
            znaku += 2 * c.value() + 4; // the thousands' blanks and ",00"
    }
    return znaku;
}

qsizetype bajtuStranky(const VystupniStranka &stranka)
{
    qsizetype bajtu = sizeof(VystupniStranka);
    for (const Prvek &p : stranka.prvky)
        bajtu += qsizetype(sizeof(Prvek))
                 + 2 * (p.text.size() + p.pole.size() + p.popisek.size() + p.nahrada.size() + p.textSk.size() + p.pismo.size() + p.vypln.size());
    return bajtu;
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
