#include "chybasouboru.h"

#include "platform/duvody.h"

QString ChybaSouboru::slovy(Verze) const
{
    switch (krok) {
    case Krok::Otevrit:
        return QStringLiteral("Cannot open file \"%1\". %2").arg(soubor, duvod);
    case Krok::Cist:
        return QStringLiteral("Cannot read file \"%1\". %2").arg(soubor, duvod);
    case Krok::Vytvorit:
        return QStringLiteral("Cannot create file \"%1\". %2").arg(soubor, duvod);
    case Krok::Zapsat:
        break;
    }
    return textNelzeZapsat(soubor, duvod);
}
