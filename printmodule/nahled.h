#pragma once

#include "rozvrzeni.h"
#include "uloha.h"
#include "vykresleni.h"

#include <QCache>
#include <QDialog>
#include <QImage>

#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace px42 {

class PlochaStranky;

// What the preview needs to know besides its pages. It reads and writes no file of the program's:
// the zoom comes in as text and goes back out through textLupy().
struct NastaveniNahledu {
    QString lupa;      // the zoom of the last preview: "cela", "sirka" or a percentage; empty: page width
    QString nazevPdf;  // the file name the PDF save proposes, without ".pdf"
    QString nazevUlohy; // the print job's name; empty: the preview's caption
    QString tiskarna;  // the printer the print dialog starts with (empty: the system's default)
    // The calibration of the printer chosen in the print dialog (a slip on a form); none for reports.
    std::function<QPointF(const QString &tiskarna)> posun;
    // Pages made for the printer chosen in the print dialog, printed in place of those shown (the
    // calibration page names its printer and its shift).
    std::function<ZdrojStran(const QString &tiskarna)> strankyPro;
    bool kontrolaOkraju = true; // name the fields in the printer's unprintable margin before printing
};

// The preview: page navigation (first, previous, next, last, a page number to type), zoom (whole
// page, page width, 100 %, smaller and larger), print through the system's dialog, save as PDF,
// close. Every page is built once and kept for paging and zooming (the last ones visited, a
// bounded number); only the part of the page on the screen is drawn, so its image never grows
// past the window, whatever the zoom.
class Nahled final : public QDialog
{
    Q_OBJECT
public:
    enum class Lupa { CelaStrana, SirkaStrany, Procenta };

    Nahled(const ZdrojStran &stranky, const QString &titulek, QWidget *rodic = nullptr, const NastaveniNahledu &nastaveni = {});

    int strana() const { return m_strana; }
    int pocetStran() const { return m_stranky.pocet; }
    // The zoom as a factor of the page's real size (1 = 100 %), and how it was chosen.
    double lupa() const { return m_lupa; }
    Lupa druhLupy() const { return m_druhLupy; }
    void jdiNa(int strana);
    void nastavLupu(double lupa);
    void nastavDruhLupy(Lupa druh);
    void tiskni();
    void ulozPdf();
    // The zoom as the settings keep it ("cela", "sirka", "125"), and what the user did.
    QString textLupy() const;
    int stranVytisknuto() const { return m_stranVytisknuto; }
    bool pdfUlozeno() const { return m_pdfUlozeno; }

    // For tests: how many pages the preview asked its source for, and the bytes of the page image
    // it holds.
    int postavenoStran() const { return m_postaveno; }
    qsizetype bajtuObrazu() const { return m_obraz.sizeInBytes(); }

protected:
    void resizeEvent(QResizeEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    friend class PlochaStranky;
    bool klavesa(QKeyEvent *udalost);
    const VystupniStranka &aktualni();
    // Lays page strana out into the cache with progress and a cancel; false when cancelled.
    bool priprav(int strana);
    void uschovej(int strana, VystupniStranka stranka);
    void prekresli();
    void prizpusobLupu();
    double dpi() const;
    void kresli(QPainter &painter, const QRect &oblast);
    Uloha uloha() const;

    ZdrojStran m_stranky;
    QString m_titulek;
    NastaveniNahledu m_nastaveni;
    QCache<int, VystupniStranka> m_pamet; // by bytes (bajtuStranky), within limity::BajtuMezipameti
    std::optional<std::pair<int, VystupniStranka>> m_mimoPamet;
    int m_postaveno = 0;
    int m_strana = 0;
    double m_lupa = 1.0;
    Lupa m_druhLupy = Lupa::SirkaStrany;
    int m_stranVytisknuto = 0;
    bool m_pdfUlozeno = false;

    // The part of the page drawn last: which page, at which resolution, and where in the page's
    // widget.
    QImage m_obraz;
    QRect m_oblastObrazu;
    int m_stranaObrazu = -1;
    double m_dpiObrazu = 0;

    QLabel *m_stav = nullptr;
    QLineEdit *m_cislo = nullptr;
    QLabel *m_zStran = nullptr;
    QComboBox *m_volbaLupy = nullptr;
    QScrollArea *m_plocha = nullptr;
    PlochaStranky *m_list = nullptr;
};

} // namespace px42
