#include "cteni.h"

#include "jmena.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Vysledek<QByteArray, Duvod> prectiDoKonce(QFile &soubor, qint64 nejvice)
{
    QByteArray obsah;
    const qint64 velikost = soubor.size();
    if (velikost > 0)
        obsah.reserve(qsizetype(std::min(velikost, nejvice)));
    char buffer[64 * 1024];
    while (obsah.size() < nejvice) {
        errno = 0;
        const qint64 precteno = soubor.read(buffer, std::min<qint64>(sizeof buffer, nejvice - obsah.size()));
        if (precteno < 0) {
            const int cislo = errno;
            return neuspech(cislo ? Duvod::systemu(cislo) : Duvod::zPopisu(soubor.errorString()));
        }
        if (precteno == 0)
            break;
        obsah.append(buffer, qsizetype(precteno));
    }
    return obsah;
}

int otevriKCteni(const QString &cesta, Duvod *duvod, qint64 *velikost)
{
    const QByteArray jmeno = jmena::naBajty(cesta);
    const auto selhani = [&](const Duvod &proc) {
        if (duvod)
            *duvod = proc;
        return -1;
    };
    // Looked at before opening: opening a device can have effects of its own.
    struct stat info;
    if (::lstat(jmeno.constData(), &info) != 0)
        return selhani(Duvod::systemu(errno));
    if (!S_ISREG(info.st_mode))
        return selhani(Duvod::neniSoubor(info.st_mode));
    // Whatever took its place meanwhile, the open neither waits nor follows a link.
    int fd = -1;
    do
        fd = ::open(jmeno.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int chyba = errno;
        return selhani(chyba == ELOOP ? Duvod::neniSoubor(S_IFLNK) : Duvod::systemu(chyba));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const Duvod proc = Duvod::neniSoubor(info.st_mode);
        ::close(fd);
        return selhani(proc);
    }
    // O_NONBLOCK stays: it has no effect on a regular file, and the overview opens a hundred
    // thousand of them, where two more calls each are a tenth of the whole load.
    if (velikost)
        *velikost = qint64(info.st_size);
    return fd;
}

Vysledek<void, Duvod> otevriKCteni(QFile &soubor, const QString &cesta)
{
    Duvod duvod;
    const int fd = otevriKCteni(cesta, &duvod);
    if (fd < 0)
        return neuspech(duvod);
    if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return neuspech(Duvod::zPopisu(soubor.errorString()));
    }
    return {};
}

Vysledek<QByteArray, Duvod> prectiSoubor(const QString &cesta, qint64 nejvice)
{
    QFile soubor;
    if (auto otevreno = otevriKCteni(soubor, cesta); !otevreno)
        return neuspech(otevreno.duvod());
    // Refused before reading: a file cut at the limit would be read as another file.
    if (soubor.size() > nejvice)
        return neuspech(Duvod::velikosti(nejvice));
    auto obsah = prectiDoKonce(soubor, nejvice + 1);
    if (obsah && obsah->size() > nejvice)
        return neuspech(Duvod::velikosti(nejvice));
    return obsah;
}
