#include "cteni.h"

#include "duvody.h"
#include "jmena.h"

#include "text/idtextu.h"
#include "text/texty.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> prectiDoKonce(QFile &soubor, qint64 nejvice, QString *chyba)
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
            if (chyba)
                *chyba = cislo ? duvodChyby(cislo) : soubor.errorString();
            return std::nullopt;
        }
        if (precteno == 0)
            break;
        obsah.append(buffer, qsizetype(precteno));
    }
    return obsah;
}

QString duvodNeniSoubor(unsigned mode)
{
    if (S_ISDIR(mode))
        return duvodChyby(EISDIR);
    if (S_ISLNK(mode))
        return NactiText(idt::DuvodOdkaz);
    if (S_ISFIFO(mode))
        return NactiText(idt::DuvodRoura);
    if (S_ISSOCK(mode))
        return NactiText(idt::DuvodSoket);
    return NactiText(idt::DuvodZarizeni);
}

int otevriKCteni(const QString &cesta, QString *duvod, bool *chybi, qint64 *velikost)
{
    if (chybi)
        *chybi = false;
    const QByteArray jmeno = jmena::naBajty(cesta);
    const auto selhani = [&](const QString &text) {
        if (duvod)
            *duvod = text;
        return -1;
    };
    // Looked at before opening: opening a device can have effects of its own.
    struct stat info;
    if (::lstat(jmeno.constData(), &info) != 0) {
        const int chyba = errno;
        if (chybi)
            *chybi = chyba == ENOENT || chyba == ENOTDIR;
        return selhani(duvodChyby(chyba));
    }
    if (!S_ISREG(info.st_mode))
        return selhani(duvodNeniSoubor(info.st_mode));
    // Whatever took its place meanwhile, the open neither waits nor follows a link.
    int fd = -1;
    do
        fd = ::open(jmeno.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int chyba = errno;
        if (chybi)
            *chybi = chyba == ENOENT;
        return selhani(chyba == ELOOP ? duvodNeniSoubor(S_IFLNK) : duvodChyby(chyba));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString text = duvodNeniSoubor(info.st_mode);
        ::close(fd);
        return selhani(text);
    }
    // O_NONBLOCK stays: it has no effect on a regular file, and the overview opens a hundred
    // thousand of them, where two more calls each are a tenth of the whole load.
    if (velikost)
        *velikost = qint64(info.st_size);
    return fd;
}

bool otevriKCteni(QFile &soubor, const QString &cesta, QString *duvod, bool *chybi)
{
    const int fd = otevriKCteni(cesta, duvod, chybi);
    if (fd < 0)
        return false;
    if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (duvod)
            *duvod = soubor.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> prectiSoubor(const QString &cesta, qint64 nejvice, QString *duvod, bool *chybi)
{
    QFile soubor;
    if (!otevriKCteni(soubor, cesta, duvod, chybi))
        return std::nullopt;
    // Refused before reading: a file cut at the limit would be read as another file.
    if (soubor.size() > nejvice) {
        if (duvod)
            *duvod = duvodVelikosti(nejvice);
        return std::nullopt;
    }
    auto obsah = prectiDoKonce(soubor, nejvice + 1, duvod);
    if (obsah && obsah->size() > nejvice) {
        if (duvod)
            *duvod = duvodVelikosti(nejvice);
        return std::nullopt;
    }
    return obsah;
}
