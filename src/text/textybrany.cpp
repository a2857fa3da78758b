// The texts of the file gate and of what a listing leaves out: the system's reasons in the user's
// language, Czech and Slovak (id + 10000); the same numbering as the main table.
#include "textykodu.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr PolozkaTextu TabulkaBrany[] = {
    {1000, u"Přístup odepřen"},
    {1001, u"Soubor nebo složka neexistuje"},
    {1002, u"Část cesty není složka"},
    {1003, u"Na disku není místo"},
    {1004, u"Disk je jen ke čtení"},
    {1005, u"Soubor je příliš velký"},
    {1006, u"Je to složka, ne soubor"},
    {1007, u"Je to symbolický odkaz, ne soubor"},
    {1008, u"Je to pojmenovaná roura, ne soubor"},
    {1009, u"Je to soket, ne soubor"},
    {1010, u"Je to zařízení, ne soubor"},
    {1011, u"Chyba čtení nebo zápisu na disku"},
    {1012, u"Název souboru je příliš dlouhý"},
    {1013, u"Soubor už existuje"},
    {1014, u"Příliš mnoho otevřených souborů"},
    {1015, u"Soubor právě používá jiný program"},
    {1016, u"Chyba systému %1 (%2)"},
    {1017, u"Soubor je větší, než program u tohoto druhu souboru přečte (nejvýše %1 bajtů)"},
    {1018, u"Soubor nelze přesunout na jiný disk"},
    {1030, u"Vynecháno: %1"},
    {1031, u"Nelze přečíst, zobrazeno prázdné: %1"},
    {1032, u"není to kvitanka"},
    {1033, u" a dalších %1"},
    {11000, u"Prístup odmietnutý"},
    {11001, u"Súbor alebo priečinok neexistuje"},
    {11002, u"Časť cesty nie je priečinok"},
    {11003, u"Na disku nie je miesto"},
    {11004, u"Disk je len na čítanie"},
    {11005, u"Súbor je príliš veľký"},
    {11006, u"Je to priečinok, nie súbor"},
    {11007, u"Je to symbolický odkaz, nie súbor"},
    {11008, u"Je to pomenovaná rúra, nie súbor"},
    {11009, u"Je to soket, nie súbor"},
    {11010, u"Je to zariadenie, nie súbor"},
    {11011, u"Chyba čítania alebo zápisu na disku"},
    {11012, u"Názov súboru je príliš dlhý"},
    {11013, u"Súbor už existuje"},
    {11014, u"Príliš veľa otvorených súborov"},
    {11015, u"Súbor práve používa iný program"},
    {11016, u"Chyba systému %1 (%2)"},
    {11017, u"Súbor je väčší, než program pri tomto druhu súboru prečíta (najviac %1 bajtov)"},
    {11018, u"Súbor nemožno presunúť na iný disk"},
    {11030, u"Vynechané: %1"},
    {11031, u"Nemožno prečítať, zobrazené prázdne: %1"},
    {11032, u"nie je to kvitenka"},
    {11033, u" a ďalších %1"},
};

static_assert(std::is_sorted(std::begin(TabulkaBrany), std::end(TabulkaBrany),
                             [](const PolozkaTextu &a, const PolozkaTextu &b) { return a.id < b.id; }));

} // namespace

namespace texty {

std::span<const PolozkaTextu> tabulkaBrany()
{
    return TabulkaBrany;
}

} // namespace texty
