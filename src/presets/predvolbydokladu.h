#pragma once

#include "documents/doklad.h"
#include "platform/vysledek.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the slip editor's preset buttons decide, apart from the window: the names to drop down,
// the preset a chosen name fills the slip from, and whether the slip may be stored as a new
// preset. cesta is the presets file. The window words each reason in its language.
namespace predvolbyDokladu {

enum class Duvod {
    ChybiSoubor,    // the presets file is not there
    ZadnaPredvolba, // the file holds no line
    PrazdnyNazev,   // the recipient's name is blank
    ZnakOddelovace, // a value holds "|", which the file cannot store. Arguments: the field (pole::), as a number
    Existuje,       // a preset of that name, letter case aside, is stored already
    Soubor,         // the file cannot be read or written. Arguments: the file's message in the language version the caller passed
};

// The names of the presets in file order, at least one.
Vysledek<QStringList, Duvod> nazvy(const QString &cesta, Verze verze);

// The first preset whose name is exactly nazev; none when no line has it, and then no field
// changes. The file is read again: it may have changed since the names were dropped down.
Vysledek<std::optional<TPlatba>, Duvod> predvolba(const QString &cesta, const QString &nazev, Verze verze);

// Appends the slip as it stands (the name untrimmed) as a new preset; a missing file is created.
// The name is compared trimmed.
Vysledek<void, Duvod> pridej(const QString &cesta, const TPlatba &platba, Verze verze);

} // namespace predvolbyDokladu
