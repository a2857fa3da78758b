#include "castkapole.h"

#include "platform/retezce.h"
#include "words/slova.h"

#include <QFocusEvent>
#include <QLineEdit>

void Ed_CastkaExit(QLineEdit *castka, QLineEdit *desetiny, QLineEdit *slovy, Verze verze)
{
    if (orez(desetiny->text()).isEmpty() && desetiny->text() != QLatin1String("00"))
        desetiny->setText(QStringLiteral("00"));
    const auto slova = CastkaSlovy(verze.cislo(), TextNaCislo(castka->text()));
    if (slova && slovy->text() != *slova)
        slovy->setText(*slova);
}

HlidacCastky::HlidacCastky(QLineEdit *castka) : QObject(castka)
{
    castka->installEventFilter(this);
}

bool HlidacCastky::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::FocusOut) {
        const auto duvod = static_cast<QFocusEvent *>(udalost)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            Q_EMIT opusteno();
    }
    return QObject::eventFilter(objekt, udalost);
}
