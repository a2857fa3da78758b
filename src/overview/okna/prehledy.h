#pragma once

#include "payment/davka.h"
#include "settings/nastaveni.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class ModelTabulky;
class QLabel;
class QPushButton;
class QTableView;
class Tabulka;

// What the overview reads from the main window.
struct VstupPrehledu {
    QString adresarProgramu; // the user's data folder: Data/ and Ses/ (the program directory when portable)
    TPlatce platce;
    TINI ini;
    QStringList popisky; // the editor's label captions for Nazev ... Zprava, in column order
    QString adresarModulu;   // where the print modules are; empty: the same folder
    UcetPlatce ucetPlatce;   // the payer's own account, for a payment batch
    // Asks about the slip open in the main window when it has unsaved changes; false: the user
    // cancelled. None: nothing is open.
    std::function<bool()> ulozOtevreny;
};

// The overview of all slips: grid, status line, filter, the two reports and the export.
class TPrehledy final : public QDialog
{
    Q_OBJECT
public:
    explicit TPrehledy(const VstupPrehledu &vstup, QWidget *rodic = nullptr);
    ~TPrehledy() override;

    Tabulka &tabulka() { return *m_tabulka; }
    QString aktualniPole() const { return m_aktualniPole; }
    QString stav1() const;
    QString stav2() const;
    // The line naming what the table shows as no slip; empty when it is hidden.
    QString vynechane() const;

    QString NazevSloupce(const QString &sloupec) const;
    // The rows a batch or a print takes, as table indexes in table order: the rows selected whole
    // (by their headers, Shift+Space, Ctrl+A) or, with none, every row the filter shows.
    std::vector<int> vybraneRadky() const;

protected:
    void changeEvent(QEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;

private:
    // The handlers, called by the widgets through the error handler.
    void Tl_FiltrClick();
    void Tl_FiltrZrusitClick();
    // The report 1 (basic) or 2 (extended), with the caption of its button as the title.
    void Tl_Tisk01Click(int sestava, const QString &titulek);
    void Tl_ExportClick();
    void exportujDavku(davka::Format format, const QString &cesta);
    void Tl_StornoClick();
    void DBGrid1ColEnter(int sloupec);

    int aktualniSloupec() const;
    void FormCreate();
    void DataSource1DataChange();

    VstupPrehledu m_vstup;
    Tabulka *m_tabulka = nullptr;
    ModelTabulky *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_stav1 = nullptr;
    QLabel *m_stav2 = nullptr;
    QLabel *m_vynechane = nullptr;
    QPushButton *m_tlTisk01 = nullptr;
    QPushButton *m_tlTisk02 = nullptr;
    QPushButton *m_tlExport = nullptr;
    QPushButton *m_tlFiltr = nullptr;
    QPushButton *m_tlFiltrZrusit = nullptr;
    QPushButton *m_tlStorno = nullptr;
    QString m_aktualniPole = QStringLiteral("Id");
    QString m_filtrVyraz;
};
