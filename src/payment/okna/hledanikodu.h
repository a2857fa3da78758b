#pragma once

#include "text/verze.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// Finding the QR codes of an invoice in a picture or a PDF, apart from reading what they say
// (ctenikodu.h): zxing-cpp finds the symbols, poppler-qt6 draws a PDF's pages.
namespace hledanikodu {

// A PDF's page at this resolution gives a code of 2 cm with up to 77 modules (version 15) three
// pixels or more per module.
inline constexpr int RozliseniPdf = 300;
// The budget of one search: the first pages of a PDF, the pixels of one page or picture, and the
// bytes of the file.
inline constexpr int NejvicStran = 10;
inline constexpr qint64 NejvicPixelu = 40'000'000;
inline constexpr qint64 NejvicBajtu = 64LL * 1024 * 1024;

// The texts of every QR code in the picture, in the order found, each once.
QStringList vObrazku(const QImage &obraz);

struct Nalez {
    QStringList kody;    // the codes' texts
    QString chyba;       // the file cannot be read, in the user's language
    QString poznamka;    // the search stopped at the budget: what was left out
    bool zruseno = false;
};

// Called after each page, from 1; false cancels the search.
using Prubeh = std::function<bool(int strana, int stran)>;

// A picture (PNG, JPEG, BMP, TIFF, WebP as Qt reads them, turned upright by its EXIF orientation)
// or a PDF, told apart by their content, not their names.
Nalez vSouboru(const QString &cesta, Verze verze, const Prubeh &prubeh = {});

} // namespace hledanikodu
