#include "hodnoty.h"

#include "payment/kodplatby.h"
#include "payment/suma.h"
#include "payment/ucet.h"
#include "platform/retezce.h"
#include "text/idtextu.h"
#include "text/texty.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

// A "|" inside a value would split the list and shift every value after it: it travels as "¦",
// and the module prints it as "|" again.
QString spoj(QStringList dvojice)
{
    for (qsizetype i = 1; i < dvojice.size(); i += 2)
        dvojice[i] = doSeznamu(dvojice[i]);
    return dvojice.join(u'|');
}

} // namespace

int popisekPole(int pole)
{
    if (pole == pole::Castka || pole == pole::CastkaDesetiny)
        return idt::PoleCastka;
    return popisekRadku(pole);
}

namespace {

// What the values after the slip's fields are made of.
struct Podklad {
    const TPlatba &platba;
    const kodplatby::Kod &kod;
    const std::optional<Suma> &suma;
    Verze verze;
};

// A value of the list that no field holds as it is: its name, what it means in Czech and in
// Slovak, the designer's sample, and how it is made.
struct OdvozenaHodnota {
    const char16_t *jmeno;
    const char16_t *vyznamCz;
    const char16_t *vyznamSk;
    const char16_t *vzor;
    QString (*hodnota)(const Podklad &);
};

// In the order of the values list. The payment codes in the language version's form; the
// amount and the account as every printed page writes them.
const std::array<OdvozenaHodnota, 12> OdvozeneHodnoty = {{
    {u"Pr_IBAN", u"IBAN po čtveřicích", u"IBAN po štvoriciach", u"CZ65 0800 0000 1920 0014 5399",
     [](const Podklad &p) { return ucet::poCtyrech(p.kod.iban); }},
    {u"Pr_QRPlatba", u"Kód QR Platba (česká verze)", u"Kód QR Platba (česká verzia)", u"",
     [](const Podklad &p) { return p.verze.jeSlovenska() ? QString() : p.kod.obsah; }},
    {u"Pr_PayBySquare", u"Kód PAY by square (slovenská verze)", u"Kód PAY by square (slovenská verzia)", u"",
     [](const Podklad &p) { return p.verze.jeSlovenska() ? p.kod.obsah : QString(); }},
    {u"Pr_KodPlatby", u"Kód pro placení telefonem", u"Kód na platbu telefónom", u"", [](const Podklad &p) { return p.kod.obsah; }},
    {u"Pr_KodPlatbyNazev", u"Název kódu (QR Platba, PAY by square)", u"Názov kódu (QR Platba, PAY by square)", u"",
     [](const Podklad &p) { return p.kod.obsah.isEmpty() ? QString() : p.kod.nazev; }},
    {u"Pr_KodPlatbyDuvod", u"Proč kód chybí", u"Prečo kód chýba", u"", [](const Podklad &p) { return p.kod.duvod; }},
    {u"Pr_CastkaTisk", u"Částka k tisku (1 250,50)", u"Suma na tlač (1 250,50)", u"1\u00a0250,50",
     [](const Podklad &p) { return p.suma ? p.suma->tisk() : QString(); }},
    {u"Pr_CastkaKoruny", u"Částka do políček: koruny bez úvodních nul", u"Suma do políčok: jednotky bez úvodných núl", u"1250",
     [](const Podklad &p) { return p.suma ? p.suma->koruny() : p.platba[pole::Castka]; }},
    {u"Pr_CastkaHalere", u"Částka do políček: haléře, dvě číslice", u"Suma do políčok: stotiny, dve číslice", u"50",
     [](const Podklad &p) { return p.suma ? p.suma->halere() : p.platba[pole::CastkaDesetiny]; }},
    {u"Pr_Ucet", u"Účet k tisku (19-2000145399/0800)", u"Účet na tlač (19-2000145399/0800)", u"19-2000145399/0800",
     [](const Podklad &p) { return kodplatby::zapisUctu(p.platba); }},
    {u"Pr_Banka", u"Banka podle kódu banky", u"Banka podľa kódu banky", u"Česká spořitelna, a.s.",
     [](const Podklad &p) { return p.kod.banka; }},
    {u"Pr_BIC", u"BIC banky", u"BIC banky", u"GIBACZPX", [](const Podklad &p) { return p.kod.bic; }},
}};

// The payer's values as the designer explains them, in the order of platce::.
struct VyznamPlatce {
    const char16_t *vyznamCz;
    const char16_t *vyznamSk;
    const char16_t *vzor;
};
const std::array<VyznamPlatce, PocetPoliPlatce> VyznamyPlatce = {{
    {u"Plátce: jméno", u"Platiteľ: meno", u"Jana"},
    {u"Plátce: příjmení", u"Platiteľ: priezvisko", u"Nováková"},
    {u"Plátce: ulice", u"Platiteľ: ulica", u"Dlouhá"},
    {u"Plátce: číslo domu", u"Platiteľ: číslo domu", u"12"},
    {u"Plátce: PSČ", u"Platiteľ: PSČ", u"110 00"},
    {u"Plátce: obec", u"Platiteľ: obec", u"Praha 1"},
    {u"Plátce: pošta", u"Platiteľ: pošta", u"Praha 1"},
    {u"Plátce: rezerva", u"Platiteľ: rezerva", u""},
}};

// The slip's fields in the values list's order: the slip's, but with the postcode before the
// town, as the list has always had them.
int poleVSeznamu(int i)
{
    return i == pole::Obec ? int(pole::PSC) : i == pole::PSC ? int(pole::Obec) : i;
}

} // namespace

