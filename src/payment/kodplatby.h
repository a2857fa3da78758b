#pragma once

#include "documents/doklad.h"

#include <QByteArray>
#include <QString>

// The codes that a banking app reads from a slip: QR Platba (the Czech "SPD" short payment
// descriptor) and PAY by square (the Slovak banks' code). A code is made only for a complete
// account that passes the banks' check, a known currency and an amount above zero; a code that
// sends money to the wrong account is worse than none.
namespace kodplatby {

// The currency code of the settings' currency unit: "Kč" or "CZK" gives CZK, "€" or "EUR" gives EUR,
// anything else an empty text.
QString kodMeny(const QString &mena);

// The amount of the slip in hundredths; false when it is not a number.
bool castkaVSetinach(const TPlatba &platba, qint64 *setiny);

// "SPD*1.0*ACC:...*AM:...*CC:...": the QR Platba text, from a checked IBAN.
QString qrPlatba(const TPlatba &platba, const QString &iban, const QString &mena);

// The PAY by square payment order as tab-separated fields, before the checksum and compression.
QString payBySquareText(const TPlatba &platba, const QString &iban, const QString &mena);
// The whole PAY by square text: checksum, compression, header, base32hex; empty if the
// compression failed.
QString payBySquare(const TPlatba &platba, const QString &iban, const QString &mena);
// The same from the tab-separated fields (for its test against a published string).
QString zabalPayBySquare(const QString &text);

struct Kod {
    QString iban;   // with the account complete, also when no code is made
    bool kontrolaProsla = false;
    QString obsah;  // what the symbol holds; empty when no code is made
    QString nazev;  // "QR Platba" or "PAY by square"
    QString duvod;  // without a code: why, in one short line of the user's language
};

// The code of the language version: QR Platba for the Czech one (0), PAY by square for the
// Slovak one (1).
Kod kod(const TPlatba &platba, const QString &mena, int verze);

} // namespace kodplatby
