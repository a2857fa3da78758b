// The print template reader.
#include "sablona.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    px42::Sablona sablona;
    QString chyba;
    (void)px42::nactiSablonu(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(velikost)), &sablona, &chyba);
    return 0;
}
