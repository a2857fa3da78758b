#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Tabulka;
struct PuvodRadku;

// One slip file's values for one overview row: the thirteen text columns after Id, then the
// currency the slip is written in (its account country's, "Kč" or "€"), which the window and the
// reports' totals use and the exports leave out.
enum SloupecDat {
    D_Doklad, D_Nazev, D_Ulice, D_Obec, D_PSC, D_CisloUctu, D_KodBanky, D_VariabilniSymbol,
    D_KonstantniSymbol, D_SpecifickySymbol, D_UcelPlatby, D_Castka, D_Zprava, D_Mena, PocetDat
};
using TData = std::array<QString, PocetDat>;

// The amount column holds every digit of an amount as typed: up to 13 digits (leading zeros
// included), a comma and two decimals.
inline constexpr int SirkaCastky = 16;

// The overview's filter: the rows whose value in the column holds vyraz (already trimmed and
// lower-cased), letter case ignored.
std::function<bool(int)> predikatFiltru(const Tabulka &tabulka, int sloupec, const QString &vyraz);

// Reads the slip file jmeno of the folder slozkaDat; a missing file or key gives the defaults. A
// bank code in neither bank list counts as the language version verze's (0 Czech, 1 Slovak).
// With puvod, also the row's origin: the file's name and the account and amount as typed.
TData NactiData(const QString &slozkaDat, const QString &jmeno, int verze = 0, PuvodRadku *puvod = nullptr);

// Defines the fifteen columns (Id, then the TData columns; the fourteen before Mena are the
// exports') and opens the table empty.
void pripravTabulkuPrehledu(Tabulka &tabulka);

// Reads every slip file of slozkaDat into the table, the last row current. Returns false, with
// the table closed, when there is no slip file. prubeh(hotovo, celkem) is called now and then
// so that a window can show progress and repaint.
// vynechane, when given, gets what the table does not show as a slip: the listing's entries that
// are no regular file (left out) and the files that gave no slip (shown as rows of defaults),
// each as "name (reason)".
struct Vynechane {
    QStringList mimoSeznam, necitelne;
    bool prazdne() const { return mimoSeznam.isEmpty() && necitelne.isEmpty(); }
    // One line for the window: what was left out, then what could not be read, at most kolik
    // names in all (the rest counted).
    QString radek(int kolik = 5) const;
};
bool NactiPrehled(const QString &slozkaDat, Tabulka &tabulka,
                  const std::function<void(int, int)> &prubeh = {}, int verze = 0, Vynechane *vynechane = nullptr);
