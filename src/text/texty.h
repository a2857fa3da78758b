#pragma once

#include <QString>

namespace texty {

// The language version whose half of the table NactiText reads: 0 Czech, 1 Slovak; any other
// value finds no text.
void nastavVerzi(int verze);
int verze();

QString textPodleId(qint64 id);

} // namespace texty

// The text of entry id + 10000 x language version, or the empty text.
QString NactiText(int id);
