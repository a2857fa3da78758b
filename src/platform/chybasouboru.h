#pragma once

#include "platform/duvod.h"
#include "platform/vysledek.h"
#include "text/verze.h"

#include <QString>

// Why a file of the program's own (a slip, the settings, the presets, a template) could not be
// opened, read or written: the step that failed, the file as the message names it, and the
// system's reason. The core returns it; the window words it in the language it shows.
struct ChybaSouboru {
    enum class Krok {
        Otevrit,  // "Cannot open file "<file>". <reason>"
        Cist,     // "Cannot read file "<file>". <reason>"
        Vytvorit, // "Cannot create file "<file>". <reason>"
        Zapsat,   // "Unable to write to <file>" and ". <reason>" when there is one
    };
    Krok krok = Krok::Otevrit;
    QString soubor;
    Duvod duvod; // the system's reason

    // The platform's fixed English frame with the reason in the language version verze.
    QString slovy(Verze verze) const;
};

template <typename T>
using VysledekSouboru = Vysledek<T, ChybaSouboru>;

inline Neuspech<ChybaSouboru> chybaSouboru(ChybaSouboru::Krok krok, const QString &soubor, const Duvod &duvod)
{
    return neuspech(ChybaSouboru{krok, soubor, duvod});
}

// A failure of any result about a file, in the language version verze; empty for a success.
template <typename T>
QString slovy(const VysledekSouboru<T> &vysledek, Verze verze)
{
    return vysledek ? QString() : vysledek.duvod().slovy(verze);
}
