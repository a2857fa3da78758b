#pragma once

#include "documents/doklad.h"
#include "presets/predvolby.h"
#include "settings/nastaveni.h"

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <QString>

// Numbered versions of the slip, the settings and the presets: every value of version n carries
// n, so a file shows which version it is and whether it is whole.
namespace verze {

inline QString dokladu(const QString &slozka) { return slozka + QStringLiteral("/Data/001.slo"); }
inline QString nastaveni(const QString &slozka) { return slozka + QStringLiteral("/Kvitanky.ini"); }
inline QString predvoleb(const QString &slozka) { return slozka + QStringLiteral("/predvolby.pvb"); }

inline TPlatba platba(int n)
{
    TPlatba p;
    for (int pole = 0; pole < PocetPoliPlatby; ++pole)
        p[pole] = QStringLiteral("Verze %1 pole %2 ").arg(n).arg(pole) + QString(n % 97, u'ž');
    return p;
}

inline TPlatce platce(int n)
{
    TPlatce p;
    for (int pole = 0; pole < PocetPoliPlatce; ++pole)
        p[pole] = QStringLiteral("Verze %1 údaj %2").arg(n).arg(pole);
    return p;
}

// Enough lines that a write takes more than one system call.
inline QStringList predvolby(int n)
{
    QStringList radky;
    for (int i = 0; i < 200 + n % 50; ++i)
        radky.append(SestavRadek(platba(n)));
    return radky;
}

// Writes all three files of version n into slozka; false at the first failure.
inline bool zapis(const QString &slozka, int n)
{
    return QDir().mkpath(slozka + QStringLiteral("/Data")) && zapisDoklad(dokladu(slozka), platba(n))
        && zapisPlatce(nastaveni(slozka), platce(n)) && UlozPredvolby(predvoleb(slozka), predvolby(n));
}

// The version number a file's bytes name first, or -1.
inline int cislo(const QByteArray &obsah)
{
    static const QRegularExpression vzor(QStringLiteral("Verze (\\d+)"));
    const auto shoda = vzor.match(QString::fromLatin1(obsah));
    return shoda.hasMatch() ? shoda.captured(1).toInt() : -1;
}

} // namespace verze
