#pragma once

#include "overview/export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Tabulka;

// The overview as an OpenDocument spreadsheet (.ods), the own format of LibreOffice and
// Gnumeric: UTF-8, no row limit of its own below a million, whole-number columns and the
// columns named in castky as numbers (so that a SUM works), every other value as text, leading
// zeros and blanks kept. The package is made by libzip.

// content.xml alone, for the writer and for tests that look at the cells.
QByteArray obsahOds(Tabulka &tabulka, bool sHlavickou, const QList<int> &castky, const QString &nazevListu,
                    const PrubehExportu &prubeh = {});
// The whole package; empty, with chyba set, when libzip fails.
QByteArray ExportDoODS(Tabulka &tabulka, bool sHlavickou, const QList<int> &castky, const QString &nazevListu,
                       QString *chyba, const PrubehExportu &prubeh = {});

// "1250,50" as 1250.50; false for anything that is not an amount.
bool castkaJakoCislo(QStringView text, QByteArray *cislo);
