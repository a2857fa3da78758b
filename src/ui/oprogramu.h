#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// Where the about box puts its rows, from the logo's size and whether the print-module row shows.
struct GeometrieOProgramu {
    int vlevo = 0;       // left column
    int vpravo = 0;      // right column
    QList<int> radky;    // top of each row
    int tlacitko = 0;    // top of the Ok button
    int vyska = 0;       // outer height of the window
};
GeometrieOProgramu spocitejGeometrii(QSize logo, bool sModulem, int radkuNavic = 0);

// "major.minor" of the program's version.
QString VerzeProgramu();
int AktualniRok();

// Builds, shows modally and destroys the about box. With slozkaDokladu, a row says where the
// slips are kept.
void ZobrazOProgramu(const QPixmap &logo, bool pripojitTitul, const QColor &barvaPopisku, const QString &verze,
                     const QString &datum, const QString &textModulu, const QString &slozkaDokladu = {});
