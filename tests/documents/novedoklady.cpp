// A second (and third) copy of the program for the tests: saves new slips into one folder as
// fast as it can, each named as New names it.
//   novedoklady <folder> <writer's name> <count>
#include "documents/doklad.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 4)
        return 2;
    const QString slozka = QDir(argumenty[1]).absolutePath() + u'/';
    const int pocet = argumenty[3].toInt();
    for (int i = 0; i < pocet; ++i) {
        TPlatba platba;
        platba[pole::Nazev] = argumenty[2] + u'-' + QString::number(i);
        if (const auto novy = zapisNovyDoklad(slozka + DalsiJmenoSouboru(slozka), platba); !novy) {
            std::fprintf(stderr, "%s\n", qPrintable(slovy(novy, Verze::ceska())));
            return 1;
        }
    }
    return 0;
}
