#pragma once

#include <QString>

#include <optional>

// A lenient whole number from a text: keeps only "+", "-" and digits; errors give 0.
int TextNaCislo(const QString &text);

// The word for the count k (1 to 19) in the order rad (1, 100 or 1000).
QString SlovoRaduCZ(int rad, int k);
QString SlovoRaduSK(int rad, int k);

// The whole crowns 1 to 99 999 in words, one unbroken run of lower-case letters; anything
// else gives the empty text.
QString CastkaSlovyCZ(int n);
QString CastkaSlovySK(int n);

// The words for the language version: 0 Czech, 1 Slovak; nothing for any other version, whose
// words are left as they were.
std::optional<QString> CastkaSlovy(int verze, int n);
