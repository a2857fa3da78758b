#include "bezpecnyzapis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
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

namespace {

// A hidden file of a name of its own in the folder, made with the mode every new file gets (the
// umask applies as the system applies it; reading the umask would mean setting it, which other
// threads would see).
int vytvorDocasny(const QByteArray &slozka, QByteArray *jmeno)
{
    for (int pokus = 0; pokus < 100; ++pokus) {
        *jmeno = slozka + "/.kvitanky-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(jmeno->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool zapisVse(int fd, const QByteArray &obsah)
{
    qsizetype hotovo = 0;
    while (hotovo < obsah.size()) {
        const ssize_t n = ::write(fd, obsah.constData() + hotovo, size_t(obsah.size() - hotovo));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hotovo += n;
    }
    return true;
}

} // namespace

Vysledek vytvor(const QString &cesta, const QByteArray &obsah)
{
    const QByteArray cil = QFile::encodeName(cesta);
    const QByteArray slozka = QFile::encodeName(QFileInfo(cesta).absolutePath());
    // An unnamed file in the target's folder gets its name only when it is whole: a crash
    // leaves nothing behind, and linkat refuses a name that exists.
    int fd = ::open(slozka.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // A file system without unnamed files: a hidden temporary name, removed after the link.
    QByteArray docasny;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        fd = vytvorDocasny(slozka, &docasny);
    if (fd < 0)
        return {false, qt_error_string(errno)};
    const auto zavri = [fd, &docasny](Vysledek vysledek) {
        ::close(fd);
        if (!docasny.isEmpty())
            ::unlink(docasny.constData());
        return vysledek;
    };
    errno = 0;
    if (!zapisVse(fd, obsah))
        return zavri({false, qt_error_string(errno ? errno : ENOSPC)});
    if (::fdatasync(fd) != 0)
        return zavri({false, qt_error_string(errno)});
    const QByteArray odkaz = docasny.isEmpty() ? "/proc/self/fd/" + QByteArray::number(fd) : docasny;
    if (::linkat(AT_FDCWD, odkaz.constData(), AT_FDCWD, cil.constData(), docasny.isEmpty() ? AT_SYMLINK_FOLLOW : 0) != 0) {
        const int chyba = errno;
        return zavri({false, qt_error_string(chyba), chyba == EEXIST});
    }
    return zavri({});
}

Vysledek prejmenuj(const QString &z, const QString &cil)
{
    if (std::rename(QFile::encodeName(z).constData(), QFile::encodeName(cil).constData()) != 0)
        return {false, qt_error_string(errno)};
    return {};
}

} // namespace bezpecnyZapis
