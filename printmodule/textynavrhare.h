#pragma once

#include <QString>

// The designer's texts: Czech in PX42.so, Slovak in PX42_SLOV.so.
namespace px42 {

struct TextyNavrhare {
    const char16_t *titulek, *ulozit, *zpet, *znovu, *pridat, *duplikovat, *odstranit, *zvetsit, *zmensit, *obrysy, *nazvy,
        *obrazek, *umistit, *ukazObrazek, *vzorove, *nahled, *zavrit, *prvek, *x, *y, *sirka, *vyska, *text, *hodnota, *sk,
        *pismo, *velikost, *tucne, *zarovnani, *vlevo, *stred, *vpravo, *policek, *roztec, *plneni, *zprava, *zleva, *volna,
        *nic, *nuly, *cara, *ramecek, *jenCteni, *nelzeOtevrit, *ulozitZmeny, *nelzeUlozit, *obrazekNelze, *filtrObrazku,
        *bodPrvni, *bodDruhy, *bodKde, *bodyStejne, *poloha, *neznamy, *novyText, *odmitnuto, *bezPdf, *podkladNelzeUlozit,
        *zadnyPrvek;
};

inline const TextyNavrhare &textyNavrhare()
{
#ifdef PX42_SLOVENSKY
    static const TextyNavrhare t = {
        u"Návrh predlohy – %1", u"Uložiť", u"Späť", u"Znova", u"Pridať text", u"Duplikovať", u"Odstrániť", u"Zväčšiť",
        u"Zmenšiť", u"Obrysy", u"Názvy", u"Obrázok formulára ...", u"Umiestniť obrázok ...", u"Obrázok", u"Vzorové hodnoty",
        u"Náhľad tlače ...", u"Zavrieť", u"Prvok:", u"&X (mm)", u"&Y (mm)", u"Šírk&a (mm)", u"Výš&ka (mm)", u"&Text",
        u"&Hodnota", u"Sl&ovensky", u"&Písmo", u"&Veľkosť (pt)", u"T&učne", u"&Zarovnanie", u"vľavo", u"na stred", u"vpravo",
        u"Po&líčok", u"&Rozstup (mm)", u"Pl&nenie", u"sprava", u"zľava", u"Voľné &miesta", u"nič", u"nuly (0)",
        u"dvojitá čiara", u"Rámč&ek",
        u"Predlohu nemožno upravovať, len prezerať:", u"Predlohu nemožno otvoriť", u"Uložiť zmeny predlohy?",
        u"Predlohu sa nepodarilo uložiť.", u"Obrázok formulára nemožno načítať:",
        u"Obrázky formulára (*.png *.jpg *.jpeg *.pdf)",
        u"Kliknite na obrázku na prvý bod formulára, ktorého polohu na papieri poznáte.",
        u"Kliknite na obrázku na druhý bod, čo najďalej od prvého.", u"Kde na papieri je tento bod (mm od ľavého horného rohu)?",
        u"Body musia byť dva rôzne.", u"x %1 mm, y %2 mm", u"Prvok <%1>, ktorý modul tlače netlačí",
        u"Nový text", u"Túto zmenu nemožno vykonať: predloha by sa nedala načítať.",
        u"Tento modul tlače nečíta PDF; použite obrázok PNG alebo JPEG.", u"Umiestnenie obrázka sa nepodarilo uložiť.",
        u"Nie je vybraný žiadny prvok."};
#else
    static const TextyNavrhare t = {
        u"Návrh předlohy – %1", u"Uložit", u"Zpět", u"Znovu", u"Přidat text", u"Duplikovat", u"Odstranit", u"Zvětšit",
        u"Zmenšit", u"Obrysy", u"Názvy", u"Obrázek formuláře ...", u"Umístit obrázek ...", u"Obrázek", u"Vzorové hodnoty",
        u"Náhled tisku ...", u"Zavřít", u"Prvek:", u"&X (mm)", u"&Y (mm)", u"Šířk&a (mm)", u"Výš&ka (mm)", u"&Text",
        u"&Hodnota", u"Sl&ovensky", u"&Písmo", u"&Velikost (pt)", u"T&učně", u"&Zarovnání", u"vlevo", u"na střed", u"vpravo",
        u"Po&líček", u"&Rozteč (mm)", u"Pl&nění", u"zprava", u"zleva", u"Volná &místa", u"nic", u"nuly (0)",
        u"dvojitá čára", u"Rám&eček",
        u"Předlohu nelze upravovat, jen prohlížet:", u"Předlohu nelze otevřít", u"Uložit změny předlohy?",
        u"Předlohu se nepodařilo uložit.", u"Obrázek formuláře nelze načíst:",
        u"Obrázky formuláře (*.png *.jpg *.jpeg *.pdf)",
        u"Klikněte na obrázku na první bod formuláře, jehož polohu na papíře znáte.",
        u"Klikněte na obrázku na druhý bod, co nejdál od prvního.", u"Kde na papíře je tento bod (mm od levého horního rohu)?",
        u"Body musí být dva různé.", u"x %1 mm, y %2 mm", u"Prvek <%1>, který modul tisku netiskne",
        u"Nový text", u"Tuto změnu nelze provést: předloha by nešla načíst.",
        u"Tento modul tisku nečte PDF; použijte obrázek PNG nebo JPEG.", u"Umístění obrázku se nepodařilo uložit.",
        u"Není vybrán žádný prvek."};
#endif
    return t;
}

inline QString tn(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace px42
