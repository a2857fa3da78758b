// The payment codes: the fifteen slip values and the currency from the input (split at "|"),
// QR Platba and PAY by square built, the account checked, the symbol encoded.
#include "payment/kodplatby.h"
#include "payment/symbolqr.h"
#include "payment/ucet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString vstup = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const QStringList casti = vstup.split(u'|');
    TPlatba platba;
    for (int i = 0; i < PocetPoliPlatby; ++i)
        platba[i] = casti.value(i);
    const QString mena = casti.value(PocetPoliPlatby);
    for (int verze : {0, 1}) {
        const kodplatby::Kod kod = kodplatby::kod(platba, mena, verze);
        if (!kod.obsah.isEmpty() && !kod.kontrolaProsla)
            std::abort(); // a code only for an account that passed the check
        if (!kod.obsah.isEmpty() && !zakodujQr(kod.obsah).platny())
            std::abort();
    }
    // An amount read is written back and read again to the same hundredths.
    if (const auto suma = kodplatby::suma(platba)) {
        const auto znovu = Suma::zTextu(suma->tisk());
        if (!znovu || !(*znovu == *suma) || Suma::zTextu(suma->sCarkou()) != suma)
            std::abort();
    }
    if (const auto suma = Suma::zTextu(vstup.left(40)))
        if (Suma::zTextu(suma->tisk()) != suma)
            std::abort();
    (void)kodplatby::chybnySymbol(platba);
    (void)kodplatby::ucetPlatby(platba, 0);
    (void)kodplatby::kodMeny(mena);
    (void)kodplatby::zabalPayBySquare(vstup.left(2000));
    const SymbolQr symbol = zakodujQr(vstup.left(3000));
    if (symbol.platny() && symbol.moduly.size() != qsizetype(symbol.strana) * symbol.strana)
        std::abort();
    return 0;
}
