#pragma once

#include "printing/kalibrace.h"
#include "text/verze.h"
#include "tabulkaprotisk.h"

#include <QString>
#include <QStringList>

#include <functional>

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
    // What the module said of a print it ran (the StavTisku of tabulkaprotisk.h), and what it did.
    enum class Tisk { Hotovo, Zruseno, ChybaSablony, Odmitnuto, ChybaVystupu, ChybaVolani };
    Tisk tisk = Tisk::Hotovo;
    int stranVytisknuto = 0; // pages sent to a printer
    bool pdfUlozeno = false;
    int vynechano = 0;       // slips the template could not print, left out of the job
    QString duvodTisku;      // the module's reason, for a print without a window
};

// What the program hands the module with a print besides the template and the values. The
// printer's calibration and the preview's zoom come from the settings file beside the template's
// Ses folder; the zoom the preview closed with is written back there.
struct NastaveniModulu {
    int rezim = 1;          // 1 the slips, RezimKalibrace the template's calibration page
    QString nazevDokumentu; // the print job's and the PDF's name; empty: the module's own
    QString tiskarna;       // the printer the print dialog starts with
    QString cilPdf;         // not empty: no window, every page into this PDF file
};

// Many slips for one job, each one's values list asked for when it is needed.
struct DavkaDokladu {
    int pocet = 0;
    std::function<QString(int)> hodnoty; // the values list of slip i (hodnotyDokladu)
    std::function<QString(int)> nazev;   // its name in the module's list of slips it cannot print
};

Vysledek verze(const QString &adresarProgramu, int verze);
Vysledek sestavaStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                         const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka);
Vysledek sestavaNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                     const QString &titulek, const QString &hodnoty, int rezim);

// Every slip of the batch on one template (export SestavaDavky): one preview, one print job or one
// PDF; a batch of one is the single slip's print.
Vysledek sestavaDavky(const QString &adresarProgramu, int verze, const QString &sablona, const QString &titulek,
                      const DavkaDokladu &davka, const NastaveniModulu &nastaveni = {});

// The template designer of the module (export NavrharPredlohy) over the template file, with the
// slip's values list (empty: the module's sample values).
Vysledek navrhar(const QString &adresarProgramu, int verze, const QString &sablona, const QString &hodnoty);

// ID 111 in the user's language, with the system's reason on a line of its own.
QString zpravaNelzeNacist(const Vysledek &vysledek, Verze verze);

} // namespace modulTisku

// A loader's failure in the user's words, as the routines below show it (a module that cannot be
// loaded throws Chyba with ID 111); a print the module ran has been reported by the module itself.
void ukazVysledek(const modulTisku::Vysledek &vysledek, const QString &sablona, Verze verze);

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
