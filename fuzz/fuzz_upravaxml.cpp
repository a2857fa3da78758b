// The designer's in-place XML editor: any bytes are read without a crash, and an edit of a
// template the module reads leaves a template the module still reads.
#include "sablona.h"
#include "upravaxml.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(velikost));
    px42::UpravaXml xml;
    QString chyba;
    if (!xml.nacti(bajty, &chyba))
        return 0;
    if (xml.bajty() != bajty)
        std::abort(); // reading changes nothing
    px42::Sablona sablona;
    const bool citelna = px42::nactiSablonu(bajty, &sablona, &chyba);
    for (int i = 0; i < xml.polozky().size() && i < 8 && xml.prvky().size() < 1000; ++i) {
        px42::UpravaXml kopie = xml;
        const int prvek = kopie.polozky()[i];
        (void)kopie.atribut(prvek, "x");
        if (kopie.nastavAtribut(prvek, "x", QStringLiteral("12.5 <&\"'>")) && kopie.nastavText(prvek, QStringLiteral("a]]>&<b"))
            && kopie.vlozPrvek(kopie.xmlPrvku(prvek), prvek) >= 0 && citelna && !px42::nactiSablonu(kopie.bajty(), &sablona, &chyba))
            std::abort();
        (void)kopie.odeberPrvek(prvek);
    }
    return 0;
}
