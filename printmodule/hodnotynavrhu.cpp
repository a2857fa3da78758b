#include "hodnotynavrhu.h"

#include "texty.h"

namespace px42 {

QString HodnotaSablony::vyznam() const
{
    return QString::fromUtf16(jazykModulu() == Jazyk::Slovensky ? vyznamSk : vyznamCz);
}

const QList<HodnotaSablony> &hodnotySablony()
{
    static const QList<HodnotaSablony> seznam = {
        {u"Mena", u"Měna (z nastavení)", u"Mena (z nastavení)", u"Kč"},
        {u"Pl_Jmeno", u"Plátce: jméno", u"Platiteľ: meno", u"Jana"},
        {u"Pl_Prijmeni", u"Plátce: příjmení", u"Platiteľ: priezvisko", u"Nováková"},
        {u"Pl_Ulice", u"Plátce: ulice", u"Platiteľ: ulica", u"Dlouhá"},
        {u"Pl_Cislo", u"Plátce: číslo domu", u"Platiteľ: číslo domu", u"12"},
        {u"Pl_PSC", u"Plátce: PSČ", u"Platiteľ: PSČ", u"110 00"},
        {u"Pl_Obec", u"Plátce: obec", u"Platiteľ: obec", u"Praha 1"},
        {u"Pl_Posta", u"Plátce: pošta", u"Platiteľ: pošta", u"Praha 1"},
        {u"Pl_Rezerva", u"Plátce: rezerva", u"Platiteľ: rezerva", u""},
        {u"Pr_Nazev", u"Příjemce: název majitele účtu", u"Príjemca: názov majiteľa účtu", u"Vodárny a kanalizace a.s."},
        {u"Pr_Ulice", u"Příjemce: ulice", u"Príjemca: ulica", u"Nádražní 7"},
        {u"Pr_PSC", u"Příjemce: PSČ", u"Príjemca: PSČ", u"602 00"},
        {u"Pr_Obec", u"Příjemce: obec", u"Príjemca: obec", u"Brno"},
        {u"Pr_PredcisliUctu", u"Předčíslí účtu", u"Predčíslie účtu", u"19"},
        {u"Pr_CisloUctu", u"Číslo účtu", u"Číslo účtu", u"2000145399"},
        {u"Pr_KodBanky", u"Kód banky", u"Kód banky", u"0800"},
        {u"Pr_VariabilniSymbol", u"Variabilní symbol", u"Variabilný symbol", u"1234567890"},
        {u"Pr_KonstantniSymbol", u"Konstantní symbol", u"Konštantný symbol", u"0308"},
        {u"Pr_SpecifickySymbol", u"Specifický symbol", u"Špecifický symbol", u"42"},
        {u"Pr_UcelPlatby", u"Účel platby", u"Účel platby", u"Vodné a stočné"},
        {u"Pr_Castka", u"Částka: celé koruny", u"Suma: celé jednotky", u"1250"},
        {u"Pr_CastkaDesetiny", u"Částka: haléře", u"Suma: stotiny", u"50"},
        {u"Pr_CastkaSlovy", u"Částka slovy", u"Suma slovom", u"tisícdvěstěpadesát"},
        {u"Pr_Zprava", u"Zpráva pro příjemce", u"Správa pre príjemcu", u"Zálohy za rok 2026"},
        {u"Pr_IBAN", u"IBAN po čtveřicích", u"IBAN po štvoriciach", u"CZ65 0800 0000 1920 0014 5399"},
        {u"Pr_QRPlatba", u"Kód QR Platba (česká verze)", u"Kód QR Platba (česká verzia)", u""},
        {u"Pr_PayBySquare", u"Kód PAY by square (slovenská verze)", u"Kód PAY by square (slovenská verzia)", u""},
        {u"Pr_KodPlatby", u"Kód pro placení telefonem", u"Kód na platbu telefónom", u""},
        {u"Pr_KodPlatbyNazev", u"Název kódu (QR Platba, PAY by square)", u"Názov kódu (QR Platba, PAY by square)", u""},
        {u"Pr_KodPlatbyDuvod", u"Proč kód chybí", u"Prečo kód chýba", u""},
        {u"Pr_CastkaTisk", u"Částka k tisku (1 250,50)", u"Suma na tlač (1 250,50)", u"1\u00a0250,50"},
        {u"Pr_CastkaKoruny", u"Částka do políček: koruny bez úvodních nul", u"Suma do políčok: jednotky bez úvodných núl", u"1250"},
        {u"Pr_CastkaHalere", u"Částka do políček: haléře, dvě číslice", u"Suma do políčok: stotiny, dve číslice", u"50"},
        {u"Pr_Ucet", u"Účet k tisku (19-2000145399/0800)", u"Účet na tlač (19-2000145399/0800)", u"19-2000145399/0800"},
        {u"Pr_Banka", u"Banka podle kódu banky", u"Banka podľa kódu banky", u"Česká spořitelna, a.s."},
        {u"Pr_BIC", u"BIC banky", u"BIC banky", u"GIBACZPX"},
    };
    return seznam;
}

QHash<QString, QString> vzoroveHodnoty()
{
    QHash<QString, QString> h;
    for (const HodnotaSablony &hodnota : hodnotySablony())
        h.insert(QString::fromUtf16(hodnota.jmeno), QString::fromUtf16(hodnota.vzor));
    if (jazykModulu() == Jazyk::Slovensky) {
        h.insert(QStringLiteral("Mena"), QStringLiteral("€"));
        h.insert(QStringLiteral("Pr_CastkaSlovy"), QStringLiteral("tisícdvestopäťdesiat"));
        h.insert(QStringLiteral("Pr_KodPlatbyDuvod"), QStringLiteral("Ukážka: kód PAY by square sa vytvorí pri tlači."));
    } else {
        // The sample account's own code, so that the square shows where the symbol goes.
        const QString kod = QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1250.50*CC:CZK*X-VS:1234567890");
        h.insert(QStringLiteral("Pr_QRPlatba"), kod);
        h.insert(QStringLiteral("Pr_KodPlatby"), kod);
        h.insert(QStringLiteral("Pr_KodPlatbyNazev"), QStringLiteral("QR Platba"));
    }
    return h;
}

} // namespace px42
