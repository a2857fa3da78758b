#pragma once

#include "hodnotynavrhu.h"
#include "navrhpredlohy.h"
#include "podklad.h"

#include <QDialog>
#include <QHash>

class QAction;
class QLabel;
class QScrollArea;

namespace px42 {

class PanelVlastnosti;
class PlatnoNavrhu;

// The template designer: the page as it prints, over the picture of the real form; the items
// selected, moved and resized with the mouse or the keyboard; their properties beside the page;
// undo and redo of every step; saved in place into the same file.
class Navrhar final : public QDialog
{
    Q_OBJECT
public:
    // hodnoty: the open slip's values; empty for the sample values. nabidka: the values the
    // program hands over, with their meanings and samples (rozlozNabidku).
    Navrhar(const QString &cesta, const QHash<QString, QString> &hodnoty, const NabidkaHodnot &nabidka = {},
            QWidget *rodic = nullptr);

    bool otevreno() const { return m_otevreno; }
    NavrhPredlohy *navrh() { return &m_navrh; }
    PlatnoNavrhu *platno() { return m_platno; }
    const Podklad &podklad() const { return m_podklad; }

    bool uloz();
    // Loads the picture of the form; false (and the user told why) when it cannot be read.
    bool nactiPodklad(const QString &soubor, int strana = 0);
    void pridejText();
    void duplikuj();
    void odstran();
    void nahled();

    void reject() override;

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    QImage nactiSPrubehem(const QString &soubor, int strana, double *mmNaPixel, QString *duvod);
    QAction *akce(const char *jmeno, const QString &text, const QKeySequence &zkratka, const std::function<void()> &obsluha);
    void vyberObrazek();
    void umisti();
    void bodObrazku(const QPointF &pixel, const QPointF &mm);
    void obnovStav();
    void zobrazPodklad();
    void upozorni(const QString &text);

    NavrhPredlohy m_navrh;
    QHash<QString, QString> m_hodnoty;
    QHash<QString, QString> m_vzorove;
    bool m_otevreno = false;
    bool m_ukazano = false; // shown once: the first show fits the page into view
    Podklad m_podklad;
    QImage m_obrazek;
    QList<QPair<QPointF, QPointF>> m_body; // picture pixel, page mm
    PlatnoNavrhu *m_platno = nullptr;
    PanelVlastnosti *m_panel = nullptr;
    QScrollArea *m_plocha = nullptr;
    QLabel *m_stav = nullptr;
    QLabel *m_varovani = nullptr;
    QAction *m_ulozit = nullptr;
};

} // namespace px42
