#include "app/hlavni.h"

#include "ui/jazyk.h"
#include "platform/bezpecnyzapis.h"
#include "settings/adresare.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

// --version and --help answer on the terminal and end, before any window or display is needed;
// every other argument is left alone, as always.
bool odpovezNaPrikazovemRadku(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kvitanky %s\n", KVITANKY_VERZE);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: kvitanky [--help | --version]\n"
                        "Fill in, keep and print Czech and Slovak postal payment slips.\n\n"
                        "  --help     print this text and exit\n"
                        "  --version  print the version and exit\n\n"
                        "The slips are in ~/.local/share/Kvitanky/Data/ (installed program) or in\n"
                        "Data/ beside a portable copy. Press F1 in the program for its help;\n"
                        "see also kvitanky(1).\n");
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (odpovezNaPrikazovemRadku(argc, argv))
        return 0;
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvitanky"));
    QApplication::setApplicationVersion(QStringLiteral(KVITANKY_VERZE));
    // Qt's own texts follow the program's language version; the main window loads them.
    // A portable folder keeps the slips beside the program; an installed program in the user's folder.
    QStringList nepripraveno;
    const Adresare adresare = urciAdresare(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/', &nepripraveno);
    // What a save interrupted by a kill or a power cut left behind goes at start.
    for (const QString &slozka : {adresare.data, adresare.data + QStringLiteral("Data"), adresare.data + QStringLiteral("Ses")})
        bezpecnyZapis::uklid(slozka);
    THlavni hlavni(adresare);
    QApplication::setWindowIcon(hlavni.windowIcon());
    hlavni.show();
    oznamSlozkuJenKeCteni(adresare, verzeOkna(&hlavni));
    if (!nepripraveno.isEmpty())
        ZobrazVarovani(QString(), NactiText(idt::SlozkuNelzePripravit, &hlavni).arg(nepripraveno.join(QStringLiteral(", "))));
    return QApplication::exec();
}
