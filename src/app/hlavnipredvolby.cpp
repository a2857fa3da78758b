// The main window's list of presets under the recipient's name, and its keys.
#include "hlavni.h"

#include "app/editordokladu.h"
#include "platform/retezce.h"
#include "presets/predvolby.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/castkapole.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

void THlavni::Ed_CastkaExit()
{
    ::Ed_CastkaExit(m_editor->pole(pole::Castka), m_editor->pole(pole::CastkaDesetiny), m_editor->pole(pole::CastkaSlovy), m_ini.Verze);
}

void THlavni::Panel1Click()
{
    if (m_editor->listBox()->isVisible())
        m_editor->listBox()->hide();
}

void THlavni::ListBox1Exit()
{
    m_editor->listBox()->hide();
}

void THlavni::Tl_MajitelClick()
{
    QListWidget *seznam = m_editor->listBox();
    if (!QFileInfo::exists(cestaPredvoleb())) {
        ZobrazZpravu(NactiText(idt::ChybiSouborPredvoleb) + QStringLiteral("\r\n") + NactiText(idt::ZalozteSouborPredvoleb));
        return;
    }
    seznam->clear();
    const auto nactene = NactiPredvolby(cestaPredvoleb());
    if (!nactene)
        throw Chyba(slovy(nactene, texty::verze()));
    const QStringList &radky = *nactene;
    if (radky.isEmpty())
        ZobrazZpravu(NactiText(idt::ZadnaPredvolba));
    for (const QString &radek : std::as_const(radky))
        seznam->addItem(NazevPredvolby(radek));
    if (seznam->count() > 0) {
        seznam->show();
        seznam->raise();
        const QSignalBlocker blokovat(seznam);
        seznam->setCurrentRow(0);
        seznam->setFocus(Qt::OtherFocusReason);
    }
}

void THlavni::ListBox1Click()
{
    QListWidget *seznam = m_editor->listBox();
    if (!seznam->currentItem())
        return;
    const QString nazev = seznam->currentItem()->text();
    const auto nactene = NactiPredvolby(cestaPredvoleb());
    if (!nactene)
        throw Chyba(slovy(nactene, texty::verze()));
    const QStringList &radky = *nactene;
    if (radky.isEmpty()) {
        ZobrazZpravu(NactiText(idt::ZadnaPredvolba));
    } else {
        for (const QString &radek : std::as_const(radky)) {
            if (NazevPredvolby(radek) == nazev) {
                m_editor->nastavPlatbu(RozlozRadek(radek));
                break;
            }
        }
    }
    seznam->hide();
}

void THlavni::Tl_UlozitDoPredvolebClick()
{
    const QString nazev = orez(m_editor->pole(pole::Nazev)->text());
    if (nazev.isEmpty()) {
        ZobrazZpravu(NactiText(idt::NevyplnenaKolonka) + u' ' + m_editor->popisek(pole::Nazev)->text());
        return;
    }
    const TPlatba platba = m_editor->platba();
    const int spatnePole = poleSeZnakemOddelovace(platba);
    if (spatnePole >= 0) {
        ZobrazZpravu(NactiText(idt::ZnakOddelovace) + u' ' + m_editor->popisek(spatnePole)->text());
        return;
    }
    QStringList radky;
    if (QFileInfo::exists(cestaPredvoleb())) {
        const auto existuje = PredvolbaExistuje(cestaPredvoleb(), nazev);
        if (!existuje)
            throw Chyba(slovy(existuje, texty::verze()));
        if (*existuje) {
            ZobrazZpravu(NactiText(idt::PredvolbaExistuje));
            return;
        }
        const auto nactene = NactiPredvolby(cestaPredvoleb());
        if (!nactene)
            throw Chyba(slovy(nactene, texty::verze()));
        radky = *nactene;
    }
    if (const auto ulozeno = UlozPredvolbySloucene(cestaPredvoleb(), radky, radky + QStringList{SestavRadek(platba)}); !ulozeno)
        throw Chyba(slovy(ulozeno, texty::verze()));
    ZobrazZpravu(NactiText(idt::UlozenoDoPredvoleb));
}

bool THlavni::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_editor->listBox() && udalost->type() == QEvent::FocusOut)
        chranene([this] { ListBox1Exit(); });
    if (objekt == m_editor->listBox() && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Escape) {
            if (klavesa != Qt::Key_Escape)
                chranene([this] { ListBox1Click(); });
            m_editor->listBox()->hide();
            m_editor->pole(pole::Nazev)->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // The "..." button takes no focus; F4 in the name field drops the list from the keyboard.
    if (objekt == m_editor->pole(pole::Nazev) && udalost->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F4) {
        chranene([this] { Tl_MajitelClick(); });
        return true;
    }
    return QMainWindow::eventFilter(objekt, udalost);
}
