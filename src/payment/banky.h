#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The banks behind the four-digit bank codes, from the Czech and the Slovak central bank's public
// lists (data/banky_cz.csv, data/banky_sk.csv, built into the program).
namespace banky {

struct Banka {
    QString kod;
    QString bic;   // empty when the list gives none
    QString nazev;
};

// The bank of a code in one country's list ("CZ" or "SK").
std::optional<Banka> vSeznamu(QStringView zeme, QStringView kod);

struct Urceni {
    QString zeme;                 // "CZ" or "SK"
    bool jiste = false;           // the code is in exactly one country's list
    std::optional<Banka> banka;   // from the list of zeme
};

// The country of an account by its bank code: the country whose list alone holds the code. A code
// in neither list or in both gives the language version's country (0 Czech, 1 Slovak), not sure.
Urceni urci(QStringView kod, int verze);

} // namespace banky
