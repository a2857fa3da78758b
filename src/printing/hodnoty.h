#pragma once

#include "documents/doklad.h"
#include "settings/nastaveni.h"

#include <QString>

// The values lists handed to the print module: name "|" value "|" ... with no separator at
// either end; values go unchanged.

// A slip: 24 pairs, Mena and the payer first, then the slip's fields (Pr_PSC before Pr_Obec).
QString hodnotyDokladu(const QString &mena, const TPlatce &platce, const TPlatba &platba);

// The overview reports: 10 pairs, the payer with Pl_Mena between Pl_Posta and Pl_Rezerva, Mena last.
QString hodnotySestavy(const QString &mena, const TPlatce &platce);
