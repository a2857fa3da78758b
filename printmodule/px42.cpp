// The print module's C interface. All texts are zero-terminated Windows-1250; the template's path
// comes as jmena::doModulu writes it, so that any name the file system holds reaches the file.
#include "hodnotynavrhu.h"
#include "kalibracnistrana.h"
#include "nahled.h"
#include "navrhar.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "tabulkaprotisk.h"
#include "texty.h"
#include "vykresleni.h"

#include "platform/cp1250.h"
#include "platform/jmena.h"
#include "printing/kalibrace.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QFileInfo>
#include <QProgressDialog>
#include <QMessageBox>

#include <optional>

namespace {

// Every message of the module is plain text: a template's file name or a value is never read
// as markup.
void varovani(QWidget *rodic, const QString &nadpis, const QString &zprava)
{
    QMessageBox okno(QMessageBox::Warning, nadpis, zprava, QMessageBox::Ok, rodic);
    okno.setObjectName(QStringLiteral("ZpravaModulu"));
    okno.setTextFormat(Qt::PlainText);
    okno.exec();
}

QString text(const char *bajty)
{
    return bajty ? cp1250::naText(bajty, qsizetype(qstrlen(bajty))) : QString();
}

// The name the PDF save proposes: a slip's number and recipient ("Kvitance 001 Vodárna"), a
// report's title and today's date ("Sestava základní 2026-12-16"); without the characters that
// file names cannot hold.
QString nazevPdf(const QString &titulek, const QString &prijemce, bool sestava)
{
    QString nazev;
    if (sestava) {
        nazev = titulek + u' ' + QDate::currentDate().toString(Qt::ISODate);
    } else {
        static const QRegularExpression Cislo(QStringLiteral("(\\d+)\\.slo$"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = Cislo.match(titulek.trimmed());
        nazev = px42::tm(px42::textyModulu().kvitance);
        if (m.hasMatch())
            nazev += u' ' + m.captured(1);
        if (!prijemce.trimmed().isEmpty())
            nazev += u' ' + prijemce.simplified();
    }
    static const QRegularExpression Zakazane(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    nazev.replace(Zakazane, QStringLiteral("_"));
    return nazev.simplified().left(120).trimmed();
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
    if (t->sloupecSouctu)
        z.sloupecSouctu = text(t->sloupecSouctu(t->kontext));
    if (t->sloupecMeny)
        z.sloupecMeny = text(t->sloupecMeny(t->kontext));
    return z;
}

void sestava(const char *sablona, const char *titulek, const char *hodnoty, const TabulkaProTisk *tabulka, int rezim)
{
    if (!qApp)
        return;
    const QString cesta = jmena::zModulu(sablona ? QByteArrayView(sablona) : QByteArrayView());
    const QString nadpis = text(titulek);
    QWidget *rodic = QApplication::activeWindow();
    px42::Sablona s;
    QString chyba;
    if (!px42::nactiSablonuZeSouboru(cesta, &s, &chyba)) {
        varovani(rodic, nadpis,
                 px42::tm(px42::textyModulu().chybaSablony) + QStringLiteral(" \"") + jmena::kZobrazeni(cesta)
                     + QStringLiteral("\":\n") + chyba);
        return;
    }
#ifdef PX42_SLOVENSKY
    px42::pouzijSlovenstinu(&s);
#endif
    const QString ini = iniKPredloze(cesta);
    const QString soubor = QFileInfo(cesta).fileName();
    const QHash<QString, QString> seznam = px42::rozlozHodnoty(text(hodnoty));
    px42::NastaveniNahledu nastaveni;
    nastaveni.cestaIni = ini;
    nastaveni.nazevPdf = nazevPdf(nadpis, tabulka ? QString() : seznam.value(QStringLiteral("Pr_Nazev")), tabulka != nullptr);
    if (!tabulka) {
        // A slip lands on a pre-printed form only with the printer's calibration, applied on the
        // way to the printer chosen in the print dialog: the preview and the PDF show the page as
        // designed. Reports are printed on plain paper and are never moved.
        if (rezim == RezimKalibrace) {
            auto strankyPro = [s, ini, soubor, seznam](const QString &tiskarna) {
                const Kalibrace k = nactiKalibraci(ini, soubor, tiskarna);
                return px42::zdrojStran(
                    QList<px42::VystupniStranka>{px42::kalibracniStrana(s, k.vpravo, k.dolu, tiskarna, seznam)});
            };
            nastaveni.tiskarna = seznam.value(QStringLiteral("Tiskarna"));
            nastaveni.strankyPro = strankyPro;
            nastaveni.kontrolaOkraju = false; // the scale runs to the edge on purpose
            px42::Nahled nahled(strankyPro(nastaveni.tiskarna), nadpis, rodic, nastaveni);
            nahled.exec();
            return;
        }
        nastaveni.posun = [ini, soubor](const QString &tiskarna) {
            const Kalibrace k = nactiKalibraci(ini, soubor, tiskarna);
            return QPointF(k.vpravo, k.dolu);
        };
    }
    px42::ZdrojTabulky z;
    if (tabulka)
        z = zdroj(tabulka);
    std::optional<QProgressDialog> prubeh;
    prubeh.emplace(px42::tm(px42::textyModulu().priprava), px42::tm(px42::textyModulu().zrusit), 0, 0, rodic);
    prubeh->setWindowModality(Qt::WindowModal);
    prubeh->setMinimumDuration(500);
    const px42::Dokument dokument(s, seznam, tabulka ? &z : nullptr, [&](int) {
        prubeh->setValue(0); // keeps the window painted while the rows are read
        return !prubeh->wasCanceled();
    });
    prubeh.reset(); // gone before the preview, or its timer would show it over the preview
    if (dokument.preruseno())
        return; // stopped by the user: nothing half laid out is shown
    if (!dokument.mimoRozpocet().isEmpty()) {
        varovani(rodic, nadpis, px42::tm(px42::textyModulu().mimoRozpocet) + u'\n' + dokument.mimoRozpocet());
        return;
    }
    if (!dokument.chyby().isEmpty()) {
        // A number cut short on a form is a payment to somewhere else: nothing is printed.
        varovani(rodic, nadpis, px42::tm(px42::textyModulu().nelzeTisknout) + u'\n' + dokument.chyby().join(u'\n'));
        return;
    }
    // What lies off the page would print in part or not at all: said before the preview.
    if (const QStringList mimo = px42::prvkyMimoStranku(s); !mimo.isEmpty()) {
        constexpr int Nejvice = 20;
        QString vypis = mimo.mid(0, Nejvice).join(u'\n');
        if (mimo.size() > Nejvice)
            vypis += QStringLiteral("\n… (+%1)").arg(mimo.size() - Nejvice);
        varovani(rodic, nadpis, px42::tm(px42::textyModulu().mimoStranku) + u'\n' + vypis);
    }
    px42::Nahled nahled(px42::zdrojStran(dokument), nadpis, rodic, nastaveni);
    nahled.exec();
}

// The template designer over the template file, with the open slip's values (none: sample values)
// and the program's offer of values (none: the names of the values handed).
void navrhar(const char *sablona, const char *hodnoty, const char *nabidka)
{
    if (!qApp)
        return;
    px42::Navrhar okno(jmena::zModulu(sablona ? QByteArrayView(sablona) : QByteArrayView()), px42::rozlozHodnoty(text(hodnoty)),
                       px42::rozlozNabidku(text(nabidka)), QApplication::activeWindow());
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
        navrhar(sablona, hodnoty, nullptr);
    } catch (...) {
    }
}

Q_DECL_EXPORT void NavrharPredlohyNabidka(void *, const char *sablona, const char *, const char *hodnoty, int, const char *nabidka)
{
    try {
        navrhar(sablona, hodnoty, nabidka);
    } catch (...) {
    }
}

} // extern "C"
