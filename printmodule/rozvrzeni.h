#pragma once

#include "sablona.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>

// The layout engine: a template and its values become pages of positioned items, in
// millimetres, independent of any device.
namespace px42 {

struct VystupniStranka {
    QSizeF mm;
    QList<Prvek> prvky; // absolute positions, placeholders replaced, texts fitted to their boxes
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

// Replaces [Name] by its value and [Name:castka] by the value written as an amount; unknown
// names stay. A part in braces, {like this [Name]}, is printed only when none of the values in it
// is empty, so that separators do not dangle around a missing value.
QString doplnText(const QString &text, const QHash<QString, QString> &hodnoty);

// An amount ("1250,50", "-3", "1 250,50") as printed in a report: thousands separated by a
// no-break space, two decimals ("1 250,50"). A text that is not an amount comes back unchanged.
QString formatujCastku(const QString &castka);

// Whether a text is a payment code that a QR element may encode: a QR Platba text ("SPD*...") or a
// PAY by square text (base32hex). Anything else, a placeholder left unfilled above all, is not.
bool jeKodPlatby(const QString &text);

// The sum of a column of amounts written as "1250,50", in the same form; a text that is not an
// amount adds nothing.
QString secti(const QStringList &castky);

// The caller names a field for its messages by the value "Popisek.<name>" (for example
// "Popisek.Pr_Castka" = "Částka").
inline const QString PredponaPopisku = QStringLiteral("Popisek.");
// The name of a field for a message: the caller's name of the one value it prints, else its text.
QString popisPole(const QString &text, const QHash<QString, QString> &hodnoty);

// Font metrics kept between the texts of one layout (measuring is most of its cost). It lives
// with the layout, never past the application.
class MereniPisma
{
public:
    const QFontMetricsF &metriky(const QString &rodina, bool tucne);
    const QFont &pismo() const { return m_pismo; } // the font of the last metrics
    // How many times a text was laid out to see whether it fits: the cost of fitting.
    void zapocitejMereni() { ++m_pocetMereni; }
    qint64 pocetMereni() const { return m_pocetMereni; }

private:
    QString m_rodina;
    bool m_tucne = false;
    QFont m_pismo;
    std::optional<QFontMetricsF> m_metriky;
    qint64 m_pocetMereni = 0;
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

    int pocetRadku() const { return int(m_radky.size()); }
    // Values that the template cannot print (a value longer than its boxes), one line per field.
    const QStringList &chyby() const { return m_chyby; }
    bool preruseno() const { return m_preruseno; }
    // How many pages have been built so far (each call of stranka that lays a page out).
    int postavenoStran() const { return m_postaveno; }

private:
    struct Rozpis {
        int od = 0, radku = 0;   // the rows on the page
        bool souhrn = false;     // the summary follows them
    };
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
    std::optional<VystupniStranka> m_prvni;
    mutable int m_postaveno = 0;
};

// Every page (at most nejviceStran): for slips and for tests; the preview and the printing use a
// Dokument.
QList<VystupniStranka> rozvrhni(const Sablona &sablona, const QHash<QString, QString> &hodnoty,
                                ZdrojTabulky *tabulka, int nejviceStran = std::numeric_limits<int>::max());

// Fits a text item into its box: a value too wide is printed smaller, down to 6 points, and then
// shortened with "…" after a whole letter; a number or a symbol is never shortened and runs past
// the box instead. Box fields are left as they are.
void prizpusob(Prvek &prvek, MereniPisma *mereni = nullptr);

} // namespace px42
