#pragma once

#include <QString>

// The messages of the parts that speak Czech only, whatever the language version: the template
// chooser, the export and a few of the main window's. The localized texts live in the text
// table (texty.h); these are kept here, in one place, so that translating them later means
// moving them into the table, not hunting through the windows.
namespace ceskeZpravy {

inline QString chyba() { return QStringLiteral("Chyba"); }
inline QString upozorneni() { return QStringLiteral("Upozornění"); }

// The template chooser.
inline QString chybiVzor(const QString &soubor)
{
    return QStringLiteral("Nebyl nalezen vzorový soubor výchozí předlohy. Chybu napravíte zkopírováním souboru z "
                          "instalačního balíčku.\r\n\r\n(soubor: ")
           + soubor + u')';
}
inline QString zalozeniTitulek() { return QStringLiteral("Založení nové předlohy - uveďte název souboru"); }
inline QString filtrPredloh() { return QStringLiteral("Soubor předlohy (*.fr3)"); }
inline QString predlohaZalozena() { return QStringLiteral("Soubor předlohy je úspěšně založen."); }
inline QString predlohuNelzeZalozit()
{
    return QStringLiteral("Soubor předlohy se nepodařilo založit. Možná nemáte oprávnění k zápisu.");
}
inline QString zadnaSestava() { return QStringLiteral("Není vybrána žádná sestava"); }
inline QString prejmenovat() { return QStringLiteral("Přejmenovat"); }
inline QString prejmenovatSoubor(const QString &soubor) { return QStringLiteral("Přejmenovat soubor ") + soubor + QStringLiteral(": "); }
inline QString zadnyNazev() { return QStringLiteral("Nebyl zadán žádný název."); }
inline QString nazevSOddelovacem() { return QStringLiteral("Název předlohy nesmí obsahovat znak \\."); }
inline QString souborExistuje(const QString &nazev)
{
    return QStringLiteral("Soubor s názvem \"") + nazev + QStringLiteral("\" již existuje. Zadejte jiný název.");
}
inline QString prejmenovano() { return QStringLiteral("Soubor byl úspěšně přejmenován."); }
inline QString nelzePrejmenovat(const QString &cesta)
{
    return QStringLiteral("Soubor \"") + cesta + QStringLiteral("\" se nepodařilo přejmenovat!");
}
inline QString opravduOdstranit(const QString &nazev, const QString &cesta)
{
    return QStringLiteral("Opravdu chcete odstranit předlohu tisku \"") + nazev + QStringLiteral("\"?\r\n\r\n(soubor: ") + cesta + u')';
}
inline QString predlohaNenalezena(const QString &soubor)
{
    return QStringLiteral("Soubor předlohy \"") + soubor + QStringLiteral("\" nebyl nalezen.");
}
inline QString predlohuNelzePouzit(const QString &duvod)
{
    return QStringLiteral("Tuto předlohu nelze použít, soubor se nepodařilo přečíst:\r\n") + duvod;
}

// The export.
inline QString databazeNeniAktivni() { return QStringLiteral("Databáze není aktivní ..."); }
inline QString databazeJePrazdna() { return QStringLiteral("Databáze neobsahuje žádný záznam ..."); }
inline QString prilisMnohoRadkuXls(qsizetype nejvice, qsizetype radku)
{
    return QStringLiteral("Tabulka MS Excel pojme nejvýše %1 řádků; přehled jich má %2. Zvolte jiný typ souboru nebo zapněte filtr.")
        .arg(nejvice)
        .arg(radku);
}
inline QString xmlNelzeVytvorit(const QString &duvod) { return QStringLiteral("XML dokument se nepodařilo vytvořit: \r\n") + duvod; }

// The main window.
inline QString slozkaNenalezena(const QString &slozka)
{
    return QStringLiteral("Není nalezen adresář \"") + slozka + QStringLiteral("\".");
}

} // namespace ceskeZpravy
