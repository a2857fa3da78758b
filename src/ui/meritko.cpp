#include "ui/meritko.h"

#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace meritko {

namespace {

// Line height and average letter width of DejaVu Sans 8 pt at 96 dpi, the font the windows
// were drawn for.
constexpr double VyskaVzoru = 12.8;
constexpr double SirkaVzoru = 5.58;

} // namespace

double faktor()
{
    // Asked once per placed widget; remember the answer for the font it was computed from (by
    // its key: a font object must not outlive the application).
    static QString posledni;
    static double vysledek = 1.0;
    const QFont pismo = QApplication::font();
    if (pismo.key() != posledni) {
        const QFontMetricsF metriky(pismo);
        vysledek = std::max({1.0, metriky.height() / VyskaVzoru, metriky.averageCharWidth() / SirkaVzoru});
        posledni = pismo.key();
    }
    return vysledek;
}

int px(int pixely)
{
    return int(std::lround(pixely * faktor()));
}

QPoint bod(int x, int y)
{
    return {px(x), px(y)};
}

QSize velikost(int sirka, int vyska)
{
    return {px(sirka), px(vyska)};
}

QRect obdelnik(int x, int y, int sirka, int vyska)
{
    // Scale the edges, not the sizes, so neighbours that touched still touch.
    const int vlevo = px(x), nahore = px(y);
    return {vlevo, nahore, px(x + sirka) - vlevo, px(y + vyska) - nahore};
}

} // namespace meritko
