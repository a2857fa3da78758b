#pragma once

#include "documents/doklad.h"
#include "settings/nastaveni.h"

#include <QList>
#include <QString>

// The values lists handed to the print module: name "|" value "|" ... with no separator at
// either end. A "|" inside a value is carried as "¦", so that no value can split the list.

// A slip: 24 pairs, Mena and the payer first, then the slip's fields (Pr_PSC before Pr_Obec);
// then the values derived for paying by phone, in the language version's form: Pr_IBAN (in groups
// of four, empty for an incomplete account), Pr_QRPlatba (Czech) and Pr_PayBySquare (Slovak), each
// empty when no code can be made or in the other version, Pr_KodPlatby (the version's code),
// Pr_KodPlatbyNazev ("QR Platba", "PAY by square") and Pr_KodPlatbyDuvod (why there is no code);
// then the amount as printed: Pr_CastkaTisk ("1 250,50", empty when the fields hold no amount),
// Pr_CastkaKoruny ("1250") and Pr_CastkaHalere ("50") for a form's boxes; Pr_Ucet
// ("19-2000145399/0800"), Pr_Banka and Pr_BIC from the central banks' lists; last, for every
// field, "Popisek.<name>" with its label, which the module's messages use.
QString hodnotyDokladu(const QString &mena, const TPlatce &platce, const TPlatba &platba, Verze verze = {});

// What the template designer offers: every value of a slip's list above (without the labels), in
// its order, with what it means in Czech and in Slovak and a sample for when no slip is open. The
// list above and this offer are made from the same tables.
struct HodnotaNabidky {
    QString jmeno, vyznamCz, vyznamSk, vzor;
};
QList<HodnotaNabidky> nabidkaHodnot();
// The offer as the print module takes it: name|Czech meaning|Slovak meaning|sample|... , a "|"
// inside a text carried as in the values list.
QString nabidkaProModul();

// The overview reports: 10 pairs, the payer with Pl_Mena between Pl_Posta and Pl_Rezerva, Mena last.
QString hodnotySestavy(const QString &mena, const TPlatce &platce);

// The "Popisek.<name>" pairs alone, in the language version verze: what the calibration page
// names its boxes by.
QString popiskyPoli(Verze verze);
// The calibration page's values: the printer's name (Tiskarna), then popiskyPoli.
QString hodnotyKalibrace(const QString &tiskarna, Verze verze);

// The text number of a slip field's label as the user knows it ("Částka" for both amount fields).
int popisekPole(int pole);
