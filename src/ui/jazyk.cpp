#include "jazyk.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char Vlastnost[] = "kvitankyVerze";

} // namespace

Verze verzeOkna(const QObject *okno)
{
    for (const QObject *o = okno; o; o = o->parent()) {
        const QVariant verze = o->property(Vlastnost);
        if (verze.isValid())
            return Verze(verze.toInt());
    }
    return Verze::ceska();
}

void nastavVerziOkna(QWidget *hlavni, Verze verze)
{
    hlavni->setProperty(Vlastnost, verze.cislo());
}
