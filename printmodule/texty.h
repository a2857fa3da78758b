#pragma once

#include <QString>

// The preview's texts: Czech in PX42.so, Slovak in PX42_SLOV.so.
namespace px42 {

struct TextyModulu {
    const char16_t *predchozi, *dalsi, *zvetsit, *zmensit, *tisk, *pdf, *zavrit, *strana, *chybaSablony,
        *chybaTisku, *chybaPdf, *souborPdf, *policekMalo, *nelzeTisknout, *priprava, *tiskStran, *kalibrace,
        *jenCislice, *mezStranky, *mezPrvku, *mezPolicek, *mimoStranku, *mimoStrankuPrvek, *zrusit;
};

inline const TextyModulu &textyModulu()
{
#ifdef PX42_SLOVENSKY
    static const TextyModulu t = {u"Predchádzajúca", u"Ďalšia", u"Zväčšiť", u"Zmenšiť", u"Tlačiť ...", u"Uložiť PDF ...",
                                  u"Zavrieť", u"Strana %1 z %2", u"Predlohu tlače nemožno načítať", u"Tlač sa nepodarila.",
                                  u"Súbor PDF sa nepodarilo uložiť.", u"Dokument PDF (*.pdf)",
                                  u"Pole %1 má %2 znakov, predloha preň má len %3 políčok: „%4“.",
                                  u"Túto kvitanku nemožno vytlačiť do zvolenej predlohy:", u"Pripravujú sa riadky zostavy ...",
                                  u"Tlačí sa strana %1 z %2 ...",
                                  u"Kalibračná strana predlohy „%1“: posun doprava %2 mm, nadol %3 mm.",
                                  u"Pole %1 smie na formulári obsahovať len číslice: „%2“.",
                                  u"Strana predlohy smie mať najviac %1 mm na každú stranu, táto má %2 × %3 mm.",
                                  u"Predloha smie mať najviac %1 prvkov.",
                                  u"Pole „%1“ má %2 políčok, predloha smie mať najviac %3 políčok na pole.",
                                  u"Tieto prvky predlohy ležia mimo strany a nevytlačia sa celé:",
                                  u"„%1“ (%2; %3 mm)", u"Zrušiť"};
#else
    static const TextyModulu t = {u"Předchozí", u"Další", u"Zvětšit", u"Zmenšit", u"Tisk ...", u"Uložit PDF ...",
                                  u"Zavřít", u"Strana %1 z %2", u"Předlohu tisku nelze načíst", u"Tisk se nezdařil.",
                                  u"Soubor PDF se nepodařilo uložit.", u"Dokument PDF (*.pdf)",
                                  u"Pole %1 má %2 znaků, předloha pro ně má jen %3 políček: „%4“.",
                                  u"Tuto kvitanci nelze vytisknout do zvolené předlohy:", u"Připravují se řádky sestavy ...",
                                  u"Tiskne se strana %1 z %2 ...",
                                  u"Kalibrační stránka předlohy „%1“: posun vpravo %2 mm, dolů %3 mm.",
                                  u"Pole %1 smí na formuláři obsahovat jen číslice: „%2“.",
                                  u"Stránka předlohy smí mít nejvýše %1 mm na každou stranu, tato má %2 × %3 mm.",
                                  u"Předloha smí mít nejvýše %1 prvků.",
                                  u"Pole „%1“ má %2 políček, předloha smí mít nejvýše %3 políček na pole.",
                                  u"Tyto prvky předlohy leží mimo stránku a nevytisknou se celé:",
                                  u"„%1“ (%2; %3 mm)", u"Zrušit"};
#endif
    return t;
}

inline QString tm(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace px42
