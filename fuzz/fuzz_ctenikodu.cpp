// The reader of payment codes: any text read as QR Platba or PAY by square, each payment made
// into a slip. A slip that is made has an account that passes the banks' check and fields that
// the editor's rule keeps as they are.
#include "payment/ctenikodu.h"
#include "payment/ucet.h"
#include "payment/zkodu.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const ctenikodu::Vysledek v = ctenikodu::precti(text, Verze::ceska());
    if (v.chyba.isEmpty() == v.platby.isEmpty())
        std::abort(); // either payments or a reason
    for (const ctenikodu::Platba &p : v.platby) {
        (void)zkodu::popis(p);
        for (int verze : {0, 1}) {
            const zkodu::NovyDoklad d = zkodu::doklad(p, verze);
            if (!d.chyba.isEmpty())
                continue;
            if (!ucet::kontrola(d.platba[pole::PredcisliUctu], d.platba[pole::CisloUctu]))
                std::abort();
            for (const PopisPolePlatby &popis : PolaPlatby)
                if (popis.pole != pole::CastkaSlovy && zkodu::povolenaHodnota(popis.pole, d.platba[popis.pole]) != d.platba[popis.pole])
                    std::abort();
        }
    }
    return 0;
}
