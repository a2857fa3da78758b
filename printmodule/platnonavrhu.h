#pragma once

#include "podklad.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

namespace px42 {

class NavrhPredlohy;

// The designer's page: the template drawn by the module's own drawing routine from its own
// layout, over the picture of the form, with the items' outlines and names. Items are selected by
// a click or by Tab, moved by dragging or by the arrow keys (0.5 mm, with Shift 0.1 mm), resized
// by the handles or by Ctrl with the arrow keys.
class PlatnoNavrhu final : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Krok = 0.5, JemnyKrok = 0.1; // millimetres

    explicit PlatnoNavrhu(NavrhPredlohy *navrh, QWidget *rodic = nullptr);

    int vybrana() const { return m_vybrana; }
    void vyber(int polozka);
    double lupa() const { return m_lupa; }
    void nastavLupu(double lupa);
    void nastavObrysy(bool ano);
    void nastavNazvy(bool ano);
    // The picture and the way from its pixels to the page's millimetres.
    void nastavPodklad(const QImage &obraz, const QTransform &naMm, int kryti);
    void ukazPodklad(bool ano);
    // A dragged item's edges catch on the form's lines within this many millimetres (Alt: not).
    static constexpr double DosahPrichyceni = 0.8;
    // The next two clicks name two points of the picture (bodObrazku).
    void zacniUmistovani();
    void skonciUmistovani();
    bool umistuje() const { return m_umistovani; }

    QPointF naMm(const QPointF &px) const;
    QPointF naPx(const QPointF &mm) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void vyberZmenen(int polozka);
    void poloha(const QPointF &mm);
    void bodObrazku(const QPointF &pixel, const QPointF &mm);
    void odstranit();

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    bool focusNextPrevChild(bool dalsi) override;

private:
    double pxNaMm() const;
    int zasah(const QPointF &mm) const;
    int uchyt(const QPointF &px) const; // the handle under the point: 0..7, or -1
    QList<QRectF> uchyty(const QRectF &px) const;
    void prizpusobVelikost();

    NavrhPredlohy *m_navrh;
    int m_vybrana = -1;
    double m_lupa = 1.5;
    bool m_obrysy = true;
    bool m_nazvy = false;
    QImage m_podklad;
    CaryPodkladu m_cary;
    QTransform m_podkladNaMm;
    int m_kryti = 50;
    bool m_ukazPodklad = true;
    bool m_umistovani = false;

    struct Tah {
        bool aktivni = false;
        int uchyt = -1; // -1 moves
        QPointF zacatekMm;
        QRectF puvodni; // mm; a line: its two ends
        int cislo = 0;
    } m_tah;
    int m_cisloTahu = 0;
};

} // namespace px42
