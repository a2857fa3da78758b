#include "slova.h"

#include <climits>

namespace {

struct Jazyk {
    const char16_t *jednotky[20];  // counts 5 to 19
    const char16_t *desitky[10];   // tens digits 2 to 9
    const char16_t *rady[5][3];    // counts 1 to 4: units, hundreds, thousands
};

const Jazyk Cesky = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, u"pět", u"šest", u"sedm", u"osm", u"devět", u"deset",
     u"jedenáct", u"dvanáct", u"třináct", u"čtrnáct", u"patnáct", u"šestnáct", u"sedmnáct", u"osmnáct",
     u"devatenáct"},
    {nullptr, nullptr, u"dvacet", u"třicet", u"čtyřicet", u"padesát", u"šedesát", u"sedmdesát",
     u"osmdesát", u"devadesát"},
    {{nullptr, nullptr, nullptr},
     {u"jedna", u"jednosto", u"jedentisíc"},
     {u"dvě", u"dvěstě", u"dvatisíce"},
     {u"tři", u"třista", u"třitisíce"},
     {u"čtyři", u"čtyřista", u"čtyřitisíce"}},
};

const Jazyk Slovensky = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, u"päť", u"šest", u"sedem", u"osem", u"deväť", u"deset",
     u"jedenásť", u"dvanásť", u"trinásť", u"štrnásť", u"pätnásť", u"šestnásť", u"sedemnásť", u"osemnásť",
     u"devätnásť"},
    {nullptr, nullptr, u"dvadsať", u"tridsať", u"štyridsať", u"päťdesiat", u"šesťdesiat", u"sedemdesiat",
     u"osemdesiat", u"deväťdesiat"},
    {{nullptr, nullptr, nullptr},
     {u"jedna", u"jednosto", u"jedentisíc"},
     {u"dve", u"dvesto", u"dvetisíc"},
     {u"tri", u"tristo", u"tritisícky"},
     {u"štyri", u"štyristo", u"štyritisícky"}},
};

QString slovoRadu(const Jazyk &jazyk, int rad, int k)
{
    if (k < 1 || k > 19)
        return {};
    const int sloupec = rad == 1000 ? 2 : rad == 100 ? 1 : 0;
    if (k <= 4)
        return QString::fromUtf16(jazyk.rady[k][sloupec]);
    const QString zaklad = QString::fromUtf16(jazyk.jednotky[k]);
    switch (sloupec) {
    case 1: return zaklad + QStringLiteral("set");
    case 2: return zaklad + QStringLiteral("tisíc");
    default: return zaklad;
    }
}

QString castkaSlovy(const Jazyk &jazyk, int n)
{
    QString vysledek;
    if (n > 99999)
        return vysledek;
    const int dt = n / 10000;
    if (dt >= 2) {
        vysledek += QString::fromUtf16(jazyk.desitky[dt]);
        n %= 10000;
    }
    const int t = n / 1000;
    if (t >= 1) {
        vysledek += slovoRadu(jazyk, 1000, t);
        n %= 1000;
    } else if (dt >= 1) {
        vysledek += QStringLiteral("tisíc");
    }
    const int s = n / 100;
    if (s >= 1) {
        vysledek += slovoRadu(jazyk, 100, s);
        n %= 100;
    }
    const int d = n / 10;
    if (d >= 2) {
        vysledek += QString::fromUtf16(jazyk.desitky[d]);
        n %= 10;
    }
    if (n >= 1)
        vysledek += slovoRadu(jazyk, 1, n);
    return vysledek;
}

} // namespace

int TextNaCislo(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return 0;
    QString cisla;
    for (const QChar znak : text)
        if (znak == u'+' || znak == u'-' || (znak >= u'0' && znak <= u'9'))
            cisla += znak;
    if (cisla.isEmpty())
        return 0;
    qsizetype i = 0;
    bool zaporne = false;
    if (cisla[0] == u'+' || cisla[0] == u'-') {
        zaporne = cisla[0] == u'-';
        i = 1;
    }
    if (i == cisla.size())
        return 0;
    qint64 hodnota = 0;
    for (; i < cisla.size(); ++i) {
        if (cisla[i] < u'0' || cisla[i] > u'9')
            return 0; // a sign after the front
        hodnota = hodnota * 10 + (cisla[i].unicode() - u'0');
        if (hodnota > qint64(INT_MAX) + 1)
            return 0;
    }
    if (zaporne)
        hodnota = -hodnota;
    if (hodnota < INT_MIN || hodnota > INT_MAX)
        return 0;
    return static_cast<int>(hodnota);
}

QString SlovoRaduCZ(int rad, int k)
{
    return slovoRadu(Cesky, rad, k);
}

QString SlovoRaduSK(int rad, int k)
{
    return slovoRadu(Slovensky, rad, k);
}

QString CastkaSlovyCZ(int n)
{
    return castkaSlovy(Cesky, n);
}

QString CastkaSlovySK(int n)
{
    return castkaSlovy(Slovensky, n);
}

std::optional<QString> CastkaSlovy(int verze, int n)
{
    if (verze == 0)
        return CastkaSlovyCZ(n);
    if (verze == 1)
        return CastkaSlovySK(n);
    return std::nullopt;
}
