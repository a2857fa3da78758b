#pragma once

#include <QString>

class QWidget;
class Tabulka;

// The export entry: save dialog with the three types (the last chosen type is proposed again
// for the rest of the run), the extension rules, the overwrite question, then the writer.
// Every outcome is shown to the user.
void ExportujTabulku(QWidget *rodic, Tabulka &tabulka, const QString &vychoziJmeno);
