#pragma once

#include "printing/kalibrace.h"
#include "settings/adresare.h"

#include <QDialog>
#include <QHash>
#include <QMap>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// The printers the system knows, and its default one.
struct SeznamTiskaren {
    QStringList jmena;
    QString vychozi;
};
// The system's printers (Qt's print support); a test puts its own list in place (empty: the system's).
SeznamTiskaren tiskarnySystemu();
void nastavTiskarny(std::function<SeznamTiskaren()> zdroj);

// The printer's calibration for one slip template: the printer it is for (the default printer
// first; the template's own shift for printers without their own), the shift right and down, and
// a calibration page to print and lay over a real form. OK keeps the shifts set for each printer;
// Storno brings back those the dialog started with, also after a test print (which stores the
// shift so that the print module can read it).
class TKalibrace final : public QDialog
{
    Q_OBJECT
public:
    // The template and Kvitanky.ini are in the data folder, the print modules in the program's.
    TKalibrace(const Adresare &adresare, const QString &souborPredlohy, QWidget *rodic = nullptr);

    // The printer shown (empty: the template's own shift) and its shift.
    QString tiskarna() const;
    Kalibrace kalibrace() const;
    void nastav(const Kalibrace &kalibrace);
    void tiskniKalibracniStranku();

    void accept() override;
    void reject() override;

private:
    void zmenTiskarnu();
    void ukazKalibraci();
    bool uloz(const QList<ZmenaKalibrace> &zmeny);

    Adresare m_adresare;
    QString m_soubor;
    QString m_ini;
    QString m_zobrazena;               // the printer whose shift the fields show
    QHash<QString, Kalibrace> m_puvodni; // as read, per printer ("" the template's own)
    QMap<QString, Kalibrace> m_upravy;   // as set in the fields, per printer (sorted: the file stays in order)
    QStringList m_zapsane;               // printers whose shift a test print stored
    QComboBox *m_tiskarny = nullptr;
    QLabel *m_bezVlastniho = nullptr;
    QDoubleSpinBox *m_vpravo = nullptr;
    QDoubleSpinBox *m_dolu = nullptr;
};
