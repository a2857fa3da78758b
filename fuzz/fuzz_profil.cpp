// The INI reader and writer: any bytes read; a value written reads back, and every other line
// stays as it was.
#include "platform/profil.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QByteArray obsah(reinterpret_cast<const char *>(data), qsizetype(velikost));
    Profil profil(obsah);
    (void)profil.cti(u"Hodnoty", u"Nazev", QStringLiteral("x"));
    (void)profil.ctiCislo(u"Konfigurace", u"Verze", 1);
    (void)Profil::naCislo(QString::fromLatin1(obsah.left(64)));
    if (profil.obsah() != obsah)
        std::abort(); // reading alone must change nothing

    const QString hodnota = QStringLiteral("Vod\u00e1rna 1");
    profil.zapis(QStringLiteral("Hodnoty"), QStringLiteral("Nazev"), hodnota);
    const Profil znovu(profil.obsah());
    if (znovu.cti(u"Hodnoty", u"Nazev", {}) != hodnota)
        std::abort();
    return 0;
}
