#pragma once

#include <QByteArrayView>

// Calls radek(start, length, lineEndLength) for each line of a text file. A line ends at
// "\r\n", "\n" or "\r"; a line break at the very end adds no empty line.
template<typename Funkce>
void proKazdyRadek(QByteArrayView obsah, Funkce radek)
{
    qsizetype zacatek = 0;
    const qsizetype delka = obsah.size();
    while (zacatek < delka) {
        qsizetype i = zacatek;
        while (i < delka && obsah[i] != '\r' && obsah[i] != '\n')
            ++i;
        qsizetype konec = 0;
        if (i < delka)
            konec = (obsah[i] == '\r' && i + 1 < delka && obsah[i + 1] == '\n') ? 2 : 1;
        radek(zacatek, i - zacatek, konec);
        zacatek = i + konec;
    }
}
