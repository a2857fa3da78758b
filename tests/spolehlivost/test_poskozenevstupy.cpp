// Damaged and foreign files where the program expects its own: each opens, lists or is reported
// with a message, and none is written over unless the user saves.
#include "app/editordokladu.h"
#include "ui/jazyk.h"
#include "app/hlavni.h"
#include "documents/okna/otevrit.h"
#include "overview/prehled.h"
#include "overview/tabulka.h"
#include "pomocnik.h"
#include "poruchy.h"
#include "presets/okna/predvolbyplateb.h"
#include "printing/okna/vybersestavyfr.h"
#include "text/texty.h"
#include "ui/obsluha.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

// Each value is one kind of damage that poskod puts at a path. Slozka leaves a folder there. The
// last two write a well-formed file and then make reading it fail.
enum class Poskozeni { Smeti, Obri, Nula, DlouheRadky, Slozka, Necitelny, CteniSelze };

// Unreadable states are made by fault injection: the tests run as root, which reads anything.
bool jeNecitelny(Poskozeni p)
{
    // These two rows write ordinary content. Only the injected fault makes them unreadable, so
    // every test expects them to be refused with a message.
    return p == Poskozeni::Necitelny || p == Poskozeni::CteniSelze;
}

} // namespace
// Registering the enum lets QTest::addColumn<Poskozeni> and QFETCH carry it through the data rows.
Q_DECLARE_METATYPE(Poskozeni)

class TestPoskozeneVstupy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row, so a folder or a 50 MB file from one row never reaches the next.
    void init();
    // Turns faults off first, so no fault stays bound to a path once the row is over.
    void cleanup();
    // All four tests share the same seven rows from tabulka.
    void doklad_data() { tabulka(); }
    void doklad();
    void predvolby_data() { tabulka(); }
    void predvolby();
    void nastaveni_data() { tabulka(); }
    void nastaveni();
    void predloha_data() { tabulka(); }
    void predloha();

private:
    static void tabulka();
    // Puts the damaged file at cesta; its bytes (empty for a folder).
    QByteArray poskod(const QString &cesta, const QByteArray &platnyZacatek);
    // Call it after poskod has written the file. It does nothing for the five rows that are not
    // unreadable.
    void zapniPoruchu(const QString &cesta);
    // Switches faults off before reading the file back; otherwise the injected fault would also
    // fail the comparison read.
    void overNezmeneno(const QString &cesta, const QByteArray &obsah);
    QString cesta(const QString &jmeno) const { return m_dir->path() + u'/' + jmeno; }

    // Owns the per-row temporary folder; resetting it deletes everything written there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects the message boxes shown. Tests take its count before an action and compare it
    // afterwards.
    std::unique_ptr<ZachytZprav> m_zpravy;
};

void TestPoskozeneVstupy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
    // Data holds the slips (.slo) and Ses the templates, matching the paths the tests damage.
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("Data"))));
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("Ses"))));
}

void TestPoskozeneVstupy::cleanup()
{
    poruchy::vypni();
    m_zpravy.reset();
    m_dir.reset();
}

void TestPoskozeneVstupy::tabulka()
{
    QTest::addColumn<Poskozeni>("poskozeni");
    QTest::newRow("binary garbage") << Poskozeni::Smeti;
    QTest::newRow("50 MB of line breaks") << Poskozeni::Obri;
    QTest::newRow("NUL byte") << Poskozeni::Nula;
    QTest::newRow("megabyte lines") << Poskozeni::DlouheRadky;
    QTest::newRow("a folder") << Poskozeni::Slozka;
    QTest::newRow("no access") << Poskozeni::Necitelny;
    QTest::newRow("read fails halfway") << Poskozeni::CteniSelze;
}

QByteArray TestPoskozeneVstupy::poskod(const QString &cesta, const QByteArray &platnyZacatek)
{
    // QFETCH works here because poskod is only called from inside a test function running a data
    // row.
    QFETCH(Poskozeni, poskozeni);
    QByteArray obsah;
    switch (poskozeni) {
    case Poskozeni::Smeti: {
        // The fixed seed 7 gives the same 64 KiB of garbage on every run, so a failure can be
        // repeated.
        QRandomGenerator nahoda(7);
        obsah.resize(64 * 1024);
        for (char &bajt : obsah)
            bajt = char(nahoda.bounded(256));
        break;
    }
    case Poskozeni::Obri:
        // The file starts like a real one and then adds 52,428,800 newline bytes. The tests expect
        // this size to be refused, not read.
        obsah = platnyZacatek + QByteArray(50 * 1024 * 1024, '\n');
        break;
    case Poskozeni::Nula:
        obsah = platnyZacatek;
        // The NUL goes in the middle: a 40-byte start gets it at index 20. The part before it
        // stays readable, which predvolby and nastaveni rely on.
        obsah.insert(obsah.size() / 2, '\0');
        break;
    case Poskozeni::DlouheRadky:
        // Two lines of 1,048,576 bytes each, the second shaped like a pipe-separated entry.
        obsah = platnyZacatek + QByteArray(1024 * 1024, 'x') + "\r\n" + QByteArray(1024 * 1024, '|') + "=|\r\n";
        break;
    case Poskozeni::Slozka:
        if (!QDir().mkpath(cesta))
            qFatal("cannot make %s", qPrintable(cesta));
        // The empty result tells overNezmeneno nothing; for this row it checks that the path is
        // still a folder instead.
        return {};
    case Poskozeni::Necitelny:
    case Poskozeni::CteniSelze:
        obsah = platnyZacatek + QByteArray(100000, ';') + "\r\n"; // more than one read's worth
        break;
    }
    // qFatal aborts the whole run, because every later check in the row would rest on a file that
    // does not exist.
    if (!zapisSoubor(cesta, obsah))
        qFatal("cannot write %s", qPrintable(cesta));
    return obsah;
}

