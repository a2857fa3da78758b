#pragma once

#include <QString>

#include <functional>

// A modal window with one multi-line text box. Scroll bars: 0 both, 1 none, 3 vertical only.
void ZobrazText(const QString &titulek, const QString &text, int sirka, int vyska, bool zalamovat,
                int posuvniky, bool pevnePismo, bool jenCteni);

// Opens a file with the program the desktop associates with it; true when the desktop took it.
bool SpustSoubor(const QString &soubor, const QString &parametry = {});

// Opens a web address with the desktop's browser.
bool OtevriOdkaz(const QString &adresa);

// Tests replace the desktop's opener; an empty function restores it.
void nastavOtevirac(std::function<bool(const QString &)> otevirac);
