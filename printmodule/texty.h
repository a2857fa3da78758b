#pragma once

#include <QString>

// The preview's texts: Czech in PX42.so, Slovak in PX42_SLOV.so.
namespace px42 {

struct TextyModulu {
    const char16_t *predchozi, *dalsi, *zvetsit, *zmensit, *tisk, *pdf, *zavrit, *strana, *chybaSablony,
        *chybaTisku, *chybaPdf, *souborPdf;
};

inline const TextyModulu &textyModulu()
{
#ifdef PX42_SLOVENSKY
    static const TextyModulu t = {u"Predchádzajúca", u"Ďalšia", u"Zväčšiť", u"Zmenšiť", u"Tlačiť ...", u"Uložiť PDF ...",
                                  u"Zavrieť", u"Strana %1 z %2", u"Predlohu tlače nemožno načítať", u"Tlač sa nepodarila.",
                                  u"Súbor PDF sa nepodarilo uložiť.", u"Dokument PDF (*.pdf)"};
#else
    static const TextyModulu t = {u"Předchozí", u"Další", u"Zvětšit", u"Zmenšit", u"Tisk ...", u"Uložit PDF ...",
                                  u"Zavřít", u"Strana %1 z %2", u"Předlohu tisku nelze načíst", u"Tisk se nezdařil.",
                                  u"Soubor PDF se nepodařilo uložit.", u"Dokument PDF (*.pdf)"};
#endif
    return t;
}

inline QString tm(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace px42
