// The print module's C interface. All texts are zero-terminated Windows-1250.
#include "nahled.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "tabulkaprotisk.h"
#include "texty.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringDecoder>

namespace {

QString text(const char *bajty)
{
    if (!bajty)
        return {};
    QStringDecoder dekoder("windows-1250");
    return dekoder.decode(QByteArrayView(bajty, qstrlen(bajty)));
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

void sestava(const char *sablona, const char *titulek, const char *hodnoty, const TabulkaProTisk *tabulka)
{
    if (!qApp)
        return;
    const QString cesta = text(sablona);
    px42::Sablona s;
    QString chyba;
    if (!px42::nactiSablonuZeSouboru(cesta, &s, &chyba)) {
        QMessageBox::warning(QApplication::activeWindow(), text(titulek),
                             px42::tm(px42::textyModulu().chybaSablony) + QStringLiteral(" \"") + cesta
                                 + QStringLiteral("\":\n") + chyba);
        return;
    }
    px42::ZdrojTabulky z;
    if (tabulka)
        z = zdroj(tabulka);
    const auto stranky = px42::rozvrhni(s, px42::rozlozHodnoty(text(hodnoty)), tabulka ? &z : nullptr);
    px42::Nahled nahled(stranky, text(titulek), QApplication::activeWindow());
    nahled.exec();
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

Q_DECL_EXPORT void SestavaNeDB(void *, const char *sablona, const char *titulek, const char *hodnoty, int)
{
    try {
        sestava(sablona, titulek, hodnoty, nullptr);
    } catch (...) {
        // Nothing may cross into the caller.
    }
}

Q_DECL_EXPORT void SestavaStandard(void *, const char *sablona, const char *titulek, const char *hodnoty, int,
                                   const TabulkaProTisk *tabulka)
{
    try {
        sestava(sablona, titulek, hodnoty, tabulka);
    } catch (...) {
    }
}

} // extern "C"
