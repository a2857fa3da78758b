#pragma once

#include <QString>

// The texts that are Czech in both language versions: the template chooser, the about box, the
// export, the names of the two versions and a few of the main window's. The localized texts live
// in the text table (texty.h); these are kept here, in one place, so that translating them later
// means moving them into the table, not hunting through the windows.
namespace ceskeZpravy {

inline QString chyba() { return QStringLiteral("Chyba"); }
inline QString upozorneni() { return QStringLiteral("Upozornění"); }
inline QString ok() { return QStringLiteral("Ok"); }
inline QString storno() { return QStringLiteral("Storno"); }

// The program's name until the texts of its language are applied: the main window's first
// caption and the message boxes' title before that.
inline QString nazevProgramu() { return QStringLiteral("Kvitanky"); }

// The template chooser's window.
inline QString vyberPredlohy() { return QStringLiteral("Vyběr předlohy pro tisk"); }
inline QString seznamPredloh() { return QStringLiteral("Předlohy tisku"); }
inline QString nazevSestavy() { return QStringLiteral("Název sestavy:"); }
inline QString jmenoSouboru() { return QStringLiteral("Jméno souboru:"); }
inline QString autorSestavy() { return QStringLiteral("Autor sestavy:"); }
inline QString popisSestavy() { return QStringLiteral("Popis sestavy:"); }
inline QString novaPredloha() { return QStringLiteral("Nová předloha"); }
inline QString prejmenovatSouborPredlohy() { return QStringLiteral("Přejmenovat soubor předlohy"); }
inline QString odstranit() { return QStringLiteral("Odstranit"); }
inline QString zakladniPredlohy() { return QStringLiteral("Základní"); }
// The file name offered for a new template.
inline QString jmenoNovePredlohy() { return QStringLiteral("Predloha"); }

// The template chooser's messages.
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

// The configuration dialog: the two language versions, each named in its own language.
inline QString verzeCeska() { return QStringLiteral("České"); }
inline QString verzeSlovenska() { return QStringLiteral("Slovenské"); }

// The payer dialog's label of the post office.
inline QString posta() { return QStringLiteral("Pošta"); }

// The about box.
inline QString oProgramu() { return QStringLiteral("O programu"); }
inline QString verzeProgramu() { return QStringLiteral("Verze programu:"); }
inline QString verzeModulu() { return QStringLiteral("Verze tiskového modulu:"); }
inline QString slozkaDokladu() { return QStringLiteral("Složka dokladů:"); }
inline QString autorProgramu() { return QStringLiteral("Autor programu:"); }
// The maker's lines: honest values of this project.
inline QString autor() { return QStringLiteral("vývojáři projektu Kvitanky"); }
inline QString hotLine() { return QStringLiteral("HotLine:"); }
inline QString telefon() { return QStringLiteral("telefonická podpora není k dispozici"); }
inline QString copyright() { return QStringLiteral("Copyright:"); }
inline QString licence() { return QStringLiteral("Licence:"); }
inline QString textLicence() { return QStringLiteral("program je poskytován bez jakékoli záruky"); }
inline QString domovskaStranka() { return QStringLiteral("Domovská stránka:"); }
inline QString zadnaStranka() { return QStringLiteral("žádná"); }

// The export's file types.
inline QString typXls() { return QStringLiteral("Tabulka MS Excel"); }
inline QString typXml() { return QStringLiteral("Dokument XML"); }
inline QString typCsv() { return QStringLiteral("Database CSV"); }
inline QString typOds() { return QStringLiteral("Tabulka OpenDocument"); }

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
