#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The fifteen values of one slip, in the order of the slip file, the presets and the editor.
enum PolePlatby {
    Nazev, Ulice, Obec, PSC, PredcisliUctu, CisloUctu, KodBanky, VariabilniSymbol,
    KonstantniSymbol, SpecifickySymbol, UcelPlatby, Castka, CastkaDesetiny, CastkaSlovy, Zprava,
    PocetPoliPlatby
};

using TPlatba = std::array<QString, PocetPoliPlatby>;

// The key of each value in the slip file (and, with "Pr_", its print name).
QString klicPlatby(int pole);

inline const QString SekceDokladu = QStringLiteral("Hodnoty");

// The text padded on the left with "0" up to sirka characters (mode 2, the only one used).
QString DoplnNulami(const QString &text, int sirka, int rezim = 2);

// The file name (without folder) for a new slip in the folder slozkaDat: one more than the
// highest number there, at least three digits, never the name of an existing file.
QString DalsiJmenoSouboru(const QString &slozkaDat);

// Reads a slip with the editor's defaults: prefix "000000", amount "0", hundredths "00".
// A file that is there but cannot be read (a folder, too large, no access) gives the defaults
// and "Cannot open file "<cesta>". <reason>" in chyba.
TPlatba nactiDoklad(const QString &cesta, QString *chyba = nullptr);

// Writes the fifteen keys into section Hodnoty, keeping every other line of the file. On failure
// returns false with "Unable to write to <cesta>" in chyba, and the file is as it was.
bool zapisDoklad(const QString &cesta, const TPlatba &platba, QString *chyba);

// Saves a new slip without ever writing over a file: under its own name, or, when another copy
// of the program took that name meanwhile, under the next free one. Returns the path written;
// on failure an empty path, with "Unable to write to <cesta>" in chyba, and nothing written.
QString zapisNovyDoklad(const QString &cesta, const TPlatba &platba, QString *chyba);

// The slip file's bytes as they are now, to tell whether someone else changed it; empty when it
// is missing or cannot be read.
QByteArray otiskDokladu(const QString &cesta);

// One row of the open dialog: recipient, purpose, total such as "1250,50".
struct RadekSeznamu {
    QString nazev;
    QString ucel;
    QString celkem;
};
RadekSeznamu NactiRadekSeznamu(const QString &cesta);

// The hundredths as the lists show them: cut to two, one digit padded with "0", empty as "00".
QString upravDesetiny(const QString &desetiny);
