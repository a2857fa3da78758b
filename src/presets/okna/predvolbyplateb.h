#pragma once

#include "documents/doklad.h"
#include "settings/nastaveni.h"

#include <QDialog>

class FormularPlatby;
class QListWidget;
class QPushButton;

// The presets dialog: a list face with add, edit and delete, and an edit panel over it.
class TPredvolbyPlateb final : public QDialog
{
    Q_OBJECT
public:
    TPredvolbyPlateb(const QString &cestaPredvoleb, const TINI &ini, QWidget *rodic = nullptr);

    const QStringList &radky() const { return m_radky; }

protected:
    // Esc or the close button while an entry is being edited: the typed values are not dropped
    // without a question.
    void reject() override;
    void closeEvent(QCloseEvent *udalost) override;

private:
    // Opens the edit panel over the list, the cursor in the name.
    void ukazPanel();
    // The handlers, called by the widgets through the error handler.
    void ListBox1Click();
    void Tl_PridatPolozkuClick();
    void Tl_EditovatPolozkuClick();
    void Tl_OdstranitPolozkuClick();
    void Tl_ZavritClick();
    void Tl_OkClick();
    void Tl_Storno2Click();
    void Ed_CastkaExit();

    void FormCreate();
    void VymazPole();
    void UlozPolozku();
    void NastavTlacitka();
    void skryjPanel();
    // False when the user chose to stay in the dialog.
    bool smiZavrit();
    bool m_zavrit = true;
    TPlatba hodnotyPanelu() const;
    // Writes m_radky merged with what is in the file now; the list then shows the result, with
    // the row of that name (or that position) current.
    void ulozSlouceno(const QString &vybratNazev, int vybratRadek);

    QString m_cestaPredvoleb;
    const TINI &m_ini;
    QStringList m_radky;      // Radky: the file's lines; list entry i is line i
    QStringList m_ulozene;    // the lines as last read from or written to the file
    QString m_puvodniRadek;   // PuvodniRadek: the stored line being edited, empty when adding
    // The entry an OK added to the list when the file could not be written: OK again updates it
    // instead of adding a second copy. -1 otherwise.
    int m_neulozenyRadek = -1;

    QListWidget *m_listBox = nullptr;
    QPushButton *m_tlPridat = nullptr;
    QPushButton *m_tlEditovat = nullptr;
    QPushButton *m_tlOdstranit = nullptr;
    QPushButton *m_tlZavrit = nullptr;
    FormularPlatby *m_panel = nullptr; // the edit panel
    QPushButton *m_tlOk = nullptr;
    QPushButton *m_tlStorno2 = nullptr;
};
