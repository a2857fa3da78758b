#pragma once

#include "sablona.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <limits>

// The layout engine: a template and its values become pages of positioned items, in
// millimetres, independent of any device.
namespace px42 {

struct VystupniStranka {
    QSizeF mm;
    QList<Prvek> prvky; // absolute positions, placeholders replaced
};

// The rows of a table, read through callbacks (the print module's C table).
struct ZdrojTabulky {
    QStringList sloupce;
    std::function<bool()> prvni;                 // false when there is no row
    std::function<bool()> dalsi;                 // false past the last row
    std::function<QString(int sloupec)> hodnota;
};

// "Name|value|Name|value..." into a map; a missing last value is empty.
QHash<QString, QString> rozlozHodnoty(const QString &seznam);

// Replaces [Name] by its value; [Tabulka.Column] by the row's value; unknown names stay.
QString doplnText(const QString &text, const QHash<QString, QString> &hodnoty);

// The pages. Without a data band, or without a table, one page. A report gets every row of the
// table, however many pages that takes; nejviceStran only bounds the fuzzer's runs, and the
// summary's count and sum always cover every row.
QList<VystupniStranka> rozvrhni(const Sablona &sablona, const QHash<QString, QString> &hodnoty,
                                ZdrojTabulky *tabulka, int nejviceStran = std::numeric_limits<int>::max());

// The sum of a column of amounts written as "1250,50", in the same form.
QString secti(const QStringList &castky);

} // namespace px42
