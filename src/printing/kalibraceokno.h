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
    TKalibrace(const QString &adresarProgramu, const QString &souborPredlohy, QWidget *rodic = nullptr);

    Kalibrace kalibrace() const;
    void nastav(const Kalibrace &kalibrace);
    void tiskniKalibracniStranku();

    void accept() override;
    void reject() override;

private:
    bool uloz(const Kalibrace &kalibrace);

    QString m_adresarProgramu;
    QString m_soubor;
    Kalibrace m_puvodni;
    bool m_zapsano = false;
    QDoubleSpinBox *m_vpravo = nullptr;
    QDoubleSpinBox *m_dolu = nullptr;
};
