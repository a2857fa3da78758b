#include "seznam.h"

#include "cteni.h"
#include "jmena.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The pattern's "*" stands for any run of characters and "?" for one; everything else matches
// itself, letter case ignored. In one pass with one step back to the last "*": a pattern of
// many stars costs no more than the name's length times the pattern's.
bool odpovida(QStringView jmeno, QStringView vzor)
{
    const auto stejny = [](QChar a, QChar b) {
        return a == b || QStringView(&a, 1).compare(QStringView(&b, 1), Qt::CaseInsensitive) == 0;
    };
    qsizetype j = 0, v = 0;
    qsizetype hvezda = -1, odHvezdy = 0;
    while (j < jmeno.size()) {
        if (v < vzor.size() && vzor[v] == u'*') {
            hvezda = v++;
            odHvezdy = j;
        } else if (v < vzor.size() && (vzor[v] == u'?' || stejny(jmeno[j], vzor[v]))) {
            ++j;
            ++v;
        } else if (hvezda >= 0) {
            v = hvezda + 1;
            j = ++odHvezdy;
        } else {
            return false;
        }
    }
    while (v < vzor.size() && vzor[v] == u'*')
        ++v;
    return v == vzor.size();
}

} // namespace

QStringList seznamSouboru(const QString &slozka, const QString &vzor, QStringList *vynechane, Verze verze)
{
    // Read with the system's own calls: slip folders can hold a hundred thousand files, and
    // most entries say their type without a stat.
    QStringList jmena;
    const QByteArray cesta = jmena::naBajty(slozka);
    DIR *dir = opendir(cesta.constData());
    if (!dir)
        return jmena;
    while (const dirent *polozka = readdir(dir)) {
        if (polozka->d_name[0] == '.')
            continue; // hidden files, "." and ".."
        // Regular files only; a symbolic link is not one (the program does not follow links).
        bool soubor = polozka->d_type == DT_REG;
        struct stat info {};
        if (polozka->d_type == DT_UNKNOWN) {
            const QByteArray plna = cesta + '/' + polozka->d_name;
            if (::lstat(plna.constData(), &info) != 0)
                continue; // gone meanwhile
            soubor = S_ISREG(info.st_mode);
        }
        if (!soubor && !vynechane)
            continue;
        // A name that is not UTF-8 keeps its bytes (platform/jmena.h).
        const QString jmeno = jmena::zBajtu(polozka->d_name);
        if (!odpovida(jmeno, vzor))
            continue;
        if (soubor) {
            jmena.append(jmeno);
        } else {
            if (polozka->d_type != DT_UNKNOWN)
                info.st_mode = DTTOIF(polozka->d_type);
            vynechane->append(QStringLiteral("%1 (%2)").arg(jmena::kZobrazeni(jmeno), Duvod::neniSoubor(info.st_mode).slovy(verze)));
        }
    }
    closedir(dir);
    const auto podleJmena = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(jmena.begin(), jmena.end(), podleJmena);
    if (vynechane)
        std::sort(vynechane->begin(), vynechane->end(), podleJmena);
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

QStringList seznamDokladu(const QString &slozka, QStringList *vynechane, Verze verze)
{
    const QStringList jmena = seznamSouboru(slozka, QStringLiteral("*.slo"), vynechane, verze);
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
