// The print module's C interface. All texts are zero-terminated Windows-1250.
#include "kalibracnistrana.h"
#include "nahled.h"
#include "navrhar.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "tabulkaprotisk.h"
#include "texty.h"
#include "vykresleni.h"

#include "platform/cp1250.h"
#include "printing/kalibrace.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QMessageBox>

#include <optional>

namespace {

QString text(const char *bajty)
{
    return bajty ? cp1250::naText(bajty, qsizetype(qstrlen(bajty))) : QString();
}

px42::ZdrojTabulky zdroj(const TabulkaProTisk *t)
{
    px42::ZdrojTabulky z;
    const int sloupcu = t->pocetSloupcu ? std::max(0, t->pocetSloupcu(t->kontext)) : 0;
    for (int s = 0; s < sloupcu; ++s)
        z.sloupce << text(t->nazevSloupce ? t->nazevSloupce(t->kontext, s) : nullptr);
    z.prvni = [t] {
        if (!t->prvni || !t->konec)
            return false;
        t->prvni(t->kontext);
        return t->konec(t->kontext) == 0;
    };
    z.dalsi = [t] {
        if (!t->dalsi || !t->konec)
            return false;
        t->dalsi(t->kontext);
        return t->konec(t->kontext) == 0;
    };
    z.hodnota = [t](int s) { return text(t->hodnota ? t->hodnota(t->kontext, s) : nullptr); };
    return z;
}

void sestava(const char *sablona, const char *titulek, const char *hodnoty, const TabulkaProTisk *tabulka, int rezim)
{
    if (!qApp)
        return;
    const QString cesta = text(sablona);
    const QString nadpis = text(titulek);
    QWidget *rodic = QApplication::activeWindow();
    px42::Sablona s;
    QString chyba;
    if (!px42::nactiSablonuZeSouboru(cesta, &s, &chyba)) {
        QMessageBox::warning(rodic, nadpis,
                             px42::tm(px42::textyModulu().chybaSablony) + QStringLiteral(" \"") + cesta
                                 + QStringLiteral("\":\n") + chyba);
        return;
    }
#ifdef PX42_SLOVENSKY
    px42::pouzijSlovenstinu(&s);
#endif
    if (!tabulka) {
        // A slip lands on a pre-printed form only with the printer's calibration; reports are
        // printed on plain paper and are never moved.
        const Kalibrace k = nactiKalibraci(iniKPredloze(cesta), QFileInfo(cesta).fileName());
        if (rezim == RezimKalibrace) {
            const QList<px42::VystupniStranka> stranky{px42::kalibracniStrana(s, k.vpravo, k.dolu)};
            px42::Nahled nahled(px42::zdrojStran(stranky), nadpis, rodic);
            nahled.exec();
            return;
        }
        px42::posun(&s, k.vpravo, k.dolu);
    }
    px42::ZdrojTabulky z;
    if (tabulka)
        z = zdroj(tabulka);
    std::optional<QProgressDialog> prubeh;
    prubeh.emplace(px42::tm(px42::textyModulu().priprava), QString(), 0, 0, rodic);
    prubeh->setWindowModality(Qt::WindowModal);
    prubeh->setMinimumDuration(500);
    const px42::Dokument dokument(s, px42::rozlozHodnoty(text(hodnoty)), tabulka ? &z : nullptr, [&](int) {
        prubeh->setValue(0); // keeps the window painted while the rows are read
        return true;
    });
    prubeh.reset(); // gone before the preview, or its timer would show it over the preview
    if (!dokument.chyby().isEmpty()) {
        // A number cut short on a form is a payment to somewhere else: nothing is printed.
        QMessageBox::warning(rodic, nadpis,
                             px42::tm(px42::textyModulu().nelzeTisknout) + u'\n' + dokument.chyby().join(u'\n'));
        return;
    }
    px42::Nahled nahled(px42::zdrojStran(dokument), nadpis, rodic);
    nahled.exec();
}

// The template designer over the template file, with the open slip's values (none: sample values).
void navrhar(const char *sablona, const char *hodnoty)
{
    if (!qApp)
        return;
    px42::Navrhar okno(text(sablona), px42::rozlozHodnoty(text(hodnoty)), QApplication::activeWindow());
    okno.exec();
}

} // namespace

extern "C" {

Q_DECL_EXPORT const char *OznaceniVerzeDLL(void)
{
#ifdef PX42_SLOVENSKY
    return "PX42_SLOV " KVITANKY_VERZE;
#else
    return "PX42 " KVITANKY_VERZE;
#endif
}

Q_DECL_EXPORT void SestavaNeDB(void *, const char *sablona, const char *titulek, const char *hodnoty, int rezim)
{
    try {
        sestava(sablona, titulek, hodnoty, nullptr, rezim);
    } catch (...) {
        // Nothing may cross into the caller.
    }
}

Q_DECL_EXPORT void SestavaStandard(void *, const char *sablona, const char *titulek, const char *hodnoty, int rezim,
                                   const TabulkaProTisk *tabulka)
{
    try {
        sestava(sablona, titulek, hodnoty, tabulka, rezim);
    } catch (...) {
    }
}

Q_DECL_EXPORT void NavrharPredlohy(void *, const char *sablona, const char *, const char *hodnoty, int)
{
    try {
        navrhar(sablona, hodnoty);
    } catch (...) {
    }
}

} // extern "C"
