#pragma once

#include "printing/kalibrace.h"

#include <QDialog>

class QDoubleSpinBox;

// The printer's calibration for one slip template: the shift right and down, and a calibration
// page to print and lay over a real form. OK keeps the shift; Storno brings back the one it
// had, also after a test print (which stores the shift so that the print module can read it).
class TKalibrace final : public QDialog
{
    Q_OBJECT
public:
    // adresarDat: the folder with Ses/ and Kvitanky.ini; adresarModulu: where the print modules are.
    TKalibrace(const QString &adresarDat, const QString &souborPredlohy, QWidget *rodic = nullptr,
               const QString &adresarModulu = {});

    Kalibrace kalibrace() const;
    void nastav(const Kalibrace &kalibrace);
    void tiskniKalibracniStranku();

    void accept() override;
    void reject() override;

private:
    bool uloz(const Kalibrace &kalibrace);

    QString m_adresarProgramu; // the data folder
    QString m_adresarModulu;
    QString m_soubor;
    Kalibrace m_puvodni;
    bool m_zapsano = false;
    QDoubleSpinBox *m_vpravo = nullptr;
    QDoubleSpinBox *m_dolu = nullptr;
};
