#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The save and input dialogs of the program, each behind a seam that tests answer in advance.
struct VolbaSouboru {
    QString cesta;
    int typ = 0; // index of the chosen name filter
};

struct ZadaniUlozeni {
    QString titulek;
    QString slozka;
    QString jmeno;
    QStringList filtry;
    int typ = 0;
    bool ptatSePrepsani = false;
    QString priponaNavic; // appended to a name typed without one, without the dot
};

using UkladaciDialog = std::function<std::optional<VolbaSouboru>(const ZadaniUlozeni &)>;
void nastavUkladaciDialog(UkladaciDialog dialog);
std::optional<VolbaSouboru> vyberSouborKUlozeni(QWidget *rodic, const ZadaniUlozeni &zadani);

using VstupniDialog = std::function<std::optional<QString>(const QString &titulek, const QString &vyzva, const QString &text)>;
void nastavVstupniDialog(VstupniDialog dialog);
std::optional<QString> zadejText(QWidget *rodic, const QString &titulek, const QString &vyzva, const QString &text,
                                 int nejdelsi = 0);
