#pragma once

#include "text/verze.h"

#include "documents/doklad.h"
#include "payment/suma.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The codes that a banking app reads from a slip: QR Platba (the Czech "SPD" short payment
// descriptor) and PAY by square (the Slovak banks' code). A code is made only for a complete
// account that passes the banks' check, a known currency, an amount above zero and symbols of
// digits; a code that sends money to the wrong account is worse than none.
namespace kodplatby {

// The currency code of the settings' currency unit: "Kč" or "CZK" gives CZK, "€" or "EUR" gives EUR,
// anything else an empty text.
QString kodMeny(const QString &mena);

// A slip stores no currency, and the settings' currency unit is a free text: a slip is written in
// the currency of its account's country, CZK for a Czech account, EUR for a Slovak one. The unit
// of the settings is only checked against it. Empty for any other country.
QString menaZeme(QStringView zeme);
// How a person writes a currency code: "Kč" for CZK, "€" for EUR, any other code as it is.
QString znackaMeny(const QString &kod);

// The slip's amount; nothing when its two fields do not hold one.
std::optional<Suma> suma(const TPlatba &platba);

// The first symbol (VS, KS, SS) that holds something other than digits or more digits than a code
// or a machine-read box takes (10, 4, 10): its field, or -1 when all are fine.
int chybnySymbol(const TPlatba &platba);

// The account as the codes and the print see it: its country comes from the bank code.
struct Ucet {
    QString iban;           // empty when the account is not complete
    QString bic;            // from the central bank's list; may be empty
    QString banka;          // the bank's name; empty for a code in no list
    QString zeme;           // "CZ" or "SK"; empty when the banks' lists contradict each other
    bool zemeJista = false; // the banks' lists tell the country
    bool zemeSporna = false; // the code is in both lists and they do not agree on the country
    bool kontrolaProsla = false;
    QString mena;           // the currency the account is paid in (menaZeme); empty when zeme is
};
Ucet ucetPlatby(const TPlatba &platba, Verze verze);

// "na účet české banky se platí v Kč (CZK)": what the country's accounts are paid in, for the reasons.
QString popisMenyUctu(QStringView zeme, Verze verze);

// What the editor and the payer dialog say under an account: the IBAN in groups of four with the
// bank's name (and a word when the bank code does not tell the country), or that the banks' check
// failed (chyba set); empty for an account not typed yet.
QString popisUctu(const TPlatba &platba, Verze verze, bool *chyba = nullptr);

// "19-2000145399/0800": the prefix without its leading zeros and left out when it is zero.
QString zapisUctu(const TPlatba &platba);

// "SPD*1.0*ACC:...*AM:...*CC:...": the QR Platba text, from a checked IBAN (and its BIC, when known).
QString qrPlatba(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic = {});

// The PAY by square payment order as tab-separated fields, before the checksum and compression.
QString payBySquareText(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic = {});
// The whole PAY by square text: checksum, compression, header, base32hex; empty if the
// compression failed. The header names version 1.1.0 (1), which brought the beneficiary's name
// and address that the program writes; 0 stands for 1.0.0.
QString payBySquare(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic = {});
QString zabalPayBySquare(const QString &text, int verze = 1);

struct Kod {
    QString iban;   // with the account complete and passing the check, also when no code is made
    QString bic;    // as the IBAN
    QString banka;  // as the IBAN
    QString zeme;
    bool zemeJista = false;
    bool zemeSporna = false;
    bool kontrolaProsla = false;
    QString mena;   // the account's currency, as in Ucet
    QString obsah;  // what the symbol holds; empty when no code is made
    QString nazev;  // "QR Platba" or "PAY by square"
    QString duvod;  // without a code: why, in one short line of the user's language
};

// The code of the language version: QR Platba for the Czech one (0), for Czech accounts only;
// PAY by square for the Slovak one (1), for any Czech or Slovak account. A code always pays the
// account's currency: where the settings' unit mena names another one, or none, there is no code.
Kod kod(const TPlatba &platba, const QString &mena, Verze verze);

} // namespace kodplatby
