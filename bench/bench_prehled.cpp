// Times the overview's work on 1 000, 10 000 and 100 000 slip files and sets each figure beside
// the time of reading the same files' bytes with plain POSIX calls.
// Usage: bench_prehled [count ...]
#include "spolecne.h"
#include "documents/doklad.h"
#include "overview/export.h"
#include "overview/prehled.h"
#include "overview/tabulka.h"
#include "platform/seznam.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The floor: list the folder and read every file's bytes, nothing more.
double ctiPosix(const QByteArray &slozka)
{
    QElapsedTimer hodiny;
    hodiny.start();
    DIR *dir = opendir(slozka.constData());
    char buffer[4096];
    std::size_t celkem = 0;
    while (dirent *polozka = readdir(dir)) {
        if (polozka->d_name[0] == '.')
            continue;
        const QByteArray cesta = slozka + '/' + polozka->d_name;
        const int fd = open(cesta.constData(), O_RDONLY);
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            celkem += std::size_t(n);
        close(fd);
    }
    closedir(dir);
    if (celkem == 0)
        std::puts("nothing read");
    return msOd(hodiny);
}

void radek(const char *co, double ms, double zaklad)
{
    std::printf("  %-28s %10.1f ms   %6.2f x plain read\n", co, ms, ms / zaklad);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    QList<int> pocty;
    for (int i = 1; i < argc; ++i)
        pocty << QString::fromLocal8Bit(argv[i]).toInt();
    if (pocty.isEmpty())
        pocty = {1000, 10000, 100000};

    for (const int pocet : pocty) {
        QTemporaryDir dir;
        const QString slozka = dir.path() + QStringLiteral("/Data/");
        vytvor(slozka, pocet);
        ::sync(); // the files' writeback would otherwise fall on whichever figure runs next
        std::printf("%d slip files\n", pocet);

        ctiPosix(QFile::encodeName(slozka)); // warm the cache for both
        const double zaklad = ctiPosix(QFile::encodeName(slozka));
        std::printf("  %-28s %10.1f ms\n", "plain POSIX read", zaklad);

        QElapsedTimer hodiny;
        hodiny.start();
        {
            // The load as it was before it spread over the cores, for the comparison.
            Tabulka jednim;
            const QStringList jmena = seznamDokladu(slozka);
            pripravTabulkuPrehledu(jednim);
            jednim.pozastavZobrazeni();
            for (int i = 0; i < jmena.size(); ++i) {
                const TData d = NactiData(slozka, jmena[i]);
                jednim.pridejRadek();
                jednim.nastav(jednim.aktualni(), 0, QString::number(i + 1));
                for (int s = 0; s < PocetDat; ++s)
                    jednim.nastav(jednim.aktualni(), s + 1, d[std::size_t(s)]);
            }
            jednim.obnovZobrazeni();
        }
        radek("overview load, one thread", msOd(hodiny), zaklad);

        hodiny.restart();
        Tabulka tabulka;
        NactiPrehled(slozka, tabulka);
        radek("overview load (target 1.3 x)", msOd(hodiny), zaklad);

        hodiny.restart();
        const QString dalsi = DalsiJmenoSouboru(slozka);
        radek(qPrintable(QStringLiteral("next name (%1)").arg(dalsi)), msOd(hodiny), zaklad);

        hodiny.restart();
        const QString vyraz = QStringLiteral("číslo 12");
        tabulka.nastavFiltr(predikatFiltru(tabulka, 2, vyraz));
        const double filtr = msOd(hodiny);
        radek(qPrintable(QStringLiteral("filter (%1 rows pass)").arg(tabulka.viditelneRadky().size())), filtr, zaklad);
        tabulka.zrusFiltr();

        for (const TypExportu typ : {TypExportu::XLS, TypExportu::XML, TypExportu::CSV}) {
            // The spreadsheet format numbers rows with 16 bits: export at most 65 535 of them.
            if (typ == TypExportu::XLS && tabulka.pocetRadku() >= 65536)
                tabulka.nastavFiltr([](int r) { return r < 65535; });
            hodiny.restart();
            const QString chyba = exportuj(typ, tabulka, dir.path() + QStringLiteral("/export") + typExportu(typ).pripona, Verze::ceska());
            radek(qPrintable(QStringLiteral("export %1 (%2 rows)%3").arg(typExportu(typ).pripona).arg(tabulka.viditelneRadky().size()).arg(chyba.isEmpty() ? QString() : QStringLiteral(" FAILED"))),
                  msOd(hodiny), zaklad);
            tabulka.zrusFiltr();
        }
    }
    return 0;
}
