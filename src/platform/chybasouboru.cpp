#include "chybasouboru.h"

#include "platform/duvody.h"

QString ChybaSouboru::slovy(Verze verze) const
{
    switch (krok) {
    case Krok::Otevrit:
        return QStringLiteral("Cannot open file \"%1\". %2").arg(soubor, duvod.slovy(verze));
    case Krok::Cist:
        return QStringLiteral("Cannot read file \"%1\". %2").arg(soubor, duvod.slovy(verze));
    case Krok::Vytvorit:
        return QStringLiteral("Cannot create file \"%1\". %2").arg(soubor, duvod.slovy(verze));
    case Krok::Zapsat:
        break;
    }
    return textNelzeZapsat(soubor, duvod, verze);
}
