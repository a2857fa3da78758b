// The layout engine: a template read from the input, then laid out with values and a table,
// both also taken from the input (after the first NUL byte). A job within its budgets keeps to
// them on every page laid out (the budgets are counted before, from the template and the values).
#include "aplikace.h"
#include "rozvrzeni.h"
#include "sablona.h"

#include "platform/limity.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    zajistiAplikaci();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QByteArray vstup = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const qsizetype nula = vstup.indexOf('\0');
    px42::Sablona sablona;
    QString chyba;
    if (!px42::nactiSablonu(nula < 0 ? vstup : vstup.left(nula), &sablona, &chyba))
        return 0;
    const QString zbytek = nula < 0 ? QString() : QString::fromUtf8(vstup.mid(nula + 1));
    const QStringList casti = zbytek.split(u'\n');
    const auto hodnoty = px42::rozlozHodnoty(casti.value(0));
    // The other lines are the table's rows, columns split by "|".
    QList<QStringList> radky;
    for (qsizetype i = 1; i < casti.size() && i < 400; ++i)
        radky.append(casti[i].split(u'|'));
    int aktualni = 0;
    px42::ZdrojTabulky tabulka;
    // The third column is each row's currency: [Soucet] then holds one total per currency.
    tabulka.sloupce = {QStringLiteral("Nazev"), QStringLiteral("Castka"), QStringLiteral("Mena")};
    tabulka.sloupecSouctu = QStringLiteral("Castka");
    tabulka.sloupecMeny = QStringLiteral("Mena");
    tabulka.prvni = [&] { aktualni = 0; return !radky.isEmpty(); };
    tabulka.dalsi = [&] { return ++aktualni < radky.size(); };
    tabulka.hodnota = [&](int sloupec) { return radky.value(aktualni).value(sloupec); };
    const px42::Dokument dokument(sablona, hodnoty, &tabulka);
    if (!dokument.mimoRozpocet().isEmpty()) {
        if (dokument.pocetStran() != 0)
            std::abort(); // refused whole
        return 0;
    }
    if (dokument.pocetStran() < 1)
        std::abort();
    // The first pages and the last (which holds the summary).
    QList<int> strany;
    for (int i = 0; i < dokument.pocetStran() && i < 20; ++i)
        strany << i;
    if (dokument.pocetStran() > 20)
        strany << dokument.pocetStran() - 1;
    for (const int i : std::as_const(strany)) {
        const px42::VystupniStranka stranka = dokument.stranka(i);
        qsizetype znaku = 0;
        for (const px42::Prvek &p : stranka.prvky) {
            const qsizetype delka = p.text.size() + p.popisek.size() + p.nahrada.size();
            if (delka > limity::ZnakuTextu)
                std::abort();
            znaku += delka;
        }
        if (stranka.prvky.size() > limity::PrvkuNaStranu || znaku > limity::ZnakuNaStranu)
            std::abort();
    }
    (void)px42::secti(radky.isEmpty() ? QStringList() : radky.first());
    return 0;
}
