#pragma once

#include <QString>

// The preview's texts: Czech in PX42.so, Slovak in PX42_SLOV.so.
namespace px42 {

struct TextyModulu {
    const char16_t *predchozi, *dalsi, *zvetsit, *zmensit, *tisk, *pdf, *zavrit, *strana, *chybaSablony,
        *chybaTisku, *chybaPdf, *souborPdf, *policekMalo, *nelzeTisknout, *priprava, *tiskStran, *kalibrace,
        *jenCislice, *mezStranky, *mezPrvku, *mezPolicek, *mimoStranku, *mimoStrankuPrvek, *zrusit,
        *prvni, *posledni, *celaStrana, *sirkaStrany, *zStran, *okraje, *kvitance, *kalibraceTiskarny, *kalibraceBezTiskarny,
        *podavani, *podavaniNaSirku, *zvetseni;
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
                                  u"„%1“ (%2; %3 mm)", u"Zrušiť",
                                  u"Prvá", u"Posledná", u"Celá strana", u"Šírka strany", u"z %1",
                                  u"Tlačiareň „%1“ netlačí k okraju papiera (okraje %2 mm). Tieto údaje doň zasahujú a "
                                  u"nemusia sa vytlačiť celé:\n%3\n\nNapriek tomu tlačiť?",
                                  u"Kvitanka",
                                  u"Kalibračná strana predlohy „%1“ pre tlačiareň „%2“: posun doprava %3 mm, nadol %4 mm.",
                                  u"Kalibračná strana predlohy „%1“ (posun predlohy pre tlačiarne bez vlastného): "
                                  u"doprava %2 mm, nadol %3 mm.",
                                  u"Týmto okrajom napred do tlačiarne",
                                  u"Na výšku, týmto okrajom napred do tlačiarne; horný okraj formulára vľavo",
                                  u"Zväčšenie"};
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
                                  u"„%1“ (%2; %3 mm)", u"Zrušit",
                                  u"První", u"Poslední", u"Celá stránka", u"Šířka stránky", u"z %1",
                                  u"Tiskárna „%1“ netiskne k okraji papíru (okraje %2 mm). Tyto údaje do něj zasahují a "
                                  u"nemusí se vytisknout celé:\n%3\n\nPřesto tisknout?",
                                  u"Kvitance",
                                  u"Kalibrační stránka předlohy „%1“ pro tiskárnu „%2“: posun vpravo %3 mm, dolů %4 mm.",
                                  u"Kalibrační stránka předlohy „%1“ (posun předlohy pro tiskárny bez vlastního): "
                                  u"vpravo %2 mm, dolů %3 mm.",
                                  u"Tímto okrajem napřed do tiskárny",
                                  u"Na výšku, tímto okrajem napřed do tiskárny; horní okraj formuláře vlevo",
                                  u"Zvětšení"};
#endif
    return t;
}

inline QString tm(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace px42
