#pragma once

#include "hodnotynavrhu.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace px42 {

class NavrhPredlohy;

// The selected item's properties: place and size, text and the value put into it, font, size,
// bold, alignment, frame, and for a field of boxes their count, pitch, filling and what goes into
// the free ones. Every change is one undo step; each field is reached by Alt and its letter.
class PanelVlastnosti final : public QWidget
{
    Q_OBJECT
public:
    // nabidka: the values the "value" box offers.
    PanelVlastnosti(NavrhPredlohy *navrh, const NabidkaHodnot &nabidka, QWidget *rodic = nullptr);

    void ukaz(int polozka);
    int polozka() const { return m_polozka; }

Q_SIGNALS:
    void odmitnuto(); // a change the template cannot take

private:
    void obnov();
    void zmen(const QList<QPair<QByteArray, QString>> &atributy);
    void zmenAtribut(const char *jmeno, const QString &hodnota, const QString &vychozi);
    void zmenPolohu();
    void zmenVelikost();
    void zmenText();
    void vlozHodnotu(int index);

    NavrhPredlohy *m_navrh;
    int m_polozka = -1;
    QLabel *m_prvek = nullptr;
    QDoubleSpinBox *m_x = nullptr, *m_y = nullptr, *m_sirka = nullptr, *m_vyska = nullptr;
    QLineEdit *m_text = nullptr, *m_sk = nullptr;
    QComboBox *m_hodnota = nullptr, *m_pismo = nullptr, *m_zarovnani = nullptr, *m_plneni = nullptr, *m_vypln = nullptr;
    QDoubleSpinBox *m_velikost = nullptr, *m_roztec = nullptr;
    QSpinBox *m_policek = nullptr;
    QCheckBox *m_tucne = nullptr, *m_ramecek = nullptr;
    QList<QWidget *> m_textova; // the fields that only a text has
};

} // namespace px42
