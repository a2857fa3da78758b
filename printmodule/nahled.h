#pragma once

#include "rozvrzeni.h"
#include "vykresleni.h"

#include <QDialog>

class QLabel;
class QScrollArea;

namespace px42 {

// The preview: zoom, page navigation, print through the system's dialog, save as PDF, close.
class Nahled final : public QDialog
{
    Q_OBJECT
public:
    // Only the page shown is built and drawn; the pages stay with the caller.
    Nahled(const ZdrojStran &stranky, const QString &titulek, QWidget *rodic = nullptr);

    int strana() const { return m_strana; }
    double lupa() const { return m_lupa; }
    void jdiNa(int strana);
    void nastavLupu(double lupa);
    void tiskni();
    void ulozPdf();

private:
    void prekresli();
    // Runs a print with a progress dialog when it is long; zruseno tells that the user stopped it.
    bool sPrubehem(const std::function<bool(const Prubeh &)> &prace, bool *zruseno);

    ZdrojStran m_stranky;
    QString m_titulek;
    int m_strana = 0;
    double m_lupa = 1.0;
    QLabel *m_obraz = nullptr;
    QLabel *m_stav = nullptr;
    QScrollArea *m_plocha = nullptr;
};

} // namespace px42
