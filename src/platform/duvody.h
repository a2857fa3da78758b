#pragma once

#include "platform/duvod.h"
#include "text/verze.h"

#include <QString>

// The system's reasons in the language version verze: a failed call's errno, a file past the
// size its kind may have. A code without a text of its own is named by its number and the
// system's English words, so that nothing is lost.
QString duvodChyby(int cislo, Verze verze);

// A file larger than its kind may be (platform/limity.h); nejvice is that size in bytes.
QString duvodVelikosti(qint64 nejvice, Verze verze);

// The platform's fixed text of a file that could not be written, "Unable to write to <cesta>",
// followed by the reason in the language version verze.
QString textNelzeZapsat(const QString &cesta, const Duvod &duvod, Verze verze);
