#include "modultisku.h"

#include "platform/cp1250.h"
#include "platform/jmena.h"
#include "printing/zdrojsestavy.h"
#include "tabulkaprotisk.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QFileInfo>
#include <QDir>
#include <QLibrary>

#include <cerrno>

namespace modulTisku {

QString cestaModulu(const QString &adresarProgramu, int verze)
{
    if (verze == 0)
        return adresarProgramu + QStringLiteral("PX42.so");
    if (verze == 1)
        return adresarProgramu + QStringLiteral("PX42_SLOV.so");
    return {};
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
        if (cesta.isEmpty() || !QFileInfo(cesta).isAbsolute())
            return;
        // Qt would try other names too (libPX42.so) and report the last one; the user is told
        // about the file the program ships.
        if (!QFileInfo::exists(cesta)) {
            m_duvod = QDir::toNativeSeparators(cesta) + QStringLiteral(": ") + qt_error_string(ENOENT);
            return;
        }
        m_knihovna.setFileName(cesta);
        if (!m_knihovna.load())
            m_duvod = m_knihovna.errorString();
    }
    ~NactenyModul()
    {
        if (m_knihovna.isLoaded())
            m_knihovna.unload();
    }
    NactenyModul(const NactenyModul &) = delete;
    NactenyModul &operator=(const NactenyModul &) = delete;

    bool nacteno() const { return m_knihovna.isLoaded(); }
    QString duvod() const { return m_duvod; }
    QFunctionPointer funkce(const char *jmeno) { return m_knihovna.resolve(jmeno); }

private:
    QLibrary m_knihovna;
    QString m_duvod;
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
    t.sloupecSouctu = [](void *k) -> const char * {
        auto *kt = static_cast<KontextTabulky *>(k);
        kt->text = cp1250::naBajty(kt->tabulka->sloupecSouctu());
        return kt->text.constData();
    };
    t.sloupecMeny = [](void *k) -> const char * {
        auto *kt = static_cast<KontextTabulky *>(k);
        kt->text = cp1250::naBajty(kt->tabulka->sloupecMeny());
        return kt->text.constData();
    };
    return t;
}

using Stav = modulTisku::Vysledek::Stav;

modulTisku::Vysledek nezdar(Stav stav, const QString &duvod = {})
{
    return {stav, duvod, {}};
}

// The loader's report turned into what the user is shown: a message, or an error the caller's
// handler shows.
void ukaz(const modulTisku::Vysledek &vysledek, const QString &sablona, bool nenacteniJeChyba)
{
    switch (vysledek.stav) {
    case Stav::Hotovo:
        return;
    case Stav::ChybiModul:
        ZobrazVarovani(QString(), NactiText(idt::ChybiModulTisku));
        return;
    case Stav::ChybiPredloha:
        ZobrazZpravu(NactiText(idt::ChybiPredlohaSestavy) + QStringLiteral(" \"") + jmena::kZobrazeni(sablona) + QStringLiteral("\"."));
        return;
    case Stav::NelzeNacist:
        if (nenacteniJeChyba)
            throw Chyba(modulTisku::zpravaNelzeNacist(vysledek));
        ZobrazZpravu(modulTisku::zpravaNelzeNacist(vysledek));
        return;
    case Stav::ChybiProcedura:
        ZobrazZpravu(NactiText(idt::ModulBezProcedury));
        return;
    }
}

} // namespace

