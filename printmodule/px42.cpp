// The print module's C interface: thin entries over the engine (vstup.h), one library per language.
// All texts are zero-terminated Windows-1250; the template's path comes as jmena::doModulu writes
// it, so that any name the file system holds reaches the file.
#include "tabulkaprotisk.h"
#include "vstup.h"

namespace {

#ifdef PX42_SLOVENSKY
constexpr px42::Jazyk JazykModulu = px42::Jazyk::Slovensky;
constexpr const char *Oznaceni = "PX42_SLOV " KVITANKY_VERZE;
#else
constexpr px42::Jazyk JazykModulu = px42::Jazyk::Cesky;
constexpr const char *Oznaceni = "PX42 " KVITANKY_VERZE;
#endif

} // namespace

extern "C" {

Q_DECL_EXPORT const char *OznaceniVerzeDLL(void)
{
    return Oznaceni;
}

// The first exports, kept for callers that know only them: the library's language, no settings handed in (no calibration, the
// preview at the page's width), no result.
Q_DECL_EXPORT void SestavaNeDB(void *, const char *sablona, const char *titulek, const char *hodnoty, int rezim)
{
    px42::sestava(JazykModulu, sablona, titulek, hodnoty, nullptr, rezim, nullptr);
}

Q_DECL_EXPORT void SestavaStandard(void *, const char *sablona, const char *titulek, const char *hodnoty, int rezim,
                                   const TabulkaProTisk *tabulka)
{
    px42::sestava(JazykModulu, sablona, titulek, hodnoty, tabulka, rezim, nullptr);
}

Q_DECL_EXPORT void NavrharPredlohy(void *, const char *sablona, const char *, const char *hodnoty, int)
{
    px42::navrhar(JazykModulu, sablona, hodnoty, nullptr);
}

// The designer with the program's offer of values and their meanings.
Q_DECL_EXPORT void NavrharPredlohyNabidka(void *, const char *sablona, const char *, const char *hodnoty, int, const char *nabidka)
{
    px42::navrhar(JazykModulu, sablona, hodnoty, nabidka);
}

// The newer exports: the language and the settings come in NastaveniTisku, a StavTisku goes back.
Q_DECL_EXPORT int SestavaDavky(void *, const char *sablona, const char *titulek, const DavkaProTisk *davka,
                               NastaveniTisku *nastaveni)
{
    return px42::sestavaDavky(sablona, titulek, davka, nastaveni);
}

Q_DECL_EXPORT int SestavaTabulky(void *, const char *sablona, const char *titulek, const char *hodnoty,
                                 const TabulkaProTisk *tabulka, NastaveniTisku *nastaveni)
{
    if (!nastaveni)
        return StavTiskuChybaVolani;
    return px42::sestava(nastaveni->jazyk == 1 ? px42::Jazyk::Slovensky : px42::Jazyk::Cesky, sablona, titulek, hodnoty,
                         tabulka, nastaveni->rezim, nastaveni);
}

} // extern "C"
