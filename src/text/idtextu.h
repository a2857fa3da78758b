#pragma once

// The texts the windows show, by name: NactiText(idt::UlozitZmeny) in place of a bare number.
// The numbers are the entries of the text table (the Slovak text is the same number + 10000).
namespace idt {

enum Id : int {
    NazevProgramu = 10, // Kvitanky
    CastkaV = 20, // Částka v
    VyberPredvolby = 24, // ...
    UlozitDoPredvoleb = 25, // Uložit do předvoleb
    NovyDokladNapoveda = 83, // Nový
    OtevritDoklad = 84, // Otevřít ...
    NastaveniPlatce = 89, // Nastaveni údajů plátce
    NastaveniPredvoleb = 90, // Nastavení předvoleb plateb
    KonfiguraceProstredi = 91, // Konfigurace prostředí
    Prehledy = 92, // Přehledy
    NelzeNacistModul = 111, // Nelze načíst DLL!
    ModulBezProcedury = 112, // Knihovna neobsahuje požadovanou proceduru!
    Kvitanka = 113, // Kvitanka
    TitulBezDokladu = 114, // Kvitanky
    ChybiModulTisku = 115, // Nebyl nalezen modul tisku.
    ChybiPredlohaSestavy = 116, // Sestavu nelze spustit, nebyl nalezen soubor předlohy
    SouborUzExistuje = 117, // Soubor s tímto jménom na určené cestě už existuje.
    PrepsatSoubor = 118, // Chcete soubor přepsat?
    ChybiSouborPredvoleb = 119, // Není nalezen soubor predvolby.pvb pro ukládání předvolený...
    ZalozteSouborPredvoleb = 120, // Založte nový soubor příkazem Servis | Nastavení předvoleb...
    ZadnaPredvolba = 121, // Není definovaná žádná předvolba platebních údajů.
    UlozitZmeny = 122, // Chcete tyto změny uložit?
    ChybiPredlohaKvitance = 123, // Nebyl nalezen soubor předlohy sestavy
    NapravaPreinstalaci = 124, // Chybu napravíte přeinstalací programu.
    ChybiNapoveda = 125, // Není nalezen soubor nápovědy.
    NevyplnenaKolonka = 126, // Není vyplněna kolonka
    PredvolbaExistuje = 127, // Předvolba se zadaným názvem již existuje.
    UlozenoDoPredvoleb = 128, // Údaje z formuláře byly uloženy do předvoleb.
    DokladZmenen = 129, // V dokladě byly provedeny změny.
    UlozitZmenyDokladu = 130, // Chcete tyto změny uložit?
    ZnakOddelovace = 131, // Znak | nelze uložit do předvoleb. Odstraňte jej z kolonky
    UlozenoJinak = 132, // Doklad byl uložen jako %1, protože soubor %2 mezitím obsa...
    ZmenenJinde = 133, // Soubor dokladu %1 mezitím změnil jiný program. Přepsat je...
    NelzeOtevritSoubor = 135, // Soubor %1 nelze otevřít: v systému není program, který je...
    KalibraceTiskarny = 136, // Kalibrace tiskárny
    PosunVpravo = 137, // Posun vpravo (mm):
    PosunDolu = 138, // Posun dolů (mm):
    TiskKalibracniStranky = 139, // Tisk kalibrační stránky ...
    NavodKalibrace = 140, // Posun platí pro předlohu %1 při každém tisku kvitance. Vy...
    Kalibrace = 141, // Kalibrace ...
    KalibraciNelzeUlozit = 142, // Kalibraci nelze uložit.
    Iban = 143, // IBAN: %1
    UcetNeprosel = 144, // Číslo účtu neprošlo kontrolou banky: zkontrolujte předčís...
    KodUcetNeprosel = 146, // Kód pro platbu mobilem se nevytvoří: číslo účtu neprošlo ...
    KodNeznamaMena = 147, // Kód pro platbu mobilem se nevytvoří: měna „%1“ není Kč (C...
    KodNulovaCastka = 148, // Kód pro platbu mobilem se nevytvoří: částka je nulová.
    KodNeuplnyUcet = 149, // Kód pro platbu mobilem se nevytvoří: chybí číslo účtu neb...
    KodNevytvoren = 150, // Kód pro platbu mobilem se nepodařilo vytvořit.
    JednotkaMeny = 151, // Jednotka měny
    OkKonfigurace = 152, // Ok
    StornoKonfigurace = 153, // Storno
    VerzeProstredi = 154, // Verze prostředí
    QrPlatba = 158, // QR platba
    UlozitPng = 159, // Uložit PNG ...
    Kopirovat = 160, // Kopírovat
    ZavritKod = 161, // Zavřít
    FiltrPng = 162, // Obrázek PNG (*.png)
    ObrazekNeulozen = 163, // Obrázek se nepodařilo uložit.
    NavodKodu = 164, // Naskenujte kód v aplikaci své banky a platbu před odeslán...
    SlozkuNelzePripravit = 165, // Složku pro doklady a nastavení nelze připravit: %1. Dokla...
    SlozkaNeexistuje = 166, // Složka %1 neexistuje. Zvolte existující složku.
    SestavaZakladni = 201, // Sestava základní
    Export = 202, // Export
    SestavaRozsirena = 203, // Sestava rozšířená
    Filtr = 204, // Filtr
    StornoPrehledu = 205, // Storno
    ZrusitFiltr = 206, // Zrušit filtr
    ZadnyDatovySoubor = 221, // Není nalezen žádný datový soubor ...
    DatasetNeotevren = 222, // Není otevřený dataset...
    VyrazFiltru = 223, // Zadejte výraz pro filtrování záznamů v poli
    NeplatnaHodnota = 224, // Zadali jste neplatnou hodnotu.
    ChybiPredlohaPrehledu = 225, // Nebyl nalezen soubor předlohy sestavy
    PridatPolozku = 251, // Přidat položku
    EditovatPolozku = 252, // Editovat
    OdstranitPolozku = 253, // Odstranit
    ZavritPredvolby = 254, // Zavřít
    OkPredvolby = 268, // Ok
    StornoPredvolby = 269, // Storno
    NevybranaPolozka = 281, // Není vybraná žádná položka.
    OdstranitPolozkuDotaz = 283, // Opravdu chcete vybranou položku odstranit?
    OkPlatce = 307, // Ok
    StornoPlatce = 308, // Storno
    OkOtevrit = 351, // Ok
    StornoOtevrit = 352, // Storno
    SloupecOznaceni = 353, // Označení
    SloupecPrijemce = 354, // Příjemce
    SloupecUcel = 355, // Účel platby
    SloupecCelkem = 356, // Celkem
    NevybranaPolozkaOtevrit = 371, // Není vybrána žádná položka.
};

} // namespace idt
