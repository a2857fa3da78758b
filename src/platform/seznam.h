#pragma once

#include "text/verze.h"

#include <QString>
#include <QStringList>

// The folder listing used everywhere: regular files only (no links, pipes or devices), hidden files skipped, the pattern
// matched ignoring case, names in ascending order ignoring case.
// vynechane, when given, gets each entry that matches the pattern but is no regular file, as
// "name (reason)" in the language version verze, so that a listing can say what it left out.
QStringList seznamSouboru(const QString &slozka, const QString &vzor, QStringList *vynechane, Verze verze);
inline QStringList seznamSouboru(const QString &slozka, const QString &vzor)
{
    return seznamSouboru(slozka, vzor, nullptr, {});
}

// Slip files in the order of their numbers: 999.slo before 1000.slo. Names that are not numbers
// follow the numbered ones in name order. For three-digit names this is plain name order.
QStringList seznamDokladu(const QString &slozka, QStringList *vynechane, Verze verze);
inline QStringList seznamDokladu(const QString &slozka)
{
    return seznamDokladu(slozka, nullptr, {});
}

// The number of a slip file name such as "012.slo", or -1 when its stem is not all digits.
qint64 cisloDokladu(const QString &jmeno);
