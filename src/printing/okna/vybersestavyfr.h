#pragma once

#include "printing/predlohy.h"
#include "settings/adresare.h"

#include <QDialog>
#include <QList>

#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;

// The template chooser and manager for slip printing: the Kvit*.fr3 templates of Ses/, with
// new (from _vzor.fr3), rename and delete. Its texts are Czech in both language versions.
class TVyberSestavyFR final : public QDialog
{
    Q_OBJECT
public:
    // The templates and Kvitanky.ini are in the data folder, the print modules in the program's.
    explicit TVyberSestavyFR(const Adresare &adresare, QWidget *rodic = nullptr);

    // The file name of the template selected when the window closed (after a rename, the new one).
    QString soubor() const;
    const QList<TInfoFR> &seznamPredloh() const { return m_seznamPredloh; }
    // The open slip's values list, which the template designer shows; without it, sample values.
    void nastavHodnoty(const QString &hodnoty) { m_hodnoty = hodnoty; }

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // The handlers, called by the widgets through the error handler.
    void NactiSeznamPredloh();
    void TView_SeznamSestavChange();
    void Akce_NovaExecute();
    void Akce_PrejmenovatSouborPredlohyExecute();
    void Akce_OdstranitExecute();
    // The printer's calibration for the selected template.
    void Akce_KalibraceExecute();
    // The print module's designer for the selected template; a shipped one is copied first.
    void Akce_UpravitExecute();
    std::optional<QString> kopieDodane(const QString &soubor);
    void vyberSoubor(const QString &soubor);

    QString slozkaSes() const { return m_adresare.slozkaSes(); }
    bool vybrano() const;
    // OK and the double click: a template that could not be read is refused with its reason.
    void prijmi();
    QString vybranaChyba() const;

    Adresare m_adresare;
    QList<TInfoFR> m_seznamPredloh;
    QString m_soubor; // the selected template's file name, as the label shows it
    QTreeWidget *m_strom = nullptr;
    QLabel *m_laNazev = nullptr;
    QLabel *m_laSoubor = nullptr;
    QLabel *m_laAutor = nullptr;
    QLabel *m_laPopis = nullptr;
    QPushButton *m_tlOk = nullptr;
    QPushButton *m_tlKonec = nullptr;
    QPushButton *m_tlKalibrace = nullptr;
    QPushButton *m_tlUpravit = nullptr;
    QString m_hodnoty;
};
