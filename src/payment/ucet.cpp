#include "ucet.h"

#include <algorithm>
#include <array>

namespace ucet {
namespace {

bool jenCislice(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar z) { return z >= u'0' && z <= u'9'; });
}

template<std::size_t N>
bool delitelnePoVaze(QStringView cast, const std::array<int, N> &vahy)
{
    if (cast.size() > qsizetype(N) || !jenCislice(cast))
        return false;
    int soucet = 0;
    const qsizetype posun = qsizetype(N) - cast.size(); // right-aligned
    for (qsizetype i = 0; i < cast.size(); ++i)
        soucet += (cast[i].unicode() - u'0') * vahy[std::size_t(posun + i)];
    return soucet % 11 == 0;
}

} // namespace

bool kontrola(QStringView predcisli, QStringView cislo)
{
    static constexpr std::array<int, 6> VahyPredcisli = {10, 5, 8, 4, 2, 1};
    static constexpr std::array<int, 10> VahyCisla = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    return delitelnePoVaze(predcisli, VahyPredcisli) && !cislo.isEmpty() && delitelnePoVaze(cislo, VahyCisla);
}

bool uplny(QStringView predcisli, QStringView cislo, QStringView kodBanky)
{
    return predcisli.size() <= 6 && jenCislice(predcisli) && !cislo.isEmpty() && cislo.size() <= 10 && jenCislice(cislo)
           && kodBanky.size() == 4 && jenCislice(kodBanky);
}

QString iban(QStringView zeme, QStringView predcisli, QStringView cislo, QStringView kodBanky)
{
    if (!uplny(predcisli, cislo, kodBanky) || zeme.size() != 2)
        return {};
    const QString bban = kodBanky.toString() + predcisli.toString().rightJustified(6, u'0')
                         + cislo.toString().rightJustified(10, u'0');
    // Check digits: the account, then the country as numbers (A = 10) and "00", modulo 97.
    QString cisla = bban;
    for (const QChar z : zeme)
        cisla += QString::number(z.toUpper().unicode() - u'A' + 10);
    cisla += QStringLiteral("00");
    int zbytek = 0;
    for (const QChar z : std::as_const(cisla))
        zbytek = (zbytek * 10 + (z.unicode() - u'0')) % 97;
    return zeme.toString().toUpper() + QString::number(98 - zbytek).rightJustified(2, u'0') + bban;
}

QString poCtyrech(const QString &iban)
{
    QString vysledek;
    for (qsizetype i = 0; i < iban.size(); i += 4) {
        if (i > 0)
            vysledek += u' ';
        vysledek += QStringView(iban).mid(i, 4);
    }
    return vysledek;
}

} // namespace ucet
