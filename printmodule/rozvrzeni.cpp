#include "rozvrzeni.h"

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

QString doplnText(const QString &text, const QHash<QString, QString> &hodnoty)
{
    QString vysledek;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype zacatek = text.indexOf(u'[', i);
        if (zacatek < 0) {
            vysledek += QStringView(text).mid(i);
            break;
        }
        const qsizetype konec = text.indexOf(u']', zacatek + 1);
        if (konec < 0) {
            vysledek += QStringView(text).mid(i);
            break;
        }
        vysledek += QStringView(text).mid(i, zacatek - i);
        const QString jmeno = text.mid(zacatek + 1, konec - zacatek - 1);
        const auto it = hodnoty.constFind(jmeno);
        vysledek += it != hodnoty.constEnd() ? *it : text.mid(zacatek, konec - zacatek + 1);
        i = konec + 1;
    }
    return vysledek;
}

QString secti(const QStringList &castky)
{
    qint64 setiny = 0;
    for (const QString &castka : castky) {
        QString cela = castka.trimmed();
        QString desetiny;
        const qsizetype carka = cela.indexOf(u',');
        if (carka >= 0) {
            desetiny = cela.mid(carka + 1).left(2).leftJustified(2, u'0');
            cela = cela.left(carka);
        }
        cela.remove(u' ').remove(u'.');
        bool ok1 = false;
        bool ok2 = true;
        const qint64 c = cela.isEmpty() ? 0 : cela.toLongLong(&ok1);
        const qint64 d = desetiny.isEmpty() ? 0 : desetiny.toLongLong(&ok2);
        if ((ok1 || cela.isEmpty()) && ok2 && c < 1000000000000LL && c > -1000000000000LL)
            setiny += c * 100 + (c < 0 ? -d : d);
    }
    const qint64 abs = setiny < 0 ? -setiny : setiny;
    return (setiny < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / 100) + u','
           + QString::number(abs % 100).rightJustified(2, u'0');
}

namespace {

void pridej(VystupniStranka &stranka, const QList<Prvek> &prvky, double dy, const QHash<QString, QString> &hodnoty)
{
    for (Prvek p : prvky) {
        p.mm.translate(0, dy);
        if (p.druh == Prvek::Druh::Text)
            p.text = doplnText(p.text, hodnoty);
        stranka.prvky.append(p);
    }
}

} // namespace

QList<VystupniStranka> rozvrhni(const Sablona &sablona, const QHash<QString, QString> &hodnoty,
                                ZdrojTabulky *tabulka, int nejviceStran)
{
    QList<VystupniStranka> stranky;
    const QSizeF papir(sablona.sirka, sablona.vyska);
    auto novaStranka = [&]() {
        stranky.append({papir, {}});
        return &stranky.last();
    };
    if (!tabulka || !sablona.data.existuje) {
        pridej(*novaStranka(), sablona.prvky, 0, hodnoty);
    } else {
        // Every data row, the sum of the Castka column, and the rows' values by column name.
        const int sloupecCastky = int(tabulka->sloupce.indexOf(QStringLiteral("Castka")));
        QStringList castky;
        int pocetRadku = 0;
        const double spodek = sablona.vyska - sablona.okraj
                              - (sablona.paticka.existuje ? sablona.vyska - sablona.paticka.y : 0);
        VystupniStranka *stranka = nullptr;
        double y = 0;
        auto zacniStranku = [&]() {
            stranka = novaStranka();
            pridej(*stranka, sablona.prvky, 0, hodnoty);
            if (sablona.hlavicka.existuje)
                pridej(*stranka, sablona.hlavicka.prvky, sablona.hlavicka.y, hodnoty);
            y = sablona.data.y;
        };
        zacniStranku();
        for (bool radek = tabulka->prvni(); radek; radek = tabulka->dalsi()) {
            bool vejdeSe = true;
            if (y + sablona.data.vyska > spodek && y > sablona.data.y) {
                if (stranky.size() < nejviceStran)
                    zacniStranku();
                else
                    vejdeSe = false;
            }
            QHash<QString, QString> hodnotyRadku = hodnoty;
            for (int s = 0; s < tabulka->sloupce.size(); ++s)
                hodnotyRadku.insert(QStringLiteral("Tabulka.") + tabulka->sloupce[s], tabulka->hodnota(s));
            ++pocetRadku;
            if (sloupecCastky >= 0)
                castky << tabulka->hodnota(sloupecCastky);
            // Past the fuzzer's page bound the rows are still counted and summed, not laid out.
            if (vejdeSe) {
                pridej(*stranka, sablona.data.prvky, y, hodnotyRadku);
                y += sablona.data.vyska;
            }
        }
        if (sablona.souhrn.existuje) {
            QHash<QString, QString> hodnotySouhrnu = hodnoty;
            hodnotySouhrnu.insert(QStringLiteral("Soucet"), secti(castky));
            hodnotySouhrnu.insert(QStringLiteral("Pocet"), QString::number(pocetRadku));
            if (y + sablona.souhrn.vyska > spodek && stranky.size() < nejviceStran)
                zacniStranku();
            pridej(*stranka, sablona.souhrn.prvky, y, hodnotySouhrnu);
        }
    }
    if (sablona.paticka.existuje) {
        for (int i = 0; i < stranky.size(); ++i) {
            QHash<QString, QString> hodnotyPaticky = hodnoty;
            hodnotyPaticky.insert(QStringLiteral("Strana"), QString::number(i + 1));
            hodnotyPaticky.insert(QStringLiteral("Stran"), QString::number(stranky.size()));
            pridej(stranky[i], sablona.paticka.prvky, sablona.paticka.y, hodnotyPaticky);
        }
    }
    return stranky;
}

} // namespace px42
