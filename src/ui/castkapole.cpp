#include "castkapole.h"

#include "platform/retezce.h"
#include "words/slova.h"

#include <QLineEdit>

void Ed_CastkaExit(QLineEdit *castka, QLineEdit *desetiny, QLineEdit *slovy, int verze)
{
    if (orez(desetiny->text()).isEmpty() && desetiny->text() != QLatin1String("00"))
        desetiny->setText(QStringLiteral("00"));
    const auto slova = CastkaSlovy(verze, TextNaCislo(castka->text()));
    if (slova && slovy->text() != *slova)
        slovy->setText(*slova);
}
