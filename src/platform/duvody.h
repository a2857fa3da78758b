#pragma once

#include <QString>

// The system's reasons in the user's language: a failed call's errno, a file that is no regular
// file, a file past the size its kind may have. A code without a text of its own is named by
// its number and the system's English words, so that nothing is lost.
QString duvodChyby(int cislo);

// A file larger than its kind may be (platform/limity.h); nejvice is that size in bytes.
QString duvodVelikosti(qint64 nejvice);

// The platform's fixed text of a file that could not be written, "Unable to write to <cesta>",
// followed by the reason in the user's language.
QString textNelzeZapsat(const QString &cesta, const QString &duvod);
