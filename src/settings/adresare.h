#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its own files and where it keeps the user's.
//
// The program directory holds what ships with the program: the print modules, the help and the
// templates as shipped. The data folder holds what is the user's: Data/ with the slips,
// Kvitanky.ini, predvolby.pvb and Ses/ with the templates the user prints with.
//
// A portable folder (a build, an unpacked copy) keeps both in one place, as always. An installed
// program (its directory holds the marker file, or cannot be written) keeps the user's files in
// $XDG_DATA_HOME/Kvitanky (by default, and when XDG_DATA_HOME is not an absolute path,
// ~/.local/share/Kvitanky), one folder per user.
// The folders travel as this one value, never as two loose texts that a call could swap.
struct Adresare {
    QString program; // with a trailing separator
    QString data;    // with a trailing separator
    bool instalovany = false;
    // A portable folder that cannot be written (no marker): the user's files went to the data
    // folder instead, and the user is told so at start.
    bool programJenKeCteni = false;

    // A portable folder (with its trailing separator): the program's and the user's files in one.
    static Adresare prenosne(const QString &slozka) { return {slozka, slozka}; }
    // The user's slips and the templates the user prints with.
    QString slozkaDat() const { return data + QStringLiteral("Data/"); }
    QString slozkaSes() const { return data + QStringLiteral("Ses/"); }
};

// The file an installation puts into the program directory.
inline constexpr char16_t ZnackaInstalace[] = u"kvitanky-instalace";

// The file in the data folder's Ses/ that lists the shipped templates already copied there, one
// "name|version" a line: a template the user deleted or renamed is not brought back.
inline constexpr char16_t SouborDodanychPredloh[] = u".dodane-predlohy";

// The folders for a program directory. For an installed program the data folder is created and
// the shipped templates the user has never had are copied into its Ses/ (a template the user
// has is never overwritten, one the user deleted stays deleted).
// The folders are returned anyway; nepripraveno gets what could not be made ready, each as the
// user reads it: the data folder that could not be created, or every shipped template (and the
// record of them) that could not be copied. The window words it.
Adresare urciAdresare(const QString &adresarProgramu, QStringList *nepripraveno);
