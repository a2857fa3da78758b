#pragma once

#include <QString>
#include <QStringView>

// The text without the characters 0 to 32 at both ends.
inline QStringView orezPohled(QStringView text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && text[zacatek].unicode() <= 32)
        ++zacatek;
    while (konec > zacatek && text[konec - 1].unicode() <= 32)
        --konec;
    return text.sliced(zacatek, konec - zacatek);
}

inline QString orez(const QString &text)
{
    return orezPohled(text).toString();
}
