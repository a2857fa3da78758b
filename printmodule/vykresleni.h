#pragma once

#include "rozvrzeni.h"

#include <QImage>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace px42 {

// Draws one page on a painter whose device has the given resolution (dots per inch).
void vykresliStranku(QPainter &painter, const VystupniStranka &stranka, double dpi);

// One page as an image, white background: the same input always gives the same pixels.
QImage obrazStranky(const VystupniStranka &stranka, double dpi);

// Pages one by one, built when they are needed: how many, and page i.
struct ZdrojStran {
    int pocet = 0;
    std::function<VystupniStranka(int)> stranka;
};
ZdrojStran zdrojStran(const QList<VystupniStranka> &stranky);
ZdrojStran zdrojStran(const Dokument &dokument);

// Told after each page how many are done; returning false stops the work.
using Prubeh = std::function<bool(int hotovo)>;

// All pages on a printer or a PDF writer; false when the device could not be painted on or the
// work was stopped.
bool tiskni(QPagedPaintDevice &zarizeni, const ZdrojStran &stranky, const Prubeh &prubeh = {});

// All pages to a PDF file, written whole or not at all; chyba gets the system's reason of a failure.
bool ulozPdf(const QString &cesta, const ZdrojStran &stranky, const QString &titulek, const Prubeh &prubeh = {},
             QString *chyba = nullptr);

} // namespace px42
