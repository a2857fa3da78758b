#include "seznam.h"

#include <QDir>

#include <algorithm>

QStringList seznamSouboru(const QString &slozka, const QString &vzor)
{
    QDir dir(slozka);
    dir.setNameFilters({vzor});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList jmena = dir.entryList();
    // QDir's own ordering is locale-aware; keep the plain case-insensitive order.
    std::stable_sort(jmena.begin(), jmena.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return jmena;
}

qint64 cisloDokladu(const QString &jmeno)
{
    if (!jmeno.endsWith(QLatin1String(".slo"), Qt::CaseInsensitive))
        return -1;
    const QStringView kmen = QStringView(jmeno).chopped(4);
    if (kmen.isEmpty() || kmen.size() > 18)
        return -1;
    qint64 cislo = 0;
    for (const QChar znak : kmen) {
        if (znak < u'0' || znak > u'9')
            return -1;
        cislo = cislo * 10 + (znak.unicode() - u'0');
    }
    return cislo;
}

QStringList seznamDokladu(const QString &slozka)
{
    QStringList jmena = seznamSouboru(slozka, QStringLiteral("*.slo"));
    std::stable_sort(jmena.begin(), jmena.end(), [](const QString &a, const QString &b) {
        const qint64 ca = cisloDokladu(a);
        const qint64 cb = cisloDokladu(b);
        if (ca >= 0 && cb >= 0 && ca != cb)
            return ca < cb;
        if ((ca >= 0) != (cb >= 0))
            return ca >= 0;
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return jmena;
}
