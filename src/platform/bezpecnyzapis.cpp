#include "bezpecnyzapis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace bezpecnyZapis {

namespace {

// After a short write Qt keeps no reason ("Unknown error"); the failed call left it in errno.
QString popisChyby(const QSaveFile &soubor, int chyba)
{
    if (soubor.error() == QFileDevice::NoError || soubor.errorString() == QCoreApplication::translate("QIODevice", "Unknown error"))
        return chyba ? qt_error_string(chyba) : soubor.errorString();
    return soubor.errorString();
}

} // namespace

Vysledek uloz(const QString &cesta, const std::function<bool(QIODevice &)> &zapis)
{
    if (QFileInfo(cesta).isDir())
        return {false, QStringLiteral("Is a directory")};
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return {false, soubor.errorString()};
    // QSaveFile keeps small files in its buffer until commit() and may then report success
    // for a failed last flush: flush ourselves and check every step.
    const auto zrus = [&soubor](const QString &popis) {
        soubor.cancelWriting();
        soubor.commit(); // only discards the temporary file
        return Vysledek{false, popis};
    };
    errno = 0;
    if (!zapis(soubor) || !soubor.flush())
        return zrus(popisChyby(soubor, errno));
    // QSaveFile ignores a failed sync and renames anyway; after a failed fsync the kernel may
    // have dropped the data, so the old file must stay.
    if (::fdatasync(soubor.handle()) != 0)
        return zrus(qt_error_string(errno));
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

Vysledek prejmenuj(const QString &z, const QString &cil)
{
    if (std::rename(QFile::encodeName(z).constData(), QFile::encodeName(cil).constData()) != 0)
        return {false, qt_error_string(errno)};
    return {};
}

} // namespace bezpecnyZapis
