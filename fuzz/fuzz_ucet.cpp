// The account check and the IBAN: prefix, number and bank code from the input.
#include "payment/ucet.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString vstup = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const QStringList casti = vstup.split(u'|');
    const QString predcisli = casti.value(0), cislo = casti.value(1), kod = casti.value(2);
    (void)ucet::kontrola(predcisli, cislo);
    const bool uplny = ucet::uplny(predcisli, cislo, kod);
    for (const char16_t *zeme : {u"CZ", u"SK"}) {
        const QString iban = ucet::iban(QStringView(zeme), predcisli, cislo, kod);
        if (uplny != !iban.isEmpty())
            std::abort();
        if (!iban.isEmpty() && iban.size() != 24)
            std::abort(); // CZ and SK IBANs have 24 characters
        (void)ucet::poCtyrech(iban);
    }
    (void)ucet::poCtyrech(vstup);
    return 0;
}
