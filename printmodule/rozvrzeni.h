#pragma once

#include "prizpusobeni.h"
#include "sablona.h"
#include "strankovani.h"
#include "zastupci.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>

// The layout engine: a template and its values become pages of positioned items, in
// millimetres, independent of any device. Its parts: the placeholders (zastupci.h), font
// fitting (prizpusobeni.h) and pagination (strankovani.h); here the page model and the document
// that puts them together.
namespace px42 {

struct VystupniStranka {
    QSizeF mm;
    QList<Prvek> prvky; // absolute positions, placeholders replaced, texts fitted to their boxes
    // The values the page was filled from: its messages name a field as the caller does
    // ("Popisek.<name>", see popisPole).
    QHash<QString, QString> hodnoty = {};
};

// The rows of a table, read through callbacks (the print module's C table).
struct ZdrojTabulky {
    QStringList sloupce;
    // The column whose amounts the summary's [Soucet] adds up, as the caller names it; none, or a
    // name that is no column, adds nothing.
    QString sloupecSouctu;
    // The column of each row's currency: [Soucet] is then one total per currency, each with its
    // unit ("1 250,50 Kč; 30,00 €"). None, or a name that is no column: one total without a unit.
    QString sloupecMeny;
    std::function<bool()> prvni;                 // false when there is no row
    std::function<bool()> dalsi;                 // false past the last row
    std::function<QString(int sloupec)> hodnota;
};

// A laid-out document. The table is read once, in the constructor, keeping only the columns the
// template prints; a page is built when it is asked for, so a report of any length costs the
// memory of its values and the time of the pages actually shown or printed.
class Dokument
{
public:
    // prubeh is told how many rows have been read, and now and then while the first page is laid
    // out; returning false stops the work (the document is then empty or in part, and preruseno()).
    Dokument(const Sablona &sablona, const QHash<QString, QString> &hodnoty, ZdrojTabulky *tabulka,
             const std::function<bool(int radku)> &prubeh = {});

    int pocetStran() const { return int(m_stranky.size()); }
    // chyby collects the values that do not fit their boxes.
    VystupniStranka stranka(int index, QStringList *chyby = nullptr) const;
    // The same page, told every KrokPrubehu elements how many of the page's celkem are laid out;
    // returning false stops the work at once: nullopt then.
    using PrubehStrany = std::function<bool(qint64 hotovo, qint64 celkem)>;
    static constexpr int KrokPrubehu = 64;
    std::optional<VystupniStranka> stranka(int index, const PrubehStrany &prubeh) const;
    // How many elements page index lays out.
    qint64 prvkuStrany(int index) const;

    int pocetRadku() const { return int(m_radky.size()); }
    // Values that the template cannot print (a value longer than its boxes), one line per field.
    const QStringList &chyby() const { return m_chyby; }
    bool preruseno() const { return m_preruseno; }
    // Empty, or why the job was refused whole before any page was laid out: the budget it would
    // go past (platform/limity.h), counted from the template and the longest values.
    const QString &mimoRozpocet() const { return m_mimoRozpocet; }
    // How many pages have been built so far (each call of stranka that lays a page out).
    int postavenoStran() const { return m_postaveno; }

private:
    QString zkontrolujRozpocet(const QHash<QString, qsizetype> &delkySloupcu) const;
    void pridej(VystupniStranka &stranka, const QList<Prvek> &prvky, double dy, const QHash<QString, QString> &hodnoty,
                QStringList *chyby) const;

    Sablona m_sablona;
    QHash<QString, QString> m_hodnoty;
    QStringList m_sloupce;            // the columns kept, as "Tabulka.Name"
    QList<QStringList> m_radky;
    QString m_soucet, m_pocet;
    QList<Rozpis> m_stranky;
    bool m_tabulka = false;
    mutable MereniPisma m_mereni;
    std::function<bool(int)> m_prubeh; // only while the constructor runs
    mutable qint64 m_polozenych = 0;
    mutable bool m_preruseno = false;
    QStringList m_chyby;
    QString m_mimoRozpocet;
    std::optional<VystupniStranka> m_prvni;
    mutable int m_postaveno = 0;
    // Only while stranka(index, prubeh) runs.
    mutable const PrubehStrany *m_prubehStrany = nullptr;
    mutable qint64 m_polozenoStrany = 0, m_prvkuStrany = 0;
    mutable bool m_zastavenoStrany = false;
};

// The most characters a text can grow to once filled: its own length and, for each placeholder,
// the longest value of that name (delky: the longest of each name; an amount may double with its
// separators).
qsizetype nejvicZnaku(const QString &text, const QHash<QString, qsizetype> &delky);
// The bytes a laid-out page holds, for the preview's page cache.
qsizetype bajtuStranky(const VystupniStranka &stranka);

// Every page (at most nejviceStran): for slips and for tests; the preview and the printing use a
// Dokument.
QList<VystupniStranka> rozvrhni(const Sablona &sablona, const QHash<QString, QString> &hodnoty,
                                ZdrojTabulky *tabulka, int nejviceStran = std::numeric_limits<int>::max());

} // namespace px42
