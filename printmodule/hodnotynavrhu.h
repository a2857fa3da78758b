#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The values a slip template can print, as the program hands them to the designer: the names it
// puts into the values list, what each one means (Czech and Slovak), and a sample value for the
// designer when no slip is open. The module keeps no list of its own.
namespace px42 {

struct HodnotaSablony {
    QString jmeno;
    QString vyznamCz;
    QString vyznamSk;
    QString vzor;
    QString vyznam() const; // in the module's language
};
using NabidkaHodnot = QList<HodnotaSablony>;

// The program's offer, "name|Czech meaning|Slovak meaning|sample|...", a "|" inside a text
// carried as "¦" (as in the values list). An incomplete last entry is dropped.
NabidkaHodnot rozlozNabidku(const QString &text);

// What the designer offers: the program's offer, or, when it handed none, the names of the
// values it handed (without the labels), sorted, with no meaning.
NabidkaHodnot nabidkaNavrhare(const NabidkaHodnot &nabidka, const QHash<QString, QString> &hodnoty);

// The sample values of the offer, with the payment code made from them as the program would.
QHash<QString, QString> vzoroveHodnoty(const NabidkaHodnot &nabidka);

} // namespace px42
