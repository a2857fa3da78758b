#pragma once

#include "text/verze.h"

class QLocale;

// Loads Qt's own translations for the locale (the buttons of message boxes, the edit fields'
// context menu), so that the platform's parts of the windows speak the desktop's language.
// Returns false when Qt has no translation for it; the English texts then stay.
bool nactiPrekladyQt(const QLocale &jazyk);

// Qt's own texts (the buttons of a question, the file and print dialogs) in the program's
// language version, whatever the desktop's: Czech for 0, Slovak for 1.
bool nactiPrekladyVerze(Verze verze);