void TestPoskozeneVstupy::zapniPoruchu(const QString &cesta)
{
    QFETCH(Poskozeni, poskozeni);
    // EACCES goes to Misto::Cteni, EIO to Misto::CteniPulka; the other rows inject nothing.
    if (poskozeni == Poskozeni::Necitelny)
        poruchy::zapni(cesta, poruchy::Misto::Cteni, EACCES);
    else if (poskozeni == Poskozeni::CteniSelze)
        poruchy::zapni(cesta, poruchy::Misto::CteniPulka, EIO);
}

void TestPoskozeneVstupy::overNezmeneno(const QString &cesta, const QByteArray &obsah)
{
    QFETCH(Poskozeni, poskozeni);
    poruchy::vypni();
    if (poskozeni == Poskozeni::Slozka)
        QVERIFY(QFileInfo(cesta).isDir());
    else
        QVERIFY(obsahSouboru(cesta) == obsah); // QCOMPARE would print 50 MB
}

void TestPoskozeneVstupy::doklad()
{
    QFETCH(Poskozeni, poskozeni);
    const QString vadny = cesta(QStringLiteral("Data/001.slo"));
    const QByteArray obsah = poskod(vadny, "[Hodnoty]\r\nNazev=Vod\xe1rna\r\nCastka=12\r\n");
    QVERIFY(zapisSoubor(cesta(QStringLiteral("Data/002.slo")), "[Hodnoty]\r\nNazev=Plyn\r\nCastka=5\r\n"));
    zapniPoruchu(vadny);
    // False only for the folder row, which has no file to open in the editor.
    const bool soubor = poskozeni != Poskozeni::Slozka;

    {   // The open dialog lists the file and the good one; a folder is no slip: a greyed row after
        // the slips, with the reason.
        TOtevrit dialog(m_dir->path() + u'/');
        auto *seznam = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        // Two rows either way: the good 002.slo plus the damaged 001.slo, or the good slip plus
        // the folder row. Plyn is second when 001.slo sorts first, and first when the folder row
        // comes after the slips.
        QCOMPARE(seznam->topLevelItemCount(), 2);
        QCOMPARE(seznam->topLevelItem(soubor ? 1 : 0)->text(1), QStringLiteral("Plyn"));
        if (!soubor) {
            QCOMPARE(seznam->topLevelItem(1)->text(1), QStringLiteral("Je to složka, ne soubor"));
            QVERIFY(!(seznam->topLevelItem(1)->flags() & Qt::ItemIsEnabled));
        }
    }
    {   // The overview reads every row.
        Tabulka tabulka;
        pripravTabulkuPrehledu(tabulka);
        QVERIFY(NactiPrehled(cesta(QStringLiteral("Data/")), tabulka));
        // Every damaged file still gives a row; only the folder is left out, giving 1.
        QCOMPARE(tabulka.pocetRadku(), soubor ? 2 : 1);
    }
    if (soubor) {   // Opening it in the editor: values, or a message and no editor.
        THlavni w(m_dir->path() + u'/');
        w.show();
        // Queued before spust, because the dialog runs modally inside it. The callback picks row
        // 0, which is the damaged 001.slo.
        azBudeOtevreno(this, QStringLiteral("Otevrit"), [](QWidget *dialog) {
            auto *seznam = dialog->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(seznam->topLevelItem(0)).center());
            dialog->findChild<QPushButton *>(QStringLiteral("Tl_Ok"))->click();
            dialog->close();
        });
        // Taken before opening, so only messages from this open are counted.
        const int zprav = m_zpravy->boxy.size();
        spust(w, "HMenu_Otevrit");
        // An unreadable file or the 50 MB one is refused. Garbage, a NUL and long lines open in
        // the editor.
        if (jeNecitelny(poskozeni) || poskozeni == Poskozeni::Obri) {
            QCOMPARE(m_zpravy->boxy.size(), zprav + 1);
            QVERIFY2(m_zpravy->boxy.last().text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(vadny)), qPrintable(m_zpravy->boxy.last().text));
            QVERIFY(!w.editor()->isVisible());
            QCOMPARE(w.cestaDokladu(), QString());
        } else {
            QCOMPARE(m_zpravy->boxy.size(), zprav);
            QVERIFY(w.editor()->isVisible());
            QCOMPARE(w.cestaDokladu(), vadny);
            // Closing with no edits must not save, which overNezmeneno checks afterwards.
            spust(w, "HMenu_Zavrit"); // unchanged: nothing is written
        }
    }
    overNezmeneno(vadny, obsah);
}

