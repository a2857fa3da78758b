#pragma once

#include "rozvrzeni.h"

#include <QImage>
#include <QMarginsF>
#include <QPointF>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace px42 {

// Draws one page on a painter whose device has the given resolution (dots per inch).
void vykresliStranku(QPainter &painter, const VystupniStranka &stranka, double dpi);

// One page as an image, white background: the same input always gives the same pixels.
QImage obrazStranky(const VystupniStranka &stranka, double dpi);

// Pages one by one, built when they are needed: how many, and page i.
struct ZdrojStran {
    int pocet = 0;
    std::function<VystupniStranka(int)> stranka;
    // Where a page may take a while (a report): the page with progress and a stop (Dokument).
    std::function<std::optional<VystupniStranka>(int, const Dokument::PrubehStrany &)> strankaSPrubehem = {};
};
ZdrojStran zdrojStran(const QList<VystupniStranka> &stranky);
ZdrojStran zdrojStran(const Dokument &dokument);

// Told after each page how many are done; returning false stops the work.
using Prubeh = std::function<bool(int hotovo)>;

// How the pages go onto paper. Every position is measured from the paper's corner, whatever the
// printer's hardware margins.
struct NaPapir {
    QPointF posun;       // millimetres right and down: the printer's calibration
    bool otocit = false; // a landscape page is turned and sent upright (see otocenaStrana)
};

// A landscape page sent to a printer is turned a quarter turn to the left and sent as an upright
// page of the same size (210 x 102 mm goes as 102 x 210 mm), which every driver feeds the same
// way: the page's right edge becomes the top edge, which goes into the printer first, and the
// page's top edge runs down the left side. An upright page is sent as it is, top edge first.
bool otacetPriTisku(const VystupniStranka &stranka, const NaPapir &papir);
// Where a rectangle of the page (millimetres) lands on the sheet that the printer gets.
QRectF naPapiru(const QRectF &mm, const VystupniStranka &stranka, const NaPapir &papir);

// All pages on a printer or a PDF writer; false when the device could not be painted on or the
// work was stopped. A printer prints the whole page, from the paper's corner.
bool tiskni(QPagedPaintDevice &zarizeni, const ZdrojStran &stranky, const Prubeh &prubeh = {}, const NaPapir &papir = {});

// The margins (millimetres of the sheet) that the printer cannot print on, for the paper this page
// goes on.
QMarginsF okrajeTiskarny(QPrinter &tiskarna, const VystupniStranka &stranka, const NaPapir &papir);
// The fields of the page (texts with something to print, codes) whose ink falls, wholly or in
// part, into those margins (millimetres of the sheet it gets), each named as the user knows it
// (the label the page's values give it, see popisPole) with its value: "Zpráva pro příjemce
// „Záloha“"; a code by its caption.
QStringList poleVOkraji(const VystupniStranka &stranka, const QMarginsF &okraje, const NaPapir &papir);

// All pages to a PDF file, written whole or not at all; chyba gets the system's reason of a failure.
bool ulozPdf(const QString &cesta, const ZdrojStran &stranky, const QString &titulek, const Prubeh &prubeh = {},
             QString *chyba = nullptr);

} // namespace px42
