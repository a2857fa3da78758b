#include "ui/velikostokna.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace velikostOkna {

namespace {

// Lays the dialog buttons out in the order they were added (Windows' habit, the one the windows
// were drawn with), also on desktops that put Ok last.
class PoradiTlacitek final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *volba, const QWidget *widget, QStyleHintReturn *navrat) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, volba, widget, navrat);
    }
};

QStyle *styl()
{
    static QPointer<QStyle> s;
    if (!s) {
        s = new PoradiTlacitek;
        s->setParent(qApp);
    }
    return s;
}

const char *const Nakreslena = "nakreslenaVelikost";

QSize potrebna(QWidget *okno)
{
    for (QWidget *ovladac : okno->findChildren<QWidget *>()) {
        const QVariant velikost = ovladac->property(Nakreslena);
        if (velikost.isValid())
            ovladac->setMinimumSize(velikost.toSize().expandedTo(ovladac->sizeHint()));
    }
    if (QLayout *rozlozeni = okno->layout()) {
        rozlozeni->activate();
        return rozlozeni->totalMinimumSize();
    }
    return okno->minimumSizeHint();
}

} // namespace

QSize ramecek()
{
    // A common title bar and thin borders; the exact frame is known only once the window is shown.
    return {8, 40};
}

QSize plocha(const QWidget *okno)
{
    const QScreen *obrazovka = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!obrazovka)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return obrazovka->availableGeometry().size() - ramecek();
}

void nakreslena(QWidget *ovladac, QSize velikost)
{
    ovladac->setProperty(Nakreslena, velikost);
}

void pevna(QWidget *okno, QSize nakreslena)
{
    okno->setFixedSize(nakreslena.expandedTo(potrebna(okno)));
}

void nejmensi(QWidget *okno, QSize nakreslena)
{
    const QSize velikost = nakreslena.boundedTo(plocha(okno)).expandedTo(potrebna(okno));
    okno->setMinimumSize(velikost);
    okno->resize(velikost);
}

int sirkaPole(const QWidget *pole, int nakreslena)
{
    // DejaVu Sans 8 pt: 6 pixels an average letter.
    return std::max(nakreslena, nakreslena * pole->fontMetrics().averageCharWidth() / 6);
}

QDialogButtonBox *radaTlacitek(QWidget *rodic, std::initializer_list<std::pair<QPushButton *, QDialogButtonBox::ButtonRole>> tlacitka)
{
    auto *rada = new QDialogButtonBox(rodic);
    rada->setStyle(styl());
    for (const auto &[tlacitko, role] : tlacitka) {
        nakreslena(tlacitko, {75, 25});
        rada->addButton(tlacitko, role);
    }
    return rada;
}

} // namespace velikostOkna
