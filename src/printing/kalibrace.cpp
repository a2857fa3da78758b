#include "kalibrace.h"

#include "platform/profil.h"
#include "settings/nastaveni.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

double Kalibrace::uprav(double mm)
{
    if (!std::isfinite(mm))
        return 0;
    const double omezeno = std::clamp(mm, -Nejvic, Nejvic);
    return std::round(omezeno / Krok) * Krok + 0.0; // + 0.0 turns -0 into 0
}

namespace {

double ctiMm(const Profil &profil, const QString &klic)
{
    bool ok = false;
    const double mm = profil.cti(QStringView(SekceKalibrace), klic, QStringLiteral("0")).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? Kalibrace::uprav(mm) : 0;
}

QString mm(double hodnota)
{
    return QString::number(Kalibrace::uprav(hodnota), 'f', 1);
}

} // namespace

Kalibrace nactiKalibraci(const QString &cestaIni, const QString &souborPredlohy)
{
    const Profil profil = Profil::nacti(cestaIni);
    return {ctiMm(profil, souborPredlohy + QStringLiteral(".Vpravo")), ctiMm(profil, souborPredlohy + QStringLiteral(".Dolu"))};
}

bool ulozKalibraci(const QString &cestaIni, const QString &souborPredlohy, const Kalibrace &kalibrace, QString *chyba)
{
    return zapisDoProfilu(cestaIni, QString::fromUtf16(SekceKalibrace),
                          {{souborPredlohy + QStringLiteral(".Vpravo"), mm(kalibrace.vpravo)},
                           {souborPredlohy + QStringLiteral(".Dolu"), mm(kalibrace.dolu)}},
                          chyba);
}

QString iniKPredloze(const QString &cestaPredlohy)
{
    QDir slozka = QFileInfo(cestaPredlohy).absoluteDir();
    slozka.cdUp();
    return slozka.filePath(SouborNastaveni);
}