QString hodnotyDokladu(const QString &mena, const TPlatce &platce, const TPlatba &platba, Verze verze)
{
    QStringList d = {QStringLiteral("Mena"), mena};
    for (int pole = 0; pole < PocetPoliPlatce; ++pole)
        d << QStringLiteral("Pl_") + klicPlatce(pole) << platce[pole];
    for (int i = 0; i < PocetPoliPlatby; ++i)
        d << QStringLiteral("Pr_") + klicPlatby(poleVSeznamu(i)) << platba[poleVSeznamu(i)];
    const kodplatby::Kod kod = kodplatby::kod(platba, mena, verze);
    const std::optional<Suma> suma = kodplatby::suma(platba);
    const Podklad podklad{platba, kod, suma, verze};
    for (const OdvozenaHodnota &odvozena : OdvozeneHodnoty)
        d << QString::fromUtf16(odvozena.jmeno) << odvozena.hodnota(podklad);
    return spoj(d) + u'|' + popiskyPoli(verze);
}

QList<HodnotaNabidky> nabidkaHodnot()
{
    QList<HodnotaNabidky> n = {{QStringLiteral("Mena"), QStringLiteral("Měna (z nastavení)"), QStringLiteral("Mena (z nastavení)"),
                                QStringLiteral("Kč")}};
    for (int pole = 0; pole < PocetPoliPlatce; ++pole) {
        const VyznamPlatce &v = VyznamyPlatce.at(std::size_t(pole));
        n.append({QStringLiteral("Pl_") + klicPlatce(pole), QString::fromUtf16(v.vyznamCz), QString::fromUtf16(v.vyznamSk),
                  QString::fromUtf16(v.vzor)});
    }
    for (int i = 0; i < PocetPoliPlatby; ++i) {
        const PopisPolePlatby &p = popisPole(poleVSeznamu(i));
        n.append({QStringLiteral("Pr_") + QString::fromUtf16(p.klic), QString::fromUtf16(p.vyznamCz),
                  QString::fromUtf16(p.vyznamSk), QString::fromUtf16(p.vzor)});
    }
    for (const OdvozenaHodnota &o : OdvozeneHodnoty)
        n.append({QString::fromUtf16(o.jmeno), QString::fromUtf16(o.vyznamCz), QString::fromUtf16(o.vyznamSk),
                  QString::fromUtf16(o.vzor)});
    return n;
}

QString nabidkaProModul()
{
    QStringList d;
    for (const HodnotaNabidky &h : nabidkaHodnot())
        d << h.jmeno << doSeznamu(h.vyznamCz) << doSeznamu(h.vyznamSk) << doSeznamu(h.vzor);
    return d.join(u'|');
}

QString popiskyPoli(Verze verze)
{
    // The names of the fields in the user's words, for the module's messages and the calibration
    // page: the slip's as its window labels them, the payer's as the payer dialog does.
    QStringList d;
    for (int pole = 0; pole < PocetPoliPlatby; ++pole)
        d << QStringLiteral("Popisek.Pr_") + klicPlatby(pole) << NactiText(popisekPole(pole), verze);
    for (const char *odvozena : {"Pr_CastkaTisk", "Pr_CastkaKoruny", "Pr_CastkaHalere"})
        d << QStringLiteral("Popisek.") + QLatin1String(odvozena) << NactiText(idt::PoleCastka, verze);
    d << QStringLiteral("Popisek.Pr_Ucet") << NactiText(popisekPole(pole::CisloUctu), verze);
    for (int pole = 0; pole < PocetPoliPlatce; ++pole)
        d << QStringLiteral("Popisek.Pl_") + klicPlatce(pole) << popisekPlatce(pole, verze);
    d << QStringLiteral("Popisek.Mena") << NactiText(idt::JednotkaMeny, verze);
    d << QStringLiteral("Popisek.Pr_IBAN") << NactiText(idt::PopisekIban, verze);
    return spoj(d);
}

QString hodnotyKalibrace(const QString &tiskarna, Verze verze)
{
    return spoj({QStringLiteral("Tiskarna"), tiskarna}) + u'|' + popiskyPoli(verze);
}

QString hodnotySestavy(const QString &mena, const TPlatce &platce)
{
    QStringList d;
    for (int pole : {platce::Jmeno, platce::Prijmeni, platce::Ulice, platce::Cislo, platce::PSC, platce::Obec, platce::Posta})
        d << QStringLiteral("Pl_") + klicPlatce(pole) << platce[pole];
    d << QStringLiteral("Pl_Mena") << mena << QStringLiteral("Pl_Rezerva") << platce[platce::Rezerva] << QStringLiteral("Mena") << mena;
    return spoj(d);
}
