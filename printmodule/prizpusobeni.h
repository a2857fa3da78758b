#pragma once

#include "sablona.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <optional>

// Font fitting: a text item's value made to fit its box.
namespace px42 {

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

// Points: a text is never made smaller than this to fit (smaller is not read reliably on paper),
// unless the template asks for less.
constexpr double NejmensiPismo = 6;

// Fits a text item into its box: a value too wide is printed smaller, down to 6 points, and then
// shortened with "…" after a whole letter; a number or a symbol is never shortened and runs past
// the box instead. Box fields are left as they are.
void prizpusob(Prvek &prvek, MereniPisma *mereni = nullptr);

} // namespace px42
