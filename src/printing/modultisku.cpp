#include "modultisku.h"

#include "tabulkaprotisk.h"
#include "platform/cp1250.h"
#include "printing/zdrojsestavy.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>

namespace modulTisku {

QString cestaModulu(const QString &adresarProgramu, int verze)
{
    if (verze == 0)
        return adresarProgramu + QStringLiteral("PX42.so");
    if (verze == 1)
        return adresarProgramu + QStringLiteral("PX42_SLOV.so");
    return {};
}

QString seznamHodnot(const QStringList &dvojice)
{
    return dvojice.join(u'|');
}

} // namespace modulTisku

namespace {

// Loads the module for one call and frees it, also when the call throws.
class NactenyModul
{
public:
    NactenyModul(const QString &adresarProgramu, int verze)
    {
        const QString cesta = modulTisku::cestaModulu(adresarProgramu, verze);
        if (!cesta.isEmpty() && QFileInfo(cesta).isAbsolute()) {
            m_knihovna.setFileName(cesta);
            m_knihovna.load();
        }
    }
    ~NactenyModul()
    {
        if (m_knihovna.isLoaded())
            m_knihovna.unload();
    }
    NactenyModul(const NactenyModul &) = delete;
    NactenyModul &operator=(const NactenyModul &) = delete;

    bool nacteno() const { return m_knihovna.isLoaded(); }
    QFunctionPointer funkce(const char *jmeno) { return m_knihovna.resolve(jmeno); }

private:
    QLibrary m_knihovna;
};

// The report's rows seen through the module's C interface.
struct KontextTabulky {
    ZdrojSestavy *tabulka;
    QByteArray text;
};

TabulkaProTisk rozhraniTabulky(KontextTabulky &kontext)
{
    TabulkaProTisk t{};
    t.kontext = &kontext;
    t.pocetSloupcu = [](void *k) { return static_cast<KontextTabulky *>(k)->tabulka->pocetSloupcu(); };
    t.nazevSloupce = [](void *k, int s) -> const char * {
        auto *kt = static_cast<KontextTabulky *>(k);
        kt->text = cp1250::naBajty(kt->tabulka->nazevSloupce(s));
        return kt->text.constData();
    };
    t.prvni = [](void *k) { static_cast<KontextTabulky *>(k)->tabulka->prvni(); };
    t.dalsi = [](void *k) { static_cast<KontextTabulky *>(k)->tabulka->dalsi(); };
    t.konec = [](void *k) { return static_cast<KontextTabulky *>(k)->tabulka->konec() ? 1 : 0; };
    t.hodnota = [](void *k, int s) -> const char * {
        auto *kt = static_cast<KontextTabulky *>(k);
        kt->text = cp1250::naBajty(kt->tabulka->hodnotaSloupce(s));
        return kt->text.constData();
    };
    return t;
}

bool pripravSestavu(const QString &adresarProgramu, const QString &sablona)
{
    if (!QFileInfo::exists(adresarProgramu + QStringLiteral("PX42.so"))) {
        ZobrazVarovani(QString(), NactiText(idt::ChybiModulTisku));
        return false;
    }
    if (!QFileInfo::exists(sablona)) {
        ZobrazZpravu(NactiText(idt::ChybiPredlohaSestavy) + QStringLiteral(" \"") + sablona + QStringLiteral("\"."));
        return false;
    }
    return true;
}

} // namespace

QString NactiVerziDLL(const QString &adresarProgramu, int verze)
{
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno()) {
        ZobrazZpravu(NactiText(idt::NelzeNacistModul));
        return {};
    }
    auto oznaceni = reinterpret_cast<FunkceOznaceniVerzeDLL>(modul.funkce("OznaceniVerzeDLL"));
    if (!oznaceni) {
        ZobrazZpravu(NactiText(idt::ModulBezProcedury));
        return {};
    }
    const char *text = oznaceni();
    return text ? cp1250::naText(QByteArray(text)) : QString();
}

void SpustSestavuStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                          const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka)
{
    if (!pripravSestavu(adresarProgramu, sablona))
        return;
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        throw Chyba(NactiText(idt::NelzeNacistModul));
    auto sestava = reinterpret_cast<FunkceSestavaStandard>(modul.funkce("SestavaStandard"));
    if (!sestava) {
        ZobrazZpravu(NactiText(idt::ModulBezProcedury));
        return;
    }
    KontextTabulky kontext{tabulka, {}};
    const TabulkaProTisk rozhrani = rozhraniTabulky(kontext);
    const int zalozka = tabulka ? tabulka->zacniPruchod() : -1;
    sestava(qApp, cp1250::naBajty(sablona).constData(), cp1250::naBajty(titulek).constData(),
            cp1250::naBajty(hodnoty).constData(), 1, tabulka && tabulka->jeOtevrena() ? &rozhrani : nullptr);
    if (tabulka)
        tabulka->skonciPruchod(zalozka);
}

void SpustSestavuNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                      const QString &titulek, const QString &hodnoty, int rezim)
{
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        throw Chyba(NactiText(idt::NelzeNacistModul));
    auto sestava = reinterpret_cast<FunkceSestavaNeDB>(modul.funkce("SestavaNeDB"));
    if (!sestava) {
        ZobrazZpravu(NactiText(idt::ModulBezProcedury));
        return;
    }
    sestava(qApp, cp1250::naBajty(sablona).constData(), cp1250::naBajty(titulek).constData(),
            cp1250::naBajty(hodnoty).constData(), rezim);
}
