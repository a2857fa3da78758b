#include "kalibrace.h"

#include "platform/cp1250.h"
#include "platform/profil.h"
#include "settings/nastaveni.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

double Kalibrace::uprav(double mm)
{
    if (!std::isfinite(mm))
        return 0;
    const double omezeno = std::clamp(mm, -Nejvic, Nejvic);
    return std::round(omezeno / Krok) * Krok + 0.0; // + 0.0 turns -0 into 0
}

namespace {

// The value in millimetres; nothing for a missing or empty key.
std::optional<double> ctiMm(const Profil &profil, const QString &klic)
{
    const QString text = profil.cti(QStringView(SekceKalibrace), klic, QString()).trimmed().replace(u',', u'.');
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double mm = text.toDouble(&ok);
    return ok ? Kalibrace::uprav(mm) : 0.0;
}

QString mm(double hodnota)
{
    return QString::number(Kalibrace::uprav(hodnota), 'f', 1);
}

QString zaklad(const QString &souborPredlohy, const QString &tiskarna)
{
    const QString predloha = klicTiskarny(souborPredlohy);
    return tiskarna.isEmpty() ? predloha : predloha + u'/' + klicTiskarny(tiskarna);
}

// The key the last version wrote: the template's name as it stands. Read where the encoded key
// is missing, and only for a name that made a key of its own then (a line break, "=", a
// character outside Windows-1250 made another key or none); "%" is left out, as such a name
// could stand for another template's encoded one, and "/" for a printer's key. Empty when there is none.
QString staryZaklad(const QString &souborPredlohy, const QString &tiskarna)
{
    const QString novy = klicTiskarny(souborPredlohy);
    if (souborPredlohy == novy || !cp1250::lzeUlozit(souborPredlohy))
        return {};
    for (const QChar z : souborPredlohy)
        if (z < u' ' || z == u'\x7f' || QStringView(u"=%[];/").contains(z))
            return {};
    return tiskarna.isEmpty() ? souborPredlohy : souborPredlohy + u'/' + klicTiskarny(tiskarna);
}

} // namespace

QString klicTiskarny(const QString &tiskarna)
{
    // Blanks, "=", ";", "[", "/" and the letters outside ASCII would each break a key or change its
    // meaning; the encoded name has none of them.
    return QString::fromLatin1(tiskarna.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral("~")));
}

Kalibrace nactiKalibraci(const QString &cestaIni, const QString &souborPredlohy, const QString &tiskarna)
{
    const Profil profil = Profil::nacti(cestaIni);
    auto cti = [&](const QString &z) -> std::optional<Kalibrace> {
        const auto vpravo = ctiMm(profil, z + QStringLiteral(".Vpravo"));
        const auto dolu = ctiMm(profil, z + QStringLiteral(".Dolu"));
        if (!vpravo && !dolu)
            return std::nullopt;
        return Kalibrace{vpravo.value_or(0), dolu.value_or(0), false};
    };
    auto ctiNeboStary = [&](const QString &t) -> std::optional<Kalibrace> {
        if (auto k = cti(zaklad(souborPredlohy, t)))
            return k;
        const QString stary = staryZaklad(souborPredlohy, t);
        return stary.isEmpty() ? std::nullopt : cti(stary);
    };
    if (!tiskarna.isEmpty()) {
        if (auto vlastni = ctiNeboStary(tiskarna)) {
            vlastni->vlastni = true;
            return *vlastni;
        }
    }
    return ctiNeboStary(QString()).value_or(Kalibrace{});
}

VysledekSouboru<void> ulozKalibrace(const QString &cestaIni, const QString &souborPredlohy, const QList<ZmenaKalibrace> &zmeny)
{
    QList<std::pair<QString, QString>> hodnoty;
    for (const ZmenaKalibrace &z : zmeny) {
        const QString klic = zaklad(souborPredlohy, z.tiskarna);
        hodnoty.append({klic + QStringLiteral(".Vpravo"), z.zrusit ? QString() : mm(z.kalibrace.vpravo)});
        hodnoty.append({klic + QStringLiteral(".Dolu"), z.zrusit ? QString() : mm(z.kalibrace.dolu)});
        // The last version's key goes, so that it cannot come back when this one is cleared.
        if (const QString stary = staryZaklad(souborPredlohy, z.tiskarna); !stary.isEmpty()) {
            hodnoty.append({stary + QStringLiteral(".Vpravo"), QString()});
            hodnoty.append({stary + QStringLiteral(".Dolu"), QString()});
        }
    }
    return zapisDoProfilu(cestaIni, QString::fromUtf16(SekceKalibrace), hodnoty);
}

VysledekSouboru<void> ulozKalibraci(const QString &cestaIni, const QString &souborPredlohy, const Kalibrace &kalibrace,
                                    const QString &tiskarna)
{
    return ulozKalibrace(cestaIni, souborPredlohy, {{tiskarna, kalibrace, false}});
}

QString iniKPredloze(const QString &cestaPredlohy)
{
    QDir slozka = QFileInfo(cestaPredlohy).absoluteDir();
    slozka.cdUp();
    return slozka.filePath(SouborNastaveni);
}
