// The layout engine: a template read from the input, then laid out with values and a table,
// both also taken from the input (after the first NUL byte).
#include "aplikace.h"
#include "rozvrzeni.h"
#include "sablona.h"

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
    tabulka.sloupce = {QStringLiteral("Nazev"), QStringLiteral("Castka")};
    tabulka.prvni = [&] { aktualni = 0; return !radky.isEmpty(); };
    tabulka.dalsi = [&] { return ++aktualni < radky.size(); };
    tabulka.hodnota = [&](int sloupec) { return radky.value(aktualni).value(sloupec); };
    const auto stranky = px42::rozvrhni(sablona, hodnoty, &tabulka, 50);
    if (stranky.isEmpty() || stranky.size() > 50)
        std::abort();
    (void)px42::secti(radky.isEmpty() ? QStringList() : radky.first());
    return 0;
}
