#include "settings/adresare.h"

#include "platform/bezpecnyzapis.h"
#include "platform/cteni.h"
#include "platform/jmena.h"
#include "platform/kopie.h"
#include "platform/limity.h"
#include "platform/seznam.h"

#include <QDir>
#include <QFile>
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

QByteArray nactiDodane(const QString &cesta)
{
    // A regular file only, as every reader: a pipe in its place must not hang the start.
    auto obsah = prectiSoubor(cesta, limity::SouborDodany);
    return obsah ? std::move(obsah.hodnota()) : QByteArray();
}

} // namespace

Adresare urciAdresare(const QString &adresarProgramu, QStringList *nepripraveno)
{
    Adresare a;
    a.program = sLomitkem(adresarProgramu);
    const bool znacka = QFileInfo::exists(a.program + QString::fromUtf16(ZnackaInstalace));
    a.programJenKeCteni = !znacka && !lzeZapsat(a.program);
    a.instalovany = znacka || a.programJenKeCteni;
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
        if (nepripraveno)
            *nepripraveno = QStringList{QDir::toNativeSeparators(a.data)};
        return a;
    }
    // The shipped templates: one the user has never had is added, one the user has (maybe
    // changed) stays, one the user deleted or renamed stays gone.
    const QString zaznam = ses + QString::fromUtf16(SouborDodanychPredloh);
    const QString dosavadni = QString::fromUtf8(nactiDodane(zaznam));
    QStringList dodane = dosavadni.split(u'\n', Qt::SkipEmptyParts);
    QStringList jmenaDodanych;
    for (const QString &radek : std::as_const(dodane))
        jmenaDodanych << radek.section(u'|', 0, 0);
    QStringList nezkopirovane;
    for (const QString &jmeno : seznamSouboru(a.program + QStringLiteral("Ses/"), QStringLiteral("*.fr3"))) {
        if (jmenaDodanych.contains(jmeno))
            continue;
        // Before the list existed every shipped template was copied: one already there counts.
        if (!jmena::existuje(ses + jmeno) && !KopirujSoubor(a.program + QStringLiteral("Ses/") + jmeno, ses + jmeno)) {
            nezkopirovane << jmena::kZobrazeni(QDir::toNativeSeparators(ses + jmeno));
            continue;
        }
        dodane << jmeno + u'|' + QStringLiteral(KVITANKY_VERZE);
    }
    const QString novy = dodane.join(u'\n') + (dodane.isEmpty() ? QString() : QStringLiteral("\n"));
    if (novy != dosavadni && !bezpecnyZapis::uloz(zaznam, novy.toUtf8()).uspech)
        nezkopirovane << QDir::toNativeSeparators(zaznam);
    if (nepripraveno)
        *nepripraveno = nezkopirovane; // every one, not the last
    return a;
}
