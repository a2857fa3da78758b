#pragma once

#include "text/idtextu.h"

#include <QString>
#include <QStringList>

#include <array>

class Profil;

// The fifteen values of one slip, in the order of the slip file, the presets and the editor. In
// their own scope: the payer's fields and the words module have names of the same sound.
namespace pole {
enum PolePlatby {
    Nazev, Ulice, Obec, PSC, PredcisliUctu, CisloUctu, KodBanky, VariabilniSymbol,
    KonstantniSymbol, SpecifickySymbol, UcelPlatby, Castka, CastkaDesetiny, CastkaSlovy, Zprava,
    Pocet
};
}
using pole::PolePlatby;
inline constexpr int PocetPoliPlatby = pole::Pocet;

using TPlatba = std::array<QString, PocetPoliPlatby>;

// Which characters a field takes from the keyboard.
enum class FiltrKlaves { Zadny, Cislice, PSC };

// The facts of one value, kept in one place for the slip reader and writer, the editor, the
// presets dialog, the overview and the print values.
struct PopisPolePlatby {
    PolePlatby pole;
    const char16_t *klic;    // in the slip file; with "Pr_" its print name
    const char16_t *vychozi; // what the slip reader gives for a missing key
    int limit;               // typing limit in the editor; 0 for none
    int limitPredvoleb;      // the same in the presets dialog
    FiltrKlaves filtr;
    int popisek;             // text of its label in the editor; 0: shares the label before
    int popisekPredvoleb;    // the same in the presets dialog
};

inline constexpr std::array<PopisPolePlatby, PocetPoliPlatby> PolaPlatby = {{
    {pole::Nazev, u"Nazev", u"", 0, 0, FiltrKlaves::Zadny, idt::PopisekNazev, idt::PredvolbaNazev},
    {pole::Ulice, u"Ulice", u"", 0, 0, FiltrKlaves::Zadny, idt::PopisekUlice, idt::PredvolbaUlice},
    {pole::Obec, u"Obec", u"", 0, 0, FiltrKlaves::Zadny, idt::PopisekObec, idt::PredvolbaObec},
    {pole::PSC, u"PSC", u"", 6, 6, FiltrKlaves::PSC, idt::PopisekPsc, idt::PredvolbaPsc},
    {pole::PredcisliUctu, u"PredcisliUctu", u"000000", 6, 6, FiltrKlaves::Cislice, idt::PopisekUcet, idt::PredvolbaUcet},
    {pole::CisloUctu, u"CisloUctu", u"", 10, 10, FiltrKlaves::Cislice, 0, 0},
    {pole::KodBanky, u"KodBanky", u"", 4, 4, FiltrKlaves::Cislice, idt::PopisekKodBanky, idt::PredvolbaKodBanky},
    {pole::VariabilniSymbol, u"VariabilniSymbol", u"", 10, 10, FiltrKlaves::Cislice, idt::PopisekVs, idt::PredvolbaVs},
    {pole::KonstantniSymbol, u"KonstantniSymbol", u"", 4, 4, FiltrKlaves::Cislice, idt::PopisekKs, idt::PredvolbaKs},
    {pole::SpecifickySymbol, u"SpecifickySymbol", u"", 10, 10, FiltrKlaves::Cislice, idt::PopisekSs, idt::PredvolbaSs},
    {pole::UcelPlatby, u"UcelPlatby", u"", 24, 0, FiltrKlaves::Zadny, idt::PopisekUcel, idt::PredvolbaUcel},
    {pole::Castka, u"Castka", u"0", 0, 0, FiltrKlaves::Cislice, idt::CastkaV, idt::PredvolbaCastkaV},
    {pole::CastkaDesetiny, u"CastkaDesetiny", u"00", 2, 2, FiltrKlaves::Cislice, 0, 0},
    {pole::CastkaSlovy, u"CastkaSlovy", u"", 0, 0, FiltrKlaves::Zadny, idt::PopisekCastkaSlovy, idt::PredvolbaCastkaSlovy},
    {pole::Zprava, u"Zprava", u"", 24, 24, FiltrKlaves::Zadny, idt::PopisekZprava, idt::PredvolbaZprava},
}};

inline const PopisPolePlatby &popisPole(int pole)
{
    return PolaPlatby.at(static_cast<std::size_t>(pole));
}

// The key of each value in the slip file (and, with "Pr_", its print name).
inline QString klicPlatby(int pole)
{
    return QString::fromUtf16(popisPole(pole).klic);
}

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
// returns false with "Unable to write to <cesta>" and the reason in chyba, and the file is as it was.
bool zapisDoklad(const QString &cesta, const TPlatba &platba, QString *chyba);

// Saves a new slip without ever writing over a file: under its own name, or, when another copy
// of the program took that name meanwhile, under the next free one. Returns the path written;
// on failure an empty path, with "Unable to write to <cesta>" and the reason in chyba, and nothing written.
QString zapisNovyDoklad(const QString &cesta, const TPlatba &platba, QString *chyba);

// The slip file's bytes as they are now, to tell whether someone else changed it; empty when it
// is missing or cannot be read.
QByteArray otiskDokladu(const QString &cesta);

// One row of the open dialog: recipient, purpose, total such as "1250,50", and the currency the
// slip is written in, its account country's ("Kč", "€"; empty where the bank lists cannot tell).
// A bank code in neither list counts as the language version verze's.
struct RadekSeznamu {
    QString nazev;
    QString ucel;
    QString celkem;
    QString mena;
    QString chyba; // why the file gave no slip (duvodBezDokladu); empty when it did
};
RadekSeznamu NactiRadekSeznamu(const QString &cesta, int verze = 0);

// Why a slip file read into profil gives no slip, in the user's language: the reason it could
// not be read, or that it holds bytes but no slip (no [Hodnoty] section); empty for a slip (an
// empty file is a blank one).
QString duvodBezDokladu(const Profil &profil);

// The hundredths as the lists show them: cut to two, one digit padded with "0", empty as "00".
QString upravDesetiny(const QString &desetiny);
