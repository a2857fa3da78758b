// Times a report of many rows: the overview's load of the slips, the report's layout, its first
// page on screen and the whole PDF, with the peak memory of the process.
// Usage: QT_QPA_PLATFORM=offscreen bench_sestava [count] [template]
// Targets on the development machine (100 000 rows): first page within 1 s, the whole PDF within
// 15 s, memory below 500 MB.
#include "spolecne.h"
#include "documents/doklad.h"
#include "overview/prehled.h"
#include "overview/tabulka.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "vykresleni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

long spickaPametiKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &radek : status.readAll().split('\n'))
        if (radek.startsWith("VmHWM:"))
            return radek.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication aplikace(argc, argv);
    const int pocet = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const QString sablonaCesta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KVITANKY_SES "/Sestava02.fr3");

    QTemporaryDir dir;
    const QString slozka = dir.path() + QStringLiteral("/Data/");
    std::printf("creating %d slip files ...\n", pocet);
    vytvor(slozka, pocet);

    QElapsedTimer hodiny;
    hodiny.start();
    Tabulka tabulka;
    NactiPrehled(slozka, tabulka);
    std::printf("  %-34s %10.1f ms\n", "overview load", msOd(hodiny));

    px42::Sablona sablona;
    QString chyba;
    if (!px42::nactiSablonuZeSouboru(sablonaCesta, &sablona, &chyba)) {
        std::printf("template: %s\n", qPrintable(chyba));
        return 1;
    }
    // The rows as the print module reads them: one after another, by column.
    int radek = 0;
    px42::ZdrojTabulky zdroj;
    for (int s = 0; s < tabulka.pocetSloupcu(); ++s)
        zdroj.sloupce << tabulka.sloupec(s).nazev;
    zdroj.prvni = [&] { radek = 0; return radek < tabulka.pocetRadku(); };
    zdroj.dalsi = [&] { return ++radek < tabulka.pocetRadku(); };
    zdroj.hodnota = [&](int s) { return tabulka.hodnota(radek, s); };

    hodiny.restart();
    const px42::Dokument dokument(sablona, px42::rozlozHodnoty(QStringLiteral("Pl_Jmeno|Jana|Pl_Mena|Kč|Mena|Kč")), &zdroj);
    const double rozvrzeni = msOd(hodiny);
    const QImage prvni = px42::obrazStranky(dokument.stranka(0), 96);
    const double prvniStrana = msOd(hodiny);
    std::printf("  %-34s %10.1f ms (%d rows, %d pages)\n", "layout (rows read)", rozvrzeni, dokument.pocetRadku(), dokument.pocetStran());
    std::printf("  %-34s %10.1f ms\n", "first page on screen (from start)", prvniStrana);

    hodiny.restart();
    qsizetype prvku = 0;
    for (int i = 0; i < dokument.pocetStran(); ++i)
        prvku += dokument.stranka(i).prvky.size();
    std::printf("  %-34s %10.1f ms (%lld items)\n", "every page built, none drawn", msOd(hodiny), qint64(prvku));

    hodiny.restart();
    const bool ok = px42::ulozPdf(dir.filePath(QStringLiteral("sestava.pdf")), px42::zdrojStran(dokument), QStringLiteral("Bench"));
    std::printf("  %-34s %10.1f ms (%lld bytes)%s\n", "whole PDF", msOd(hodiny), QFileInfo(dir.filePath(QStringLiteral("sestava.pdf"))).size(),
                ok ? "" : " FAILED");
    std::printf("  %-34s %10.1f MB\n", "peak memory", spickaPametiKB() / 1024.0);
    return prvni.isNull() ? 1 : 0;
}
