#include "filtry.h"

#include "ui/jazyk.h"

#include "platform/profil.h"
#include "platform/retezce.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "zpravy.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

namespace {

bool jeRidici(QChar znak)
{
    return znak.unicode() < 0x20 || znak.unicode() == 0x7f;
}

class FiltrUdalosti final : public QObject
{
public:
    FiltrUdalosti(QLineEdit *pole, PravidloPole pravidlo, Rozdelovac rozdel)
        : QObject(pole), m_pole(pole), m_pravidlo(pravidlo), m_rozdel(std::move(rozdel))
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (objekt == m_pole && udalost->type() == QEvent::KeyPress)
            return klavesa(static_cast<QKeyEvent *>(udalost));
        if (objekt == m_pole && udalost->type() == QEvent::ContextMenu) {
            nabidka(static_cast<QContextMenuEvent *>(udalost)->globalPos());
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    bool klavesa(QKeyEvent *klavesa)
    {
        if (m_pole->isReadOnly())
            return false;
        if (klavesa->matches(QKeySequence::Paste)) {
            vloz();
            return true;
        }
        // Shortcuts and edit keys are the field's own; only typed characters meet the filter.
        const bool zkratka = (klavesa->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                             && !(klavesa->modifiers() & Qt::AltModifier);
        const QString text = klavesa->text();
        if (zkratka || text.isEmpty() || m_pravidlo.filtr() == FiltrKlaves::Zadny)
            return false;
        for (const QChar znak : text) {
            if (!jeRidici(znak) && !m_pravidlo.povoli(znak)) {
                zpravy::pipni();
                return true;
            }
        }
        return false;
    }

    // The field's own menu, whose Paste pastes as the keys do.
    void nabidka(const QPoint &kde)
    {
        QMenu *menu = m_pole->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Known by its caption: the menu is the field's own, in the language of Qt's texts.
        const QString vlozit = QLineEdit::tr("&Paste");
        for (QAction *akce : menu->actions()) {
            if (akce->text().section(u'\t', 0, 0) == vlozit) {
                disconnect(akce, &QAction::triggered, m_pole, nullptr);
                connect(akce, &QAction::triggered, this, &FiltrUdalosti::vloz);
            }
        }
        menu->popup(kde);
    }

    void vloz()
    {
        if (m_pole->isReadOnly())
            return;
        const QString schranka = QGuiApplication::clipboard()->text();
        if (schranka.isEmpty())
            return;
        if (m_rozdel && m_rozdel(schranka))
            return;
        QString text = jednoradkovy(schranka);
        // A number copied from a document comes with the blanks and the line end around it.
        if (m_pravidlo.filtr() != FiltrKlaves::Zadny)
            text = orez(text);
        for (const QChar znak : std::as_const(text)) {
            if (!m_pravidlo.povoli(znak)) {
                odmitniVlozeni(m_pole, duvodZnaku(znak));
                return;
            }
        }
        const qsizetype vyber = m_pole->hasSelectedText() ? m_pole->selectedText().size() : 0;
        const qsizetype delka = m_pole->text().size() - vyber + text.size();
        if (delka > m_pravidlo.nejdelsi() && delka > m_pole->text().size()) {
            odmitniVlozeni(m_pole, NactiText(idt::VlozeniDelka, m_pole).arg(m_pravidlo.nejdelsi()).arg(delka));
            return;
        }
        if (text == schranka)
            m_pole->paste();
        else
            m_pole->insert(text);
    }

    QString duvodZnaku(QChar znak) const
    {
        const QString ukaz = znak == u' ' ? NactiText(idt::VlozeniMezera, m_pole) : NactiText(idt::VlozeniUkazZnaku, m_pole).arg(znak);
        switch (m_pravidlo.filtr()) {
        case FiltrKlaves::Cislice:
            return NactiText(idt::VlozeniJenCislice, m_pole).arg(ukaz);
        case FiltrKlaves::PSC:
            return NactiText(idt::VlozeniJenPsc, m_pole).arg(ukaz);
        case FiltrKlaves::Zadny:
            break;
        }
        return NactiText(idt::VlozeniZnak, m_pole).arg(ukaz);
    }

    QLineEdit *m_pole;
    PravidloPole m_pravidlo;
    Rozdelovac m_rozdel;
};

} // namespace

void odmitniVlozeni(QLineEdit *pole, const QString &duvod)
{
    zpravy::pipni();
    QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())), duvod, pole);
}

void prepisPole(QLineEdit *pole, const QString &hodnota)
{
    if (pole->text() == hodnota)
        return;
    pole->selectAll();
    if (hodnota.isEmpty())
        pole->del();
    else
        pole->insert(hodnota);
}

ValidatorPole::ValidatorPole(QLineEdit *pole, PravidloPole pravidlo)
    : QValidator(pole), m_pole(pole), m_pravidlo(pravidlo), m_predchozi(pole->text())
{
    connect(pole, &QLineEdit::textChanged, this, [this](const QString &text) { m_predchozi = text; });
}

// A field without a limit of its own still keeps no more than a slip or the settings file
// keeps: said where the user types, rather than the value coming back shorter.
void ValidatorPole::upozorniNaDelku() const
{
    const QString text = NactiText(idt::DelkaHodnoty, m_pole).arg(Profil::NejdelsiHodnota);
    m_pole->setToolTip(text);
    QToolTip::showText(m_pole->mapToGlobal(QPoint(0, m_pole->height())), text, m_pole);
    zpravy::pipni();
}

namespace {

qsizetype odmitnutychZnaku(const PravidloPole &pravidlo, const QString &text)
{
    qsizetype pocet = 0;
    for (const QChar znak : text)
        if (!pravidlo.povoli(znak))
            ++pocet;
    return pocet;
}

} // namespace

QValidator::State ValidatorPole::validate(QString &vstup, int &pozice) const
{
    const QString cisty = jednoradkovy(vstup);
    if (cisty != vstup) {
        pozice = int(jednoradkovy(vstup.left(pozice)).size());
        vstup = cisty;
    }
    // Setting the text clears the field's undo history; an edit of the user's always leaves
    // a step to undo. Text the program sets is kept whole.
    if (!m_pole->isUndoAvailable()) {
        m_prijate = {vstup};
        return Acceptable;
    }
    if (m_prijate.contains(vstup))
        return Acceptable;
    if (odmitnutychZnaku(m_pravidlo, vstup) > odmitnutychZnaku(m_pravidlo, m_predchozi)) {
        zpravy::pipni();
        return Invalid;
    }
    const int limit = m_pravidlo.nejdelsi();
    if (vstup.size() > limit && vstup.size() > m_predchozi.size()) {
        if (!m_pravidlo.maLimit())
            upozorniNaDelku();
        return Invalid;
    }
    if (!m_pravidlo.maLimit() && vstup.size() == limit && m_predchozi.size() < limit)
        upozorniNaDelku();
    m_prijate.insert(vstup);
    return Acceptable;
}

void pripravPole(QLineEdit *pole, int limit, FiltrKlaves filtr, Rozdelovac rozdel)
{
    pripravPole(pole, PravidloPole(filtr, limit), std::move(rozdel));
}

void pripravPole(QLineEdit *pole, const PravidloPole &pravidlo, Rozdelovac rozdel)
{
    pole->setValidator(new ValidatorPole(pole, pravidlo));
    pole->installEventFilter(new FiltrUdalosti(pole, pravidlo, std::move(rozdel)));
}
