#pragma once

#include <QString>
#include <QStringList>

// The templates the program ships (the files of its Ses folder when it was built). They are never
// changed in place: in the program's folder they belong to the program, and the copies it puts
// into the user's folder are the same files under the same names.
QStringList dodanePredlohy();
// By file name, letter case ignored as the folder listing does.
bool jeDodanaPredloha(const QString &soubor);

// The name for the copy of a shipped template that the user edits: "Kvit" first, so that the
// template chooser lists it, and ".fr3" last. Empty when the name is not a plain file name.
QString nazevKopiePredlohy(const QString &zadany);
