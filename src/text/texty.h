#pragma once

#include "text/verze.h"

#include <QString>

namespace texty {

QString textPodleId(qint64 id);

} // namespace texty

// The text of entry id + 10000 x language version, or the empty text: a version other than
// Czech and Slovak finds none. The windows ask in their main window's language (ui/jazyk.h).
QString NactiText(int id, Verze verze);
