#include "kalibrace.h"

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
    if (!tiskarna.isEmpty()) {
        if (auto vlastni = cti(zaklad(souborPredlohy, tiskarna))) {
            vlastni->vlastni = true;
            return *vlastni;
        }
    }
    return cti(souborPredlohy).value_or(Kalibrace{});
}

bool ulozKalibrace(const QString &cestaIni, const QString &souborPredlohy, const QList<ZmenaKalibrace> &zmeny, QString *chyba)
{
    QList<std::pair<QString, QString>> hodnoty;
    for (const ZmenaKalibrace &z : zmeny) {
        const QString klic = zaklad(souborPredlohy, z.tiskarna);
        hodnoty.append({klic + QStringLiteral(".Vpravo"), z.zrusit ? QString() : mm(z.kalibrace.vpravo)});
        hodnoty.append({klic + QStringLiteral(".Dolu"), z.zrusit ? QString() : mm(z.kalibrace.dolu)});
    }
    return zapisDoProfilu(cestaIni, QString::fromUtf16(SekceKalibrace), hodnoty, chyba);
}

bool ulozKalibraci(const QString &cestaIni, const QString &souborPredlohy, const Kalibrace &kalibrace, QString *chyba,
                   const QString &tiskarna)
{
    return ulozKalibrace(cestaIni, souborPredlohy, {{tiskarna, kalibrace, false}}, chyba);
}

QString iniKPredloze(const QString &cestaPredlohy)
{
    QDir slozka = QFileInfo(cestaPredlohy).absoluteDir();
    slozka.cdUp();
    return slozka.filePath(SouborNastaveni);
}
