#pragma once

#include <QString>

// A Czech or Slovak bank account: prefix (up to 6 digits), number (up to 10) and bank code (4).
namespace ucet {

// The banks' weighted modulo-11 check of the prefix and of the number, each right-aligned:
// prefix weights 10, 5, 8, 4, 2, 1; number weights 6, 3, 7, 9, 10, 5, 8, 4, 2, 1. An empty prefix
// passes; a part that is not made of digits, or is too long, fails.
bool kontrola(QStringView predcisli, QStringView cislo);

// Whether the account has all it needs for an IBAN: digits only, a number and a bank code of four.
bool uplny(QStringView predcisli, QStringView cislo, QStringView kodBanky);

// The IBAN (ISO 13616): country, two check digits (mod 97-10), bank code, prefix padded to 6 and
// number padded to 10. Empty when the account is not complete.
QString iban(QStringView zeme, QStringView predcisli, QStringView cislo, QStringView kodBanky);

// "CZ65 0800 0000 1920 0014 5399": in groups of four, as IBANs are printed.
QString poCtyrech(const QString &iban);

} // namespace ucet