namespace modulTisku {

QString zpravaNelzeNacist(const Vysledek &vysledek)
{
    const QString zprava = NactiText(idt::NelzeNacistModul);
    return vysledek.duvod.isEmpty() ? zprava : zprava + QStringLiteral("\n\n") + vysledek.duvod;
}

Vysledek verze(const QString &adresarProgramu, int verze)
{
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        return nezdar(Stav::NelzeNacist, modul.duvod());
    auto oznaceni = reinterpret_cast<FunkceOznaceniVerzeDLL>(modul.funkce("OznaceniVerzeDLL"));
    if (!oznaceni)
        return nezdar(Stav::ChybiProcedura, QStringLiteral("OznaceniVerzeDLL"));
    const char *text = oznaceni();
    return {Stav::Hotovo, {}, text ? cp1250::naText(QByteArray(text)) : QString()};
}

Vysledek sestavaStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                         const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka)
{
    if (!QFileInfo::exists(adresarProgramu + QStringLiteral("PX42.so")))
        return nezdar(Stav::ChybiModul);
    if (!jmena::existuje(sablona))
        return nezdar(Stav::ChybiPredloha);
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        return nezdar(Stav::NelzeNacist, modul.duvod());
    auto sestava = reinterpret_cast<FunkceSestavaStandard>(modul.funkce("SestavaStandard"));
    if (!sestava)
        return nezdar(Stav::ChybiProcedura, QStringLiteral("SestavaStandard"));
    KontextTabulky kontext{tabulka, {}};
    const TabulkaProTisk rozhrani = rozhraniTabulky(kontext);
    const int zalozka = tabulka ? tabulka->zacniPruchod() : -1;
    sestava(qApp, jmena::doModulu(sablona).constData(), cp1250::naBajty(titulek).constData(),
            cp1250::naBajty(hodnoty).constData(), 1, tabulka && tabulka->jeOtevrena() ? &rozhrani : nullptr);
    if (tabulka)
        tabulka->skonciPruchod(zalozka);
    return {};
}

Vysledek sestavaNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                     const QString &titulek, const QString &hodnoty, int rezim)
{
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        return nezdar(Stav::NelzeNacist, modul.duvod());
    auto sestava = reinterpret_cast<FunkceSestavaNeDB>(modul.funkce("SestavaNeDB"));
    if (!sestava)
        return nezdar(Stav::ChybiProcedura, QStringLiteral("SestavaNeDB"));
    sestava(qApp, jmena::doModulu(sablona).constData(), cp1250::naBajty(titulek).constData(),
            cp1250::naBajty(hodnoty).constData(), rezim);
    return {};
}

Vysledek navrhar(const QString &adresarProgramu, int verze, const QString &sablona, const QString &hodnoty)
{
    if (!jmena::existuje(sablona))
        return nezdar(Stav::ChybiPredloha);
    NactenyModul modul(adresarProgramu, verze);
    if (!modul.nacteno())
        return nezdar(Stav::NelzeNacist, modul.duvod());
    auto navrh = reinterpret_cast<FunkceNavrharPredlohy>(modul.funkce("NavrharPredlohy"));
    if (!navrh)
        return nezdar(Stav::ChybiProcedura, QStringLiteral("NavrharPredlohy"));
    navrh(qApp, jmena::doModulu(sablona).constData(), nullptr, cp1250::naBajty(hodnoty).constData(), 1);
    return {};
}

} // namespace modulTisku

QString NactiVerziDLL(const QString &adresarProgramu, int verze)
{
    const modulTisku::Vysledek vysledek = modulTisku::verze(adresarProgramu, verze);
    ukaz(vysledek, {}, false);
    return vysledek.text;
}

void SpustSestavuStandard(const QString &adresarProgramu, int verze, const QString &sablona,
                          const QString &titulek, const QString &hodnoty, ZdrojSestavy *tabulka)
{
    ukaz(modulTisku::sestavaStandard(adresarProgramu, verze, sablona, titulek, hodnoty, tabulka), sablona, true);
}

void SpustSestavuNeDB(const QString &adresarProgramu, int verze, const QString &sablona,
                      const QString &titulek, const QString &hodnoty, int rezim)
{
    ukaz(modulTisku::sestavaNeDB(adresarProgramu, verze, sablona, titulek, hodnoty, rezim), sablona, true);
}

void SpustNavrhar(const QString &adresarProgramu, int verze, const QString &sablona, const QString &hodnoty)
{
    ukaz(modulTisku::navrhar(adresarProgramu, verze, sablona, hodnoty), sablona, true);
}
