// The installed program: installed into a temporary prefix, started with a temporary
// XDG_DATA_HOME, it keeps the user's files in the user's folder, never in its own.
#include "app/editordokladu.h"
#include "app/hlavni.h"
#include "pomocnik.h"
#include "settings/adresare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestInstalace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), m_program}); }
    void prenosnaSlozka();
    void spusteniVytvoriSlozkuUzivatele();
    void dokladJdeDoSlozkyUzivatele();

private:
    bool spust(const QString &program, const QString &dataHome);

    QTemporaryDir m_koren;
    QString m_program; // the installed program directory
};

void TestInstalace::initTestCase()
{
    QProcess instalace;
    instalace.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(KVITANKY_BUILD), QStringLiteral("--prefix"),
                                              m_koren.filePath(QStringLiteral("usr"))});
    QVERIFY(instalace.waitForFinished(300000));
    QVERIFY2(instalace.exitCode() == 0, instalace.readAllStandardError().constData());
    m_program = m_koren.filePath(QStringLiteral("usr/lib/kvitanky/"));
    QVERIFY(QFileInfo(m_koren.filePath(QStringLiteral("usr/bin/kvitanky"))).isSymLink());
    QCOMPARE(QFileInfo(m_koren.filePath(QStringLiteral("usr/bin/kvitanky"))).canonicalFilePath(),
             QFileInfo(m_program + QStringLiteral("kvitanky")).canonicalFilePath());
    for (const char *soubor : {"kvitanky", "PX42.so", "PX42_SLOV.so", "Ses/KvitA4.fr3", "Ses/Sestava01.fr3", "PrvniKroky.pdf",
                               "napoveda/index.html", "templates.md", "kvitanky-instalace"})
        QVERIFY2(QFileInfo::exists(m_program + QString::fromLatin1(soubor)), soubor);
    for (const char *soubor : {"share/applications/cz.kvitanky.Kvitanky.desktop", "share/metainfo/cz.kvitanky.Kvitanky.metainfo.xml",
                               "share/icons/hicolor/scalable/apps/cz.kvitanky.Kvitanky.svg"})
        QVERIFY2(QFileInfo::exists(m_koren.filePath(QStringLiteral("usr/")) + QString::fromLatin1(soubor)), soubor);
    // As a system-wide install is: nobody writes into the program folder.
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w"), m_program});
}

void TestInstalace::prenosnaSlozka()
{
    // A build or an unpacked copy: everything stays beside the program, as always.
    QTemporaryDir prenosna;
    QString chyba;
    const Adresare a = urciAdresare(prenosna.path(), &chyba);
    QVERIFY(chyba.isEmpty());
    QVERIFY(!a.instalovany);
    QCOMPARE(a.data, prenosna.path() + u'/');
    QCOMPARE(a.program, a.data);
}

bool TestInstalace::spust(const QString &program, const QString &dataHome)
{
    QProcess kvitanky;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prostredi.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    prostredi.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    kvitanky.setProcessEnvironment(prostredi);
    kvitanky.start(program, {});
    if (!kvitanky.waitForStarted(30000))
        return false;
    // The program is up once its status bar would show the folder: give it the time to get there.
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 60000 && !QFileInfo::exists(dataHome + QStringLiteral("/Kvitanky/Ses/_vzor.fr3")))
        QTest::qWait(100);
    QTest::qWait(500);
    const bool bezi = kvitanky.state() == QProcess::Running;
    kvitanky.kill();
    kvitanky.waitForFinished(10000);
    return bezi;
}

void TestInstalace::spusteniVytvoriSlozkuUzivatele()
{
    const QString dataHome = m_koren.filePath(QStringLiteral("data"));
    QVERIFY(spust(m_koren.filePath(QStringLiteral("usr/bin/kvitanky")), dataHome));
    const QString ses = dataHome + QStringLiteral("/Kvitanky/Ses/");
    for (const QString &jmeno : QDir(m_program + QStringLiteral("Ses")).entryList({QStringLiteral("*.fr3")}, QDir::Files))
        QCOMPARE(obsahSouboru(ses + jmeno), obsahSouboru(m_program + QStringLiteral("Ses/") + jmeno));
    QVERIFY(QFileInfo(dataHome + QStringLiteral("/Kvitanky/Data")).isDir());
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("Data")));
    // A template the user changed stays as it is; a shipped one the user deleted comes back.
    QVERIFY(zapisSoubor(ses + QStringLiteral("KvitA4.fr3"), "<Sablona ReportOptions.Name=\"Moje\"/>"));
    QVERIFY(QFile::remove(ses + QStringLiteral("_vzor.fr3")));
    QVERIFY(spust(m_koren.filePath(QStringLiteral("usr/bin/kvitanky")), dataHome));
    QCOMPARE(obsahSouboru(ses + QStringLiteral("KvitA4.fr3")), QByteArray("<Sablona ReportOptions.Name=\"Moje\"/>"));
    QVERIFY(QFileInfo::exists(ses + QStringLiteral("_vzor.fr3")));
}

void TestInstalace::dokladJdeDoSlozkyUzivatele()
{
    const QString dataHome = m_koren.filePath(QStringLiteral("data2"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    QString chyba;
    const Adresare a = urciAdresare(m_program, &chyba);
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    QVERIFY(a.instalovany);
    QCOMPARE(a.data, dataHome + QStringLiteral("/Kvitanky/"));
    ZachytZprav zpravy;
    zpravy.odpovedi = {zpravy::Ano};
    {
        THlavni w(a);
        ::spust(w, "HMenu_Novy");
        pis(w.editor()->pole(Nazev), QStringLiteral("Vodárna"));
        QCOMPARE(w.cestaDokladu(), a.data + QStringLiteral("Data/001.slo"));
        ::spust(w, "HMenu_Zavrit"); // Yes to the save question
    }
    QVERIFY(obsahSouboru(a.data + QStringLiteral("Data/001.slo")).contains("Nazev=Vod\xe1rna"));
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("Data")));
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("Kvitanky.ini")));
}

QTEST_MAIN(TestInstalace)
#include "test_instalace.moc"
