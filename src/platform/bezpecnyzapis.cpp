#include "bezpecnyzapis.h"

#include <QFileInfo>
#include <QSaveFile>

namespace bezpecnyZapis {

Vysledek uloz(const QString &cesta, const std::function<bool(QIODevice &)> &zapis)
{
    if (QFileInfo(cesta).isDir())
        return {false, QStringLiteral("Is a directory")};
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return {false, soubor.errorString()};
    // QSaveFile keeps small files in its buffer until commit() and may then report success
    // for a failed last flush: flush ourselves and check every step.
    if (!zapis(soubor) || !soubor.flush()) {
        const QString popis = soubor.errorString();
        soubor.cancelWriting();
        soubor.commit();
        return {false, popis};
    }
    if (!soubor.commit())
        return {false, soubor.errorString()};
    return {};
}

Vysledek uloz(const QString &cesta, const QByteArray &obsah)
{
    return uloz(cesta, [&obsah](QIODevice &zarizeni) {
        return zarizeni.write(obsah) == obsah.size();
    });
}

} // namespace bezpecnyZapis
