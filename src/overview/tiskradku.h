#pragma once

#include "documents/doklad.h"
#include "printing/pripravenost.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

class Tabulka;

// Many slips printed from the overview's rows: each row's slip read whole from its file (never from
// the grid's display, which cuts and joins values), then checked on the chosen template as a single
// print is (tisk::pripravenost).
namespace tiskRadku {

struct Radek {
    int radek = -1;    // in the table
    QString soubor;    // the slip file's name; empty for a row typed into the grid
    TPlatba platba;    // as its file holds it, with the hundredths a print fills in
    bool zmenenVMrizce = false;
    bool chybiSoubor = false; // no file, or one that cannot be read
    tisk::Pripravenost pripravenost;

    // Printed without a question: read whole and nothing stands in the way.
    bool lze() const { return !zmenenVMrizce && !chybiSoubor && pripravenost.lze(); }
    // Printed only if the user says so (No offered first).
    bool sOtazkou() const
    {
        return !zmenenVMrizce && !chybiSoubor && pripravenost.verdikt() == tisk::Verdikt::Zeptat;
    }
};

// The given rows (table indexes), each slip read from slozkaDat. Empty hundredths become "00", as
// the print command of one slip makes them.
QList<Radek> nactiRadky(const Tabulka &tabulka, const std::vector<int> &radky, const QString &slozkaDat);

// Each slip's readiness on the template whose root attribute "formular" is formular.
void prover(QList<Radek> &radky, const QString &mena, Verze verze, QStringView formular);

} // namespace tiskRadku
