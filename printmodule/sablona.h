#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// A print template: pages in millimetres with text boxes, lines and rectangles, and for the
// reports the bands of a table (header on every page, one data band per row, a summary after
// the last row, a footer on every page).
namespace px42 {

enum class Zarovnani { Vlevo, Stred, Vpravo };

struct Prvek {
    enum class Druh { Text, Cara, Obdelnik } druh = Druh::Text;
    QRectF mm;              // text box and rectangle: the box; line: from topLeft to bottomRight
    QString text;           // with [Name] placeholders
    QString pismo = QStringLiteral("Liberation Sans");
    double velikost = 10;   // points
    bool tucne = false;
    Zarovnani zarovnani = Zarovnani::Vlevo;
    bool ramecek = false;
    bool zalamovat = false;
    double tloustka = 0.2;  // line width in millimetres
};

struct Pas {
    double y = 0;      // top of the band on the page (header, footer, first data row)
    double vyska = 0;  // height of one band
    QList<Prvek> prvky; // positions relative to the band's top
    bool existuje = false;
};

struct Sablona {
    QString nazev, popis, autor;
    double sirka = 210, vyska = 297; // paper in millimetres
    double okraj = 10;               // bottom limit for data bands
    QList<Prvek> prvky;              // on every page
    Pas hlavicka, data, souhrn, paticka;
};

// Reads a template; a damaged or hostile file gives false and a message in chyba.
bool nactiSablonu(const QByteArray &obsah, Sablona *sablona, QString *chyba);
bool nactiSablonuZeSouboru(const QString &cesta, Sablona *sablona, QString *chyba);

} // namespace px42
