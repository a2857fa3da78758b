#include "duvody.h"

#include "text/idtextu.h"
#include "text/texty.h"

#include <QLocale>

#include <cerrno>

QString duvodChyby(int cislo)
{
    const auto text = [](idt::Id id) { return NactiText(id); };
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

QString duvodVelikosti(qint64 nejvice)
{
    const QLocale mistni(texty::verze() == 1 ? QLocale::Slovak : QLocale::Czech);
    return NactiText(idt::DuvodVetsiNez).arg(mistni.toString(nejvice));
}

QString textNelzeZapsat(const QString &cesta, const QString &duvod)
{
    const QString text = QStringLiteral("Unable to write to %1").arg(cesta);
    return duvod.isEmpty() ? text : text + QStringLiteral(". ") + duvod;
}
