#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are placed in pixels drawn for an 8 pt desktop font. A larger desktop font (or a
// wider one) grows every position and size by the same factor, so no caption is clipped; a
// smaller one keeps the drawn sizes. A display scale (QT_SCALE_FACTOR, a HiDPI screen) is Qt's
// own business and needs nothing here.
namespace meritko {

// At least 1; computed from the application font as it is when asked.
double faktor();

int px(int pixely);
QPoint bod(int x, int y);
QSize velikost(int sirka, int vyska);
QRect obdelnik(int x, int y, int sirka, int vyska);

} // namespace meritko
