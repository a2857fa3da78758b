#pragma once

#include "overview/tiskradku.h"
#include "printing/okna/modultisku.h"
#include "settings/adresare.h"
#include "settings/nastaveni.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class Tabulka;

// Before many slips go to print: the ones that will not print, each with its reason; those the
// template only asks about (another currency, a bank outside the form's list) can be ticked back.
class TTiskKvitanci final : public QDialog
{
    Q_OBJECT
public:
    TTiskKvitanci(const QList<tiskRadku::Radek> &radky, QWidget *rodic = nullptr);

    // The rows to print: those nothing stands against, and the ticked ones.
    QList<tiskRadku::Radek> kTisku() const;

private:
    void aktualizujSouhrn();

    QList<tiskRadku::Radek> m_radky;
    QList<int> m_sOtazkou; // indexes into m_radky, in the list's order, after the refused ones
    int m_odmitnutych = 0;
    QTreeWidget *m_seznam = nullptr;
    QLabel *m_souhrn = nullptr;
    QPushButton *m_tisk = nullptr;
};

// What printing many slips needs from the overview.
struct TiskZPrehledu {
    Adresare adresare; // Data/, Ses/ and Kvitanky.ini in the data folder, the print modules in the program's
    TPlatce platce;
    TINI ini;
    // Asks about the slip open in the main window when it has unsaved changes; false: cancelled.
    std::function<bool()> ulozOtevreny;
};

// The overview's rows (table indexes) to the template chooser, then the list of slips that will not
// print, then one preview of all the others' pages: one print job or one PDF. Returns what the
// module said (Hotovo with Tisk::Zruseno when the user stopped before it).
modulTisku::Vysledek tiskniKvitance(QWidget *rodic, const TiskZPrehledu &vstup, const Tabulka &tabulka,
                                   const std::vector<int> &radky);
