#include "kopie.h"

#include "bezpecnyzapis.h"
#include "cteni.h"
#include "jmena.h"

#include <QFile>
#include <QFileInfo>

VysledekKopie KopirujSoubor(const QString &zdroj, const QString &cil)
{
    if (!jmena::existuje(zdroj))
        return {VysledekKopie::ZdrojChybi, {}};
    if (QFileInfo(zdroj).absoluteFilePath().compare(QFileInfo(cil).absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return {VysledekKopie::TentyzSoubor, {}};
    if (QFileInfo(zdroj).canonicalFilePath() == QFileInfo(cil).canonicalFilePath())
        return {VysledekKopie::TentyzSoubor, {}}; // the same file through a link
    QFile vstup;
    if (const auto otevreno = otevriKCteni(vstup, zdroj); !otevreno)
        return {VysledekKopie::NelzeCist, otevreno.duvod()};
    if (vstup.size() > NejvetsiKopie)
        return {VysledekKopie::PrilisVelky, {}};
    // A source read only in part must not become a short copy.
    const auto obsah = prectiDoKonce(vstup, NejvetsiKopie + 1);
    if (!obsah)
        return {VysledekKopie::NelzeCist, obsah.duvod()};
    if (obsah->size() > NejvetsiKopie)
        return {VysledekKopie::PrilisVelky, {}};
    const bezpecnyZapis::Vysledek zapis = bezpecnyZapis::uloz(cil, *obsah);
    if (!zapis.uspech)
        return {VysledekKopie::NelzeZapsat, zapis.duvod};
    return {};
}
