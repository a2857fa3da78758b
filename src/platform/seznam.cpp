#include "seznam.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <limits>
#include <vector>

QStringList seznamSouboru(const QString &slozka, const QString &vzor)
{
    // The iterator is much cheaper than QDir's own sorted listing on large folders.
    QStringList jmena;
    QDirIterator it(slozka, {vzor}, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        jmena.append(it.fileName());
    }
    std::sort(jmena.begin(), jmena.end(), [](const QString &a, const QString &b) {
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
    const QStringList jmena = seznamSouboru(slozka, QStringLiteral("*.slo"));
    std::vector<std::pair<qint64, qsizetype>> poradi; // the number, the place in name order
    poradi.reserve(std::size_t(jmena.size()));
    for (qsizetype i = 0; i < jmena.size(); ++i) {
        const qint64 cislo = cisloDokladu(jmena[i]);
        poradi.emplace_back(cislo < 0 ? std::numeric_limits<qint64>::max() : cislo, i);
    }
    std::sort(poradi.begin(), poradi.end());
    QStringList vysledek;
    vysledek.reserve(jmena.size());
    for (const auto &[cislo, i] : poradi)
        vysledek.append(jmena[i]);
    return vysledek;
}
