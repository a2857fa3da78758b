#pragma once

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

// Alt+letter for every button and menu item. The text table keeps its texts as they are; the
// windows add the marks when they apply them, each letter once in its window or menu.
namespace mnemotechnika {

// The text with "&" before the first letter (A to Z, preferring the start of a word) that
// obsazene does not hold yet; the letter is added to obsazene. A text that has its mark
// already keeps it, and its letter counts as taken.
QString oznac(const QString &text, QString &obsazene);

// Every button of the window: push buttons, check boxes, radio buttons.
// obsazene: letters the window uses already (its menu bar, its labels).
void tlacitkaOkna(QWidget *okno, QString obsazene = {});
// The menus of the bar, and the items of each menu (each menu on its own).
// Returns the letters the bar took.
QString listaMenu(QMenuBar *lista);
void polozkyMenu(QMenu *menu);

// The text as the user reads it: "&&" is an ampersand, a lone "&" no character.
QString bez(const QString &text);

} // namespace mnemotechnika
