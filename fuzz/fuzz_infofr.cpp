// The name, description and author of a print template, as the template manager lists them.
#include "docasnysoubor.h"
#include "printing/predlohy.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString cesta = docasnySoubor("Kvit.fr3", data, velikost);
    (void)NactiInfoFR(cesta);
    (void)UpravNazevSouboru(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(velikost)));
    return 0;
}
