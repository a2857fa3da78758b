// Times many slips printed as one PDF through the real print module (PX42.so loaded as the program
// loads it): the values lists built, each slip checked on the template, every page laid out and
// written; with the file's size. No slip files: reading them is the overview's part (bench_davka).
// Usage: bench_tiskdavky [count ...] [--sablona KvitA4.fr3]   (offscreen; defaults: 10 000 and 100 000)
#include "spolecne.h"
#include "printing/hodnoty.h"
#include "printing/okna/modultisku.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void zmer(int pocet, const QString &predloha)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Ses")));
    const QString sablona = dir.filePath(QStringLiteral("Ses/") + predloha);
    QFile::copy(QStringLiteral(KVITANKY_SES "/") + predloha, sablona);
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jana");
    platce[platce::Prijmeni] = QStringLiteral("Nováková");
    QList<TPlatba> platby;
    platby.reserve(pocet);
    for (int i = 1; i <= pocet; ++i) {
        TPlatba p;
        p[pole::Nazev] = QStringLiteral("Příjemce číslo %1").arg(i);
        p[pole::Ulice] = QStringLiteral("Hlavní %1").arg(i % 300);
        p[pole::Obec] = QStringLiteral("Město");
        p[pole::PSC] = QStringLiteral("110 00");
        p[pole::PredcisliUctu] = QStringLiteral("000019");
        p[pole::CisloUctu] = QStringLiteral("2000145399");
        p[pole::KodBanky] = QStringLiteral("0800");
        p[pole::VariabilniSymbol] = QString::number(i);
        p[pole::UcelPlatby] = QStringLiteral("Nájem");
        p[pole::Castka] = QString::number(i % 10000 + 1);
        p[pole::CastkaDesetiny] = QStringLiteral("50");
        platby << p;
    }
    QElapsedTimer hodiny;
    hodiny.start();
    for (const TPlatba &p : std::as_const(platby))
        hodnotyDokladu(QStringLiteral("Kč"), platce, p, 0);
    const double hodnoty = msOd(hodiny);

    modulTisku::DavkaDokladu davka;
    davka.pocet = pocet;
    davka.hodnoty = [&](int i) { return hodnotyDokladu(QStringLiteral("Kč"), platce, platby[i], 0); };
    davka.nazev = [](int i) { return QString::number(i + 1); };
    modulTisku::NastaveniModulu nastaveni;
    nastaveni.cilPdf = dir.filePath(QStringLiteral("kvitance.pdf"));
    hodiny.restart();
    const modulTisku::Vysledek v = modulTisku::sestavaDavky(QStringLiteral(KVITANKY_BIN "/"), 0, sablona,
                                                            QStringLiteral("Kvitance"), davka, nastaveni);
    const double celkem = msOd(hodiny);
    std::printf("%s %d slips: values lists %.0f ms (once; the call builds them twice), one PDF %.0f ms "
                "(%.2f ms a slip), %lld bytes, %s\n",
                qPrintable(predloha), pocet, hodnoty, celkem, celkem / std::max(1, pocet),
                static_cast<long long>(QFileInfo(nastaveni.cilPdf).size()),
                v.stav == modulTisku::Vysledek::Stav::Hotovo && v.tisk == modulTisku::Vysledek::Tisk::Hotovo
                    ? "done"
                    : qPrintable(QStringLiteral("FAILED: ") + v.duvod + v.duvodTisku));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    QList<int> pocty;
    QString predloha = QStringLiteral("KvitA4.fr3");
    const QStringList argumenty = aplikace.arguments().mid(1);
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        if (argumenty[i] == QStringLiteral("--sablona") && i + 1 < argumenty.size())
            predloha = argumenty[++i];
        else
            pocty << argumenty[i].toInt();
    }
    if (pocty.isEmpty())
        pocty = {10000, 100000};
    for (int pocet : std::as_const(pocty))
        zmer(pocet, predloha);
    return 0;
}
