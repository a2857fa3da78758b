#include "settings/adresare.h"

#include "platform/jmena.h"
#include "platform/seznam.h"
#include "printing/predlohy.h"

#include <QDir>
#include <QFileInfo>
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
    // The XDG rules: a relative XDG_DATA_HOME is ignored (it would put the slips under whatever
    // folder the program was started from).
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // Absolute by the file system's rule: Qt would take ":..." for a resource path.
    const QString zaklad = xdg.startsWith(u'/') ? xdg : QDir::homePath() + QStringLiteral("/.local/share");
    a.data = sLomitkem(QDir::cleanPath(zaklad)) + QStringLiteral("Kvitanky/");
    const QString ses = a.data + QStringLiteral("Ses/");
    if (!QDir().mkpath(a.data + QStringLiteral("Data")) || !QDir().mkpath(ses)) {
        if (chyba)
            *chyba = QDir::toNativeSeparators(a.data);
        return a;
    }
    // The shipped templates: a new one is added, one the user has (maybe changed) stays.
    QStringList nezkopirovane;
    for (const QString &jmeno : seznamSouboru(a.program + QStringLiteral("Ses/"), QStringLiteral("*.fr3"))) {
        if (!jmena::existuje(ses + jmeno) && !KopirujSoubor(a.program + QStringLiteral("Ses/") + jmeno, ses + jmeno))
            nezkopirovane << jmena::kZobrazeni(QDir::toNativeSeparators(ses + jmeno));
    }
    if (chyba && !nezkopirovane.isEmpty())
        *chyba = nezkopirovane.join(QStringLiteral(", ")); // every one, not the last
    return a;
}
