// The program killed at any moment while it saves: afterwards each file is one whole version,
// the one before or a newer one, never a mixture, never empty.
#include "pomocnik.h"
#include "verze.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>

class TestHavarie : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zabitiBehemUkladani();
};

namespace {

// The bytes version n of that file has, made by the same writers in a scratch folder.
QByteArray ocekavano(int n, QString (*soubor)(const QString &))
{
    QTemporaryDir cista;
    if (!verze::zapis(cista.path(), n))
        return {};
    return obsahSouboru(soubor(cista.path()));
}

} // namespace

void TestHavarie::zabitiBehemUkladani()
{
    const int kol = qEnvironmentVariableIntValue("KVITANKY_HAVARIE_KOL") > 0 ? qEnvironmentVariableIntValue("KVITANKY_HAVARIE_KOL") : 300;
    QTemporaryDir dir;
    const QString slozka = dir.path();
    QRandomGenerator nahoda(20261216);
    const QList<QString (*)(const QString &)> soubory = {&verze::dokladu, &verze::nastaveni, &verze::predvoleb};
    QList<int> posledni(soubory.size(), -1); // the version each file had after the last kill
    int dalsi = 0;
    int zmen = 0;
    for (int kolo = 0; kolo < kol; ++kolo) {
        QProcess zapisovac;
        zapisovac.start(QStringLiteral(ZAPISOVAC), {slozka, QString::number(dalsi)});
        QVERIFY(zapisovac.waitForStarted());
        QVERIFY(zapisovac.waitForReadyRead(30000));
        std::this_thread::sleep_for(std::chrono::microseconds(nahoda.bounded(30000)));
        ::kill(pid_t(zapisovac.processId()), SIGKILL);
        QVERIFY(zapisovac.waitForFinished(30000));
        QCOMPARE(zapisovac.exitStatus(), QProcess::CrashExit); // killed while still saving

        for (qsizetype i = 0; i < soubory.size(); ++i) {
            const QString cesta = soubory[i](slozka);
            if (!QFile::exists(cesta)) {
                QCOMPARE(posledni[i], -1); // a file once there never disappears
                continue;
            }
            const QByteArray obsah = obsahSouboru(cesta);
            const int n = verze::cislo(obsah);
            QVERIFY2(n >= 0, qPrintable(QStringLiteral("%1 is empty or damaged: %2").arg(cesta, QString::fromLatin1(obsah.left(60)))));
            QVERIFY2(n >= posledni[i], qPrintable(QStringLiteral("%1 went back from version %2 to %3").arg(cesta).arg(posledni[i]).arg(n)));
            if (n != posledni[i]) {
                QVERIFY2(obsah == ocekavano(n, soubory[i]), qPrintable(QStringLiteral("%1 is not whole (version %2)").arg(cesta).arg(n)));
                ++zmen;
            }
            posledni[i] = n;
            dalsi = std::max(dalsi, n + 1);
        }
    }
    // Temporary files left by a kill between writing and renaming are whole copies too.
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const bool cilovy = std::any_of(soubory.begin(), soubory.end(), [&](auto soubor) { return soubor(slozka) == cesta; });
        if (!cilovy) {
            const QByteArray obsah = obsahSouboru(cesta);
            QVERIFY2(verze::cislo(obsah) >= 0 && !obsah.isEmpty(), qPrintable(cesta));
            qInfo("left behind by a kill: %s", qPrintable(QFileInfo(cesta).fileName()));
        }
    }
    qInfo("%d kills, %d times a file had a new version", kol, zmen);
    QVERIFY2(zmen > kol / 10, "the writer was hardly ever killed after a save");
}

QTEST_GUILESS_MAIN(TestHavarie)
#include "test_havarie.moc"
