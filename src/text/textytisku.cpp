// The texts of printing many slips from the overview, Czech and Slovak (id + 10000); the same
// numbering as the main table, kept apart so that neither file grows past its size.
#include "textykodu.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr PolozkaTextu TabulkaTisku[] = {
    {1100, u"Tisk kvitancí"},
    {1101, u"Kvitance z přehledu (%1)"},
    {1102, u"Kvitance %1"},
    {1103, u"Tyto kvitance se nevytisknou; zaškrtnuté se přesto vytisknou:"},
    {1104, u"Vytisknout: %1 z %2"},
    {1105, u"Tisknout"},
    {1106, u"Storno"},
    {1107, u"Přehled neukazuje žádnou kvitanci k tisku."},
    {1108, u"Žádnou z vybraných kvitancí nelze vytisknout."},
    {11100, u"Tlač kvitenok"},
    {11101, u"Kvitenky z prehľadu (%1)"},
    {11102, u"Kvitenky %1"},
    {11103, u"Tieto kvitenky sa nevytlačia; začiarknuté sa napriek tomu vytlačia:"},
    {11104, u"Vytlačiť: %1 z %2"},
    {11105, u"Tlačiť"},
    {11106, u"Storno"},
    {11107, u"Prehľad neukazuje žiadnu kvitenku na tlač."},
    {11108, u"Žiadnu z vybraných kvitenok nemožno vytlačiť."},
};

static_assert(std::is_sorted(std::begin(TabulkaTisku), std::end(TabulkaTisku),
                             [](const PolozkaTextu &a, const PolozkaTextu &b) { return a.id < b.id; }));

} // namespace

namespace texty {

std::span<const PolozkaTextu> tabulkaTisku()
{
    return TabulkaTisku;
}

} // namespace texty
