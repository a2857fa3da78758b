#pragma once

#include "documents/doklad.h"
#include "platform/chybasouboru.h"

#include <QString>
#include <QStringList>

inline const QString SouborPredvoleb = QStringLiteral("predvolby.pvb");
// A larger presets file is refused as damaged: its lines would not fit any list.
constexpr qint64 NejvetsiSouborPredvoleb = 4 * 1024 * 1024;

// Reads the whole presets file, one preset a line. A failure is "Cannot open file "<path>".
// <reason>" (ChybaSouboru::Krok::Otevrit).
VysledekSouboru<QStringList> NactiPredvolby(const QString &cesta);

// Replaces (or creates) the whole file; every line ends with CR LF. A failure is "Cannot create
// file "<path>". <reason>" (ChybaSouboru::Krok::Vytvorit), and the old file is as it was.
VysledekSouboru<void> UlozPredvolby(const QString &cesta, const QStringList &radky);

// Saves this window's changes into the presets file as it is now, so that a preset another copy
// of the program added or changed meanwhile is never lost. puvodni: the lines as this window
// last read or wrote them; nove: as it wants them. Merged by name, letter case counting, and two
// presets of one name stay two: what this window removed goes, what it added or changed
// replaces the file's line of that name, and everything else in the file stays in its place.
// Gives the lines now in the file. A read failure is "Cannot open file ...", a write failure
// "Cannot create file ...".
VysledekSouboru<QStringList> UlozPredvolbySloucene(const QString &cesta, const QStringList &puvodni, const QStringList &nove);

// The text before the first "|"; empty for a line without one.
QString NazevPredvolby(const QString &radek);

// The fifteen values, each followed by "|".
QString SestavRadek(const TPlatba &hodnoty);

// Splits a line into fifteen values; values without their closing "|" are empty.
TPlatba RozlozRadek(const QString &radek);

// Whether a line of the file carries the name, compared ignoring letter case; a read failure as
// NactiPredvolby's.
VysledekSouboru<bool> PredvolbaExistuje(const QString &cesta, const QString &nazev);

// The first value holding "|", which the file cannot store, or -1.
int poleSeZnakemOddelovace(const TPlatba &hodnoty);
