#include "presets/okna/predvolbyeditoru.h"

#include "ui/jazyk.h"

#include "presets/predvolbydokladu.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/formularplatby.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

using DuvodPredvoleb = predvolbyDokladu::Duvod;

// The reasons the user is told of in an information box; a file that cannot be read or written
// stops the command with the system's message.
template <typename T>
void oznam(const Vysledek<T, DuvodPredvoleb> &vysledek, const FormularPlatby *formular)
{
    const Verze verze = verzeOkna(formular);
    switch (vysledek.duvod()) {
    case DuvodPredvoleb::ChybiSoubor:
        return ZobrazZpravu(NactiText(idt::ChybiSouborPredvoleb, verze) + QStringLiteral("\r\n") + NactiText(idt::ZalozteSouborPredvoleb, verze));
    case DuvodPredvoleb::ZadnaPredvolba:
        return ZobrazZpravu(NactiText(idt::ZadnaPredvolba, verze));
    case DuvodPredvoleb::PrazdnyNazev:
        return ZobrazZpravu(NactiText(idt::NevyplnenaKolonka, verze) + u' ' + formular->popisek(pole::Nazev)->text());
    case DuvodPredvoleb::ZnakOddelovace:
        return ZobrazZpravu(NactiText(idt::ZnakOddelovace, verze) + u' ' + formular->popisek(vysledek.argumenty().value(0).toInt())->text());
    case DuvodPredvoleb::Existuje:
        return ZobrazZpravu(NactiText(idt::PredvolbaExistuje, verze));
    case DuvodPredvoleb::Soubor:
        throw Chyba(vysledek.argumenty().value(0));
    }
}

} // namespace

PredvolbyEditoru::PredvolbyEditoru(FormularPlatby *formular, QListWidget *seznam, QString cesta)
    : m_formular(formular), m_seznam(seznam), m_cesta(std::move(cesta))
{
}

void PredvolbyEditoru::rozbal()
{
    const auto nazvy = predvolbyDokladu::nazvy(m_cesta, verzeOkna(m_formular));
    // Emptied before the file is read: a file without a line leaves no list behind.
    if (nazvy || nazvy.duvod() != DuvodPredvoleb::ChybiSoubor)
        m_seznam->clear();
    if (!nazvy)
        return oznam(nazvy, m_formular);
    m_seznam->addItems(*nazvy);
    m_seznam->show();
    m_seznam->raise();
    const QSignalBlocker blokovat(m_seznam);
    m_seznam->setCurrentRow(0);
    m_seznam->setFocus(Qt::OtherFocusReason);
}

void PredvolbyEditoru::vyber()
{
    if (!m_seznam->currentItem())
        return;
    const auto predvolba = predvolbyDokladu::predvolba(m_cesta, m_seznam->currentItem()->text(), verzeOkna(m_formular));
    if (!predvolba)
        oznam(predvolba, m_formular); // a file that cannot be read throws: the list stays open until it loses the focus
    else if (*predvolba)
        m_formular->nastavPlatbu(**predvolba); // each changed field counts as an edit
    m_seznam->hide();
}

void PredvolbyEditoru::skryj()
{
    m_seznam->hide();
}

void PredvolbyEditoru::zavri()
{
    m_seznam->hide();
    m_formular->pole(pole::Nazev)->setFocus(Qt::OtherFocusReason);
}

void PredvolbyEditoru::uloz()
{
    const auto ulozeno = predvolbyDokladu::pridej(m_cesta, m_formular->platba(), verzeOkna(m_formular));
    if (!ulozeno)
        return oznam(ulozeno, m_formular);
    ZobrazZpravu(NactiText(idt::UlozenoDoPredvoleb, m_formular));
}
