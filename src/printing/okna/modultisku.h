#pragma once

#include "printing/kalibrace.h"

#include <QString>
#include <QStringList>

class ZdrojSestavy;

// The print module: PX42.so (Czech) or PX42_SLOV.so (Slovak) in the program directory, always
// loaded by its full path, never by a bare name that the search path could substitute. It is
// loaded for one call and freed after it.
namespace modulTisku {

// The module file for the language version, or an empty text for other versions.
QString cestaModulu(const QString &adresarProgramu, int verze);

// What became of a call into the module. The loader only reports; the routines below (and any
// window that calls the module itself) decide what the user is shown.
struct Vysledek {
    enum class Stav { Hotovo, ChybiModul, ChybiPredloha, NelzeNacist, ChybiProcedura };
    Stav stav = Stav::Hotovo;
    QString duvod; // the system's reason a load failed, or the missing procedure's name
    QString text;  // the version text, for the version call
};

Vysledek verze(const QString &adresarProgramu, int verze);
Vysledek sestavaStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                         const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka);
Vysledek sestavaNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                     const QString &titulek, const QString &hodnoty, int rezim);

// The template designer of the module (export NavrharPredlohy) over the template file, with the
// slip's values list (empty: the module's sample values).
Vysledek navrhar(const QString &adresarProgramu, int verze, const QString &sablona, const QString &hodnoty);

// ID 111 in the user's language, with the system's reason on a line of its own.
QString zpravaNelzeNacist(const Vysledek &vysledek);

} // namespace modulTisku

// The module's version text; empty after a failure, which has been shown (ID 111 with the
// system's reason, or ID 112).
QString NactiVerziDLL(const QString &adresarProgramu, int verze);

// The overview reports: messages ID 115 and ID 116 stop it; a module that cannot be loaded
// throws Chyba with ID 111; a missing export shows ID 112.
void SpustSestavuStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                          const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka);

// Slip printing: the same loading for the export SestavaNeDB. rezim 1 prints the slip,
// RezimKalibrace the template's calibration page.
void SpustSestavuNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                      const QString &titulek, const QString &hodnoty, int rezim = 1);

// The template designer: the same loading for the export NavrharPredlohy.
void SpustNavrhar(const QString &adresarProgramu, int verze, const QString &sablona, const QString &hodnoty);
