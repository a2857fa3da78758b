// A slip file as the editor, the open dialog and the overview read it.
#include "docasnysoubor.h"
#include "documents/doklad.h"
#include "overview/prehled.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString cesta = docasnySoubor("001.slo", data, velikost);
    (void)nactiDoklad(cesta);
    (void)NactiRadekSeznamu(cesta);
    const int rez = cesta.lastIndexOf(u'/') + 1;
    (void)NactiData(cesta.left(rez), cesta.mid(rez));
    return 0;
}
