#include "zpravy.h"

#include "platform/cp1250.h"
#include "text/ceskezpravy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace zpravy {
namespace {

Zobrazovac &zobrazovac()
{
    static Zobrazovac z;
    return z;
}

std::function<void()> &pipani()
{
    static std::function<void()> p;
    return p;
}

QString &titul()
{
    static QString t = ceskeZpravy::nazevProgramu();
    return t;
}

// A question without Cancel has no escape answer: Esc and the close button must not answer No
// for the user (a No may throw typed work away). QMessageBox would take No as the escape button.
class BoxOkno final : public QMessageBox
{
public:
    BoxOkno(QWidget *rodic, bool lzeZavrit) : QMessageBox(rodic), m_lzeZavrit(lzeZavrit) {}

protected:
    void keyPressEvent(QKeyEvent *udalost) override
    {
        if (!m_lzeZavrit && udalost->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(udalost);
    }
    void closeEvent(QCloseEvent *udalost) override
    {
        if (!m_lzeZavrit) {
            udalost->ignore();
            return;
        }
        QMessageBox::closeEvent(udalost);
    }

private:
    bool m_lzeZavrit;
};

Odpoved ukazSkutecne(const Box &box)
{
    const bool lzeZavrit = box.tlacitka.size() <= 1 || box.tlacitka.contains(Zrusit);
    BoxOkno okno(QApplication::activeWindow(), lzeZavrit);
    okno.setObjectName(QStringLiteral("Zprava"));
    okno.setWindowTitle(box.titulek);
    // Messages carry paths and values the user typed: never rendered as markup.
    okno.setTextFormat(Qt::PlainText);
    okno.setText(box.text);
    switch (box.ikona) {
    case Ikona::Informace: okno.setIcon(QMessageBox::Information); break;
    case Ikona::Varovani: okno.setIcon(QMessageBox::Warning); break;
    case Ikona::Otaznik: okno.setIcon(QMessageBox::Question); break;
    case Ikona::Stop: okno.setIcon(QMessageBox::Critical); break;
    }
    QList<std::pair<QAbstractButton *, Odpoved>> tlacitka;
    for (const Odpoved odpoved : box.tlacitka) {
        QMessageBox::StandardButton druh = QMessageBox::Ok;
        if (odpoved == Ano)
            druh = QMessageBox::Yes;
        else if (odpoved == Ne)
            druh = QMessageBox::No;
        else if (odpoved == Zrusit)
            druh = QMessageBox::Cancel;
        QPushButton *tlacitko = okno.addButton(druh);
        tlacitka.append({tlacitko, odpoved});
        if (odpoved == box.vychozi)
            okno.setDefaultButton(tlacitko);
    }
    if (lzeZavrit)
        okno.setEscapeButton(tlacitka.last().first);
    okno.exec();
    for (const auto &[tlacitko, odpoved] : tlacitka)
        if (okno.clickedButton() == tlacitko)
            return odpoved;
    // Esc or the close button: Cancel where there is one, otherwise the only button.
    return box.tlacitka.contains(Zrusit) ? Zrusit : box.tlacitka.value(0, Ok);
}

} // namespace

void nastavZobrazovac(Zobrazovac z)
{
    zobrazovac() = std::move(z);
}

Odpoved zobraz(const Box &box)
{
    if (zobrazovac())
        return zobrazovac()(box);
    return ukazSkutecne(box);
}

void nastavPipani(std::function<void()> p)
{
    pipani() = std::move(p);
}

void pipni()
{
    if (pipani())
        pipani()();
    else
        QApplication::beep();
}

void nastavTitulAplikace(const QString &t)
{
    // Not the application display name: the desktop would append it to every window title.
    titul() = t;
}

QString titulAplikace()
{
    return titul();
}

} // namespace zpravy

namespace {

QString titulek(const QString &vlastni)
{
    return vlastni.isEmpty() ? zpravy::titulAplikace() : vlastni;
}

void zobrazOk(zpravy::Ikona ikona, const QString &nadpis, const QString &text)
{
    zpravy::zobraz({ikona, titulek(nadpis), text, {zpravy::Ok}, zpravy::Ok});
}

} // namespace

void ZobrazZpravu(const QString &text)
{
    zobrazOk(zpravy::Ikona::Informace, QString(), text);
}

void ZobrazInformaci(const QString &nadpis, const QString &text)
{
    zobrazOk(zpravy::Ikona::Informace, nadpis, text);
}

void ZobrazVarovani(const QString &nadpis, const QString &text)
{
    zobrazOk(zpravy::Ikona::Varovani, nadpis, text);
}

int Dotaz(const QString &nadpis, const QString &text, int styl)
{
    if (styl < 1 || styl > 4)
        return zpravy::Zadna;
    const auto ikona = (styl == 1 || styl == 3) ? zpravy::Ikona::Otaznik : zpravy::Ikona::Varovani;
    QList<zpravy::Odpoved> tlacitka = {zpravy::Ano, zpravy::Ne};
    if (styl >= 3)
        tlacitka.append(zpravy::Zrusit);
    return zpravy::zobraz({ikona, titulek(nadpis), text, tlacitka, zpravy::Ne});
}

QString textChyby(const QString &text)
{
    if (text.isEmpty())
        return text;
    // A character without a code-page byte counts as one after the full stop.
    const int posledni = cp1250::bajtZnaku(text.back());
    return (posledni < 0 || posledni > '.') ? text + u'.' : text;
}

void ZobrazChybu(const QString &text)
{
    zobrazOk(zpravy::Ikona::Stop, QString(), textChyby(text));
}
