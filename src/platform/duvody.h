#pragma once

#include "platform/duvod.h"
#include "text/verze.h"

#include <QString>

// The platform's fixed text of a file that could not be written, "Unable to write to <cesta>",
// followed by the reason in the language version verze.
QString textNelzeZapsat(const QString &cesta, const Duvod &duvod, Verze verze);
