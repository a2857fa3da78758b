#pragma once

#include <QString>

// The text without the characters 0 to 32 at both ends.
inline QString orez(const QString &text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && text[zacatek].unicode() <= 32)
        ++zacatek;
    while (konec > zacatek && text[konec - 1].unicode() <= 32)
        --konec;
    return text.mid(zacatek, konec - zacatek);
}
