#pragma once

#include <QByteArray>
#include <QList>

// One line of a text file: its text and its line end ("\r\n", "\n", "\r", or empty for a last
// line without one). A line break at the very end adds no empty line.
struct RadekBajtu {
    QByteArray text;
    QByteArray konec;
};

inline QList<RadekBajtu> rozdelNaRadky(const QByteArray &obsah)
{
    QList<RadekBajtu> radky;
    qsizetype zacatek = 0;
    const qsizetype delka = obsah.size();
    while (zacatek < delka) {
        qsizetype i = zacatek;
        while (i < delka && obsah[i] != '\r' && obsah[i] != '\n')
            ++i;
        RadekBajtu radek{obsah.sliced(zacatek, i - zacatek), {}};
        if (i < delka) {
            const qsizetype delkaKonce = (obsah[i] == '\r' && i + 1 < delka && obsah[i + 1] == '\n') ? 2 : 1;
            radek.konec = obsah.sliced(i, delkaKonce);
            i += delkaKonce;
        }
        radky.append(std::move(radek));
        zacatek = i;
    }
    return radky;
}
