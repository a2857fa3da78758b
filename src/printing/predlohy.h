#pragma once

#include "platform/chybasouboru.h"
#include "text/verze.h"

#include <QList>
#include <QString>

// One print template as the template manager shows it.
struct TInfoFR {
    QString Soubor; // file name without folder
    QString Nazev;
    QString Popis;
    QString Autor;
    // The root element's attribute "formular": which preprinted form the template fills
    // (tisk::FormularPoukazkaA), empty for plain paper.
    QString Formular;
    // Why the file cannot be used (it could not be read); empty for a usable template.
    QString chyba;
    // The Slovak version's name and description (ReportOptions.Name.sk,
    // ReportOptions.Description.Text.sk); empty where the template has none.
    QString NazevSk;
    QString PopisSk;
};

// The three header attributes, found by plain text search in the file's bytes and kept exactly
// as they stand (entities are not decoded). A file that cannot be opened or read is a failure
// (ChybaSouboru::Krok::Otevrit or Cist, the file as shown).
VysledekSouboru<TInfoFR> NactiInfoFR(const QString &cesta);
constexpr qint64 NejvetsiCastPredlohy = 4 * 1024 * 1024; // how much of a file is searched
TInfoFR infoZTextu(const QByteArray &obsah);

// Replaces the characters that file names must not hold by "_".
QString UpravNazevSouboru(const QString &jmeno);

// The rename rule: a name without an extension gets ".fr3"; another extension is replaced by
// ".fr3"; ".fr3" in any letter case stays.
QString priponaPredlohy(const QString &jmeno);

// The templates as the chooser lists them in the language version verze (1 Slovak): the Slovak
// name and description where a template has them. A template of the user's named like a shipped
// one (an edited copy) shows its file name after the name, so that the two differ.
void pripravKZobrazeni(QList<TInfoFR> &seznam, Verze verze);
