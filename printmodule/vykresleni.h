#pragma once

#include "rozvrzeni.h"

#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace px42 {

// Draws one page on a painter whose device has the given resolution (dots per inch).
void vykresliStranku(QPainter &painter, const VystupniStranka &stranka, double dpi);

// One page as an image, white background: the same input always gives the same pixels.
QImage obrazStranky(const VystupniStranka &stranka, double dpi);

// All pages on a printer or a PDF writer; false when the device could not be painted on.
bool tiskni(QPagedPaintDevice &zarizeni, const QList<VystupniStranka> &stranky);

// All pages to a PDF file.
bool ulozPdf(const QString &cesta, const QList<VystupniStranka> &stranky, const QString &titulek);

} // namespace px42
