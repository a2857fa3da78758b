#pragma once

#include <QString>

// The printer's calibration for a slip template: how far everything printed is moved, in
// millimetres (right and down; negative moves left and up), so that the values land in the boxes
// of a pre-printed form. Kept in Kvitanky.ini, section [Kalibrace], two keys per template file:
// "<file>.Vpravo" and "<file>.Dolu", written with a decimal point.
struct Kalibrace {
    double vpravo = 0;
    double dolu = 0;

    static constexpr double Krok = 0.5;
    static constexpr double Nejvic = 30;
    // Held to the range and rounded to the step, as the user can set it.
    static double uprav(double mm);
    bool nulova() const { return vpravo == 0 && dolu == 0; }
};

inline constexpr char16_t SekceKalibrace[] = u"Kalibrace";

// The integer the program hands the print module with a slip: 1 prints it, this one prints the
// template's calibration page instead.
inline constexpr int RezimKalibrace = 2;

Kalibrace nactiKalibraci(const QString &cestaIni, const QString &souborPredlohy);
bool ulozKalibraci(const QString &cestaIni, const QString &souborPredlohy, const Kalibrace &kalibrace, QString *chyba);

// The settings file that belongs to a template in ".../Ses/": the one beside the Ses folder.
QString iniKPredloze(const QString &cestaPredlohy);
