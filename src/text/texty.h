#pragma once

#include "text/verze.h"

#include <QString>

namespace texty {

// The language version whose half of the table NactiText reads; a version other than Czech and
// Slovak finds no text.
void nastavVerzi(Verze verze);
Verze verze();

QString textPodleId(qint64 id);

} // namespace texty

// The text of entry id + 10000 x language version, or the empty text.
QString NactiText(int id, Verze verze);
QString NactiText(int id);
