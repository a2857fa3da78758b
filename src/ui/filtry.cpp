#include "filtry.h"

#include "platform/cp1250.h"
#include "platform/profil.h"
#include "platform/retezce.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "zpravy.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

class FiltrUdalosti final : public QObject
{
public:
    FiltrUdalosti(QObject *rodic, FiltrKlaves filtr) : QObject(rodic), m_filtr(filtr) {}

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return QObject::eventFilter(objekt, udalost);
        const auto *klavesa = static_cast<QKeyEvent *>(udalost);
        switch (klavesa->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;
        default:
            break;
        }
        const QString text = klavesa->text();
        if (text.isEmpty())
            return false;
        for (const QChar znak : text) {
            if (!filtrPropusti(m_filtr, znak)) {
                zpravy::pipni();
                return true;
            }
        }
        return false;
    }

private:
    FiltrKlaves m_filtr;
};

} // namespace

bool filtrPropusti(FiltrKlaves filtr, QChar znak)
{
    if (filtr == FiltrKlaves::Zadny)
        return true;
    if ((znak >= u'0' && znak <= u'9') || znak == u'.' || znak == QChar(8))
        return true;
    return filtr == FiltrKlaves::PSC && znak == u' ';
}

ValidatorPole::ValidatorPole(QLineEdit *pole, int limit)
    : QValidator(pole), m_pole(pole), m_limit(limit), m_predchozi(pole->text())
{
    connect(pole, &QLineEdit::textChanged, this, [this](const QString &text) { m_predchozi = text; });
}

// A field without a limit of its own still keeps no more than a slip or the settings file
// keeps: said where the user types, rather than the value coming back shorter.
void ValidatorPole::upozorniNaDelku() const
{
    const QString text = NactiText(idt::DelkaHodnoty).arg(Profil::NejdelsiHodnota);
    m_pole->setToolTip(text);
    QToolTip::showText(m_pole->mapToGlobal(QPoint(0, m_pole->height())), text, m_pole);
    zpravy::pipni();
}

namespace {

// Characters that a field refuses: no Windows-1250 byte, or the presets file's separator.
qsizetype odmitnutychZnaku(const QString &text)
{
    qsizetype pocet = 0;
    for (const QChar znak : text)
        if (znak == u'|' || cp1250::bajtZnaku(znak) < 0)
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
    if (odmitnutychZnaku(vstup) > odmitnutychZnaku(m_predchozi)) {
        zpravy::pipni();
        return Invalid;
    }
    const int limit = m_limit > 0 ? m_limit : int(Profil::NejdelsiHodnota);
    if (vstup.size() > limit && vstup.size() > m_predchozi.size()) {
        if (m_limit <= 0)
            upozorniNaDelku();
        return Invalid;
    }
    if (m_limit <= 0 && vstup.size() == limit && m_predchozi.size() < limit)
        upozorniNaDelku();
    m_prijate.insert(vstup);
    return Acceptable;
}

void pripravPole(QLineEdit *pole, int limit, FiltrKlaves filtr)
{
    pole->setValidator(new ValidatorPole(pole, limit));
    if (filtr != FiltrKlaves::Zadny)
        pole->installEventFilter(new FiltrUdalosti(pole, filtr));
}
