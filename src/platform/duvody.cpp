#include "duvody.h"

#include "text/idtextu.h"
#include "text/texty.h"

#include <QLocale>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A code without a text of its own is named by its number and the system's English words, so
// that nothing is lost.
QString duvodChyby(int cislo, Verze verze)
{
    const auto text = [verze](idt::Id id) { return NactiText(id, verze); };
    switch (cislo) {
    case EACCES:
    case EPERM:
        return text(idt::DuvodPristup);
    case ENOENT:
        return text(idt::DuvodNeexistuje);
    case ENOTDIR:
        return text(idt::DuvodNeniSlozka);
    case ENOSPC:
    case EDQUOT:
        return text(idt::DuvodMisto);
    case EROFS:
        return text(idt::DuvodJenKeCteni);
    case EFBIG:
        return text(idt::DuvodVelky);
    case EISDIR:
        return text(idt::DuvodSlozka);
    case EIO:
        return text(idt::DuvodDisk);
    case ENAMETOOLONG:
        return text(idt::DuvodDlouheJmeno);
    case EEXIST:
        return text(idt::DuvodExistuje);
    case EMFILE:
    case ENFILE:
        return text(idt::DuvodMocSouboru);
    case ETXTBSY:
    case EBUSY:
        return text(idt::DuvodPouzivan);
    case ELOOP:
        return text(idt::DuvodOdkaz);
    case EXDEV:
        return text(idt::DuvodJinyDisk);
    default:
        return text(idt::DuvodSystemu).arg(cislo).arg(qt_error_string(cislo));
    }
}

// A file larger than its kind may be (platform/limity.h); nejvice is that size in bytes.
QString duvodVelikosti(qint64 nejvice, Verze verze)
{
    const QLocale mistni(verze.jeSlovenska() ? QLocale::Slovak : QLocale::Czech);
    return NactiText(idt::DuvodVetsiNez, verze).arg(mistni.toString(nejvice));
}

} // namespace

QString textNelzeZapsat(const QString &cesta, const Duvod &duvod, Verze verze)
{
    const QString text = QStringLiteral("Unable to write to %1").arg(cesta);
    return duvod.prazdny() ? text : text + QStringLiteral(". ") + duvod.slovy(verze);
}

Duvod Duvod::systemu(int cislo)
{
    return Duvod(Druh::Systemu, cislo);
}

Duvod Duvod::neniSoubor(unsigned mode)
{
    // A folder is told as the system tells it; the other kinds have texts of their own.
    if (S_ISDIR(mode))
        return systemu(EISDIR);
    return Duvod(Druh::NeniSoubor, mode);
}

Duvod Duvod::velikosti(qint64 nejvice)
{
    return Duvod(Druh::Velikost, nejvice);
}

Duvod Duvod::zPopisu(const QString &popis)
{
    return Duvod(Druh::Popis, 0, popis);
}

bool Duvod::chybi() const
{
    return m_druh == Druh::Systemu && (m_hodnota == ENOENT || m_hodnota == ENOTDIR);
}

QString Duvod::slovy(Verze verze) const
{
    switch (m_druh) {
    case Druh::Zadny:
        return {};
    case Druh::Systemu:
        return duvodChyby(int(m_hodnota), verze);
    case Druh::Velikost:
        return duvodVelikosti(m_hodnota, verze);
    case Druh::Popis:
        return m_popis;
    case Druh::NeniSoubor:
        break;
    }
    const auto mode = unsigned(m_hodnota);
    if (S_ISLNK(mode))
        return NactiText(idt::DuvodOdkaz, verze);
    if (S_ISFIFO(mode))
        return NactiText(idt::DuvodRoura, verze);
    if (S_ISSOCK(mode))
        return NactiText(idt::DuvodSoket, verze);
    return NactiText(idt::DuvodZarizeni, verze);
}
