#pragma once

#include <QString>

class FormularPlatby;
class QListWidget;

// The presets under the slip editor's recipient: the list dropped down by the "..." button,
// the slip filled from the name chosen in it, and the slip stored as a new preset. The main
// window's handlers call it; it asks the core what to do and says it to the user. Every choice
// reads the file again: the list keeps nothing but the names.
class PredvolbyEditoru
{
public:
    // formular: the slip's fields; seznam: the hidden list under the recipient; cesta: the
    // presets file.
    PredvolbyEditoru(FormularPlatby *formular, QListWidget *seznam, QString cesta);

    // Fills the list with the names and shows it, the first one selected (which fills nothing).
    void rozbal();
    // Fills the slip from the preset the list's selection names, and hides the list.
    void vyber();
    void skryj();
    // Hides the list and gives the recipient's field the focus (Enter or Esc in the list).
    void zavri();
    // Stores the slip as it stands as a new preset.
    void uloz();

private:
    FormularPlatby *m_formular;
    QListWidget *m_seznam;
    QString m_cesta;
};
