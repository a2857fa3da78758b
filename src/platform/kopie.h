#pragma once

#include "platform/duvod.h"

#include <QString>

// How a copy ended. The caller words it: the reason is a code, with the system's description
// where the system refused.
struct VysledekKopie {
    enum Chyba {
        Zadna,
        ZdrojChybi,   // no such source
        TentyzSoubor, // source and target are one file (by name, letter case ignored, or by a link)
        PrilisVelky,  // the source is larger than NejvetsiKopie
        NelzeCist,    // the source could not be opened or read whole (duvod)
        NelzeZapsat,  // the target could not be written (duvod)
    };
    Chyba chyba = Zadna;
    Duvod duvod; // the system's reason
    explicit operator bool() const { return chyba == Zadna; }
};

// Copies one file, whole or not at all; never onto the source itself (ignoring letter case).
// Files larger than NejvetsiKopie are not copied.
VysledekKopie KopirujSoubor(const QString &zdroj, const QString &cil);
constexpr qint64 NejvetsiKopie = 64 * 1024 * 1024;