void TestPoskozeneVstupy::predvolby()
{
    QFETCH(Poskozeni, poskozeni);
    const QString vadny = cesta(QStringLiteral("predvolby.pvb"));
    const QByteArray obsah = poskod(vadny, "Voda|||||||||||||||\r\nPlyn|||||||||||||||\r\n");
    zapniPoruchu(vadny);
    TINI ini;
    // The test expects this to be false exactly for the rejected rows, as compared after the
    // block.
    const bool otevreno = chranene([&] {
        TPredvolbyPlateb dialog(vadny, ini);
        const int polozek = dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"))->count();
        // With a NUL or long lines, the two entries at the start of the file must still be listed.
        if (poskozeni == Poskozeni::Nula || poskozeni == Poskozeni::DlouheRadky)
            QVERIFY(polozek >= 2);
    });
    // A folder is refused here too, unlike the open dialog, which lists it greyed.
    const bool odmitnuto = jeNecitelny(poskozeni) || poskozeni == Poskozeni::Obri || poskozeni == Poskozeni::Slozka;
    QCOMPARE(otevreno, !odmitnuto);
    if (odmitnuto)
        QVERIFY2(m_zpravy->boxy.last().text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(vadny)), qPrintable(m_zpravy->boxy.last().text));
    overNezmeneno(vadny, obsah);
}

void TestPoskozeneVstupy::nastaveni()
{
    QFETCH(Poskozeni, poskozeni);
    const QString vadny = cesta(QStringLiteral("Kvitanky.ini"));
    const QByteArray obsah = poskod(vadny, "[Konfig]\r\nVerze=1\r\n[Udaje]\r\nJmeno=Jan\r\n");
    zapniPoruchu(vadny);
    {   // The program starts; what cannot be read gives the defaults.
        THlavni w(m_dir->path() + u'/');
        w.show();
        QVERIFY(w.isVisible());
        if (poskozeni == Poskozeni::Nula || poskozeni == Poskozeni::DlouheRadky)
            QCOMPARE(verzeOkna(&w).cislo(), 1); // the readable start of the file counts
        w.close();
    }
    overNezmeneno(vadny, obsah);
}

void TestPoskozeneVstupy::predloha()
{
    QFETCH(Poskozeni, poskozeni);
    const QString vadny = cesta(QStringLiteral("Ses/KvitVadna.fr3"));
    const QByteArray obsah = poskod(vadny, "<R ReportOptions.Name=\"Vadn\xe1\"\r\n");
    QVERIFY(zapisSoubor(cesta(QStringLiteral("Ses/KvitDobra.fr3")), "<R ReportOptions.Name=\"Dobr\xe1\">"));
    zapniPoruchu(vadny);
    const int zprav = m_zpravy->boxy.size();
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    if (jeNecitelny(poskozeni)) {
        // One bad file hides none of the others: it is listed with its reason and refused when
        // chosen; the good one stays usable.
        QCOMPARE(m_zpravy->boxy.size(), zprav);
        // Both templates are listed, the good one first and the damaged one second with its
        // reason.
        QCOMPARE(w.seznamPredloh().size(), 2);
        QCOMPARE(w.seznamPredloh()[0].Soubor, QStringLiteral("KvitDobra.fr3"));
        QVERIFY(w.seznamPredloh()[0].chyba.isEmpty());
        const TInfoFR &spatna = w.seznamPredloh()[1];
        QCOMPARE(spatna.Nazev, QStringLiteral("KvitVadna.fr3"));
        QVERIFY2(spatna.chyba.contains(vadny), qPrintable(spatna.chyba));
        auto *strom = w.findChild<QTreeWidget *>(QStringLiteral("TView_SeznamSestav"));
        // Selects the damaged template, child 1 under the first group, so its reason shows in
        // La_Popis.
        strom->setCurrentItem(strom->topLevelItem(0)->child(1));
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("La_Popis"))->text().contains(vadny));
        klikni(w, "Tl_Ok");
        QCOMPARE(m_zpravy->boxy.size(), zprav + 1);
        QVERIFY(m_zpravy->boxy.last().text.startsWith(QStringLiteral("Tuto předlohu nelze použít")));
        QVERIFY(w.isVisible()); // refused: the window stays open
        strom->setCurrentItem(strom->topLevelItem(0)->child(0));
        klikni(w, "Tl_Ok");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.soubor(), QStringLiteral("KvitDobra.fr3"));
    } else {
        QCOMPARE(m_zpravy->boxy.size(), zprav);
        // The folder is not listed as a template, leaving only KvitDobra; any other damaged file
        // still appears.
        QCOMPARE(w.seznamPredloh().size(), poskozeni == Poskozeni::Slozka ? 1 : 2);
    }
    overNezmeneno(vadny, obsah);
}

QTEST_MAIN(TestPoskozeneVstupy)
#include "test_poskozenevstupy.moc"
