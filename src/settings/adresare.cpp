#include "settings/adresare.h"

#include "platform/seznam.h"
#include "printing/predlohy.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString sLomitkem(const QString &cesta)
{
    return cesta.endsWith(u'/') ? cesta : cesta + u'/';
}

bool lzeZapsat(const QString &slozka)
{
    // Tried, not guessed from the permission bits: ACLs, read-only mounts.
    QTemporaryFile zkouska(slozka + QStringLiteral(".zapis-XXXXXX"));
    return zkouska.open();
}

} // namespace

Adresare urciAdresare(const QString &adresarProgramu, QString *chyba)
{
    Adresare a;
    a.program = sLomitkem(adresarProgramu);
    a.instalovany = QFileInfo::exists(a.program + QString::fromUtf16(ZnackaInstalace)) || !lzeZapsat(a.program);
    if (!a.instalovany) {
        a.data = a.program;
        return a;
    }
    a.data = sLomitkem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + QStringLiteral("Kvitanky/");
    const QString ses = a.data + QStringLiteral("Ses/");
    if (!QDir().mkpath(a.data + QStringLiteral("Data")) || !QDir().mkpath(ses)) {
        if (chyba)
            *chyba = QDir::toNativeSeparators(a.data);
        return a;
    }
    // The shipped templates: a new one is added, one the user has (maybe changed) stays.
    for (const QString &jmeno : seznamSouboru(a.program + QStringLiteral("Ses/"), QStringLiteral("*.fr3"))) {
        if (!QFileInfo::exists(ses + jmeno) && !KopirujSoubor(a.program + QStringLiteral("Ses/") + jmeno, ses + jmeno) && chyba)
            *chyba = QDir::toNativeSeparators(ses + jmeno);
    }
    return a;
}
