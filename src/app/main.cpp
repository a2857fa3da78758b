#include "app/hlavni.h"
#include "settings/adresare.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/preklady.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvitanky"));
    QApplication::setApplicationVersion(QStringLiteral(KVITANKY_VERZE));
    nactiPrekladyQt(QLocale::system());
    // A portable folder keeps the slips beside the program; an installed program in the user's folder.
    QString chyba;
    const Adresare adresare = urciAdresare(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/', &chyba);
    THlavni hlavni(adresare);
    QApplication::setWindowIcon(hlavni.windowIcon());
    hlavni.show();
    if (!chyba.isEmpty())
        ZobrazVarovani(QString(), NactiText(idt::SlozkuNelzePripravit).arg(chyba));
    return QApplication::exec();
}
