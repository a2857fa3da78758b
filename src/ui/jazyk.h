#pragma once

#include "text/texty.h"
#include "text/verze.h"

#include <QString>

class QObject;
class QWidget;

// The language version a window speaks: that of the main window it belongs to, which holds it
// with the rest of the settings, found through the window's parents. A window that belongs to
// no main window (a test's, a dialog opened before the settings are read) speaks Czech, the
// settings' default.
Verze verzeOkna(const QObject *okno);

// The main window sets its language version here; every window under it follows.
void nastavVerziOkna(QWidget *hlavni, Verze verze);

// A text of the table in the language of the window okno (or of the validator, action, … under it).
inline QString NactiText(int id, const QObject *okno)
{
    return NactiText(id, verzeOkna(okno));
}
