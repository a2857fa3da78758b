#include "app/hlavni.h"
#include "ui/preklady.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvitanky"));
    QApplication::setApplicationVersion(QStringLiteral(KVITANKY_VERZE));
    nactiPrekladyQt(QLocale::system());
    // The windows are laid out in pixels for a small dialog font.
    QFont pismo = QApplication::font();
    pismo.setPointSize(8);
    QApplication::setFont(pismo);
    THlavni hlavni(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/');
    QApplication::setWindowIcon(hlavni.windowIcon());
    hlavni.show();
    return QApplication::exec();
}
