// The lenient number reader of the amount field and the amount in words.
#include "words/slova.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    (void)TextNaCislo(text);
    return 0;
}
