#pragma once

#include "platform/chybasouboru.h"

#include <QList>
#include <QString>

// The printer's calibration for a slip template: how far everything printed is moved, in
// millimetres (right and down; negative moves left and up), so that the values land in the boxes
// of a pre-printed form. The error belongs to the printer, so the shift is kept for the pair
// (printer, template) in Kvitanky.ini, section [Kalibrace]:
//   "<file>/<printer>.Vpravo" and "<file>/<printer>.Dolu"  the shift of one printer;
//   "<file>.Vpravo" and "<file>.Dolu"                      the template's own shift, used by every
//                                                          printer without a shift of its own.
// The template's and the printer's names are percent-encoded (klicTiskarny), so that any name
// makes a valid key of its own; a key the last version wrote with the template's name as it
// stood is still read where the encoded one is missing. An empty value means "no shift of its
// own". Values are written with a decimal point.
struct Kalibrace {
    double vpravo = 0;
    double dolu = 0;
    bool vlastni = false; // read: the printer's own shift (not the template's)

    static constexpr double Krok = 0.5;
    static constexpr double Nejvic = 30;
    // Held to the range and rounded to the step, as the user can set it.
    static double uprav(double mm);
    bool nulova() const { return vpravo == 0 && dolu == 0; }
    bool stejna(const Kalibrace &k) const { return vpravo == k.vpravo && dolu == k.dolu; }
};

inline constexpr char16_t SekceKalibrace[] = u"Kalibrace";


// The printer's name as it stands in a key: letters, digits, "-", "." and "_" stay, every other
// byte of its UTF-8 form becomes "%XX". Printer names are compared without regard to case, as
// the keys are.
QString klicTiskarny(const QString &tiskarna);

// The template's own shift for an empty printer name; otherwise the printer's own, or the
// template's where the printer has none.
Kalibrace nactiKalibraci(const QString &cestaIni, const QString &souborPredlohy, const QString &tiskarna = {});

// Writes the shifts of several printers at once (an empty printer name is the template's own);
// a null optional shift clears a printer's own shift, so it follows the template's again.
struct ZmenaKalibrace {
    QString tiskarna;
    Kalibrace kalibrace;
    bool zrusit = false;
};
// A failure ("Unable to write to <file>" and the reason) leaves the file as it was.
VysledekSouboru<void> ulozKalibrace(const QString &cestaIni, const QString &souborPredlohy, const QList<ZmenaKalibrace> &zmeny);
VysledekSouboru<void> ulozKalibraci(const QString &cestaIni, const QString &souborPredlohy, const Kalibrace &kalibrace,
                                    const QString &tiskarna = {});

// The settings file that belongs to a template in ".../Ses/": the one beside the Ses folder.
QString iniKPredloze(const QString &cestaPredlohy);
