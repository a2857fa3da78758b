#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The values a slip template can print: the names the program hands the print module, what each
// one means (in the module's language), and a sample value for the designer when no slip is open.
namespace px42 {

struct HodnotaSablony {
    const char16_t *jmeno;
    const char16_t *vyznamCz;
    const char16_t *vyznamSk;
    const char16_t *vzor;
    QString vyznam() const; // in the module's language
};

const QList<HodnotaSablony> &hodnotySablony();

// The sample values, with the payment code made from them as the program would.
QHash<QString, QString> vzoroveHodnoty();

} // namespace px42
