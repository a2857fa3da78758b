// Odd files where the program expects its own: named pipes, symbolic links, names that are not
// UTF-8, a file name with markup, a settings file too large to read. None hangs the program,
// none is written through, and each is refused with its reason or used like any other.
#include "app/hlavni.h"
#include "ui/jazyk.h"
#include "documents/doklad.h"
#include "documents/okna/otevrit.h"
#include "platform/bezpecnyzapis.h"
#include "platform/jmena.h"
#include "platform/kopie.h"
#include "platform/profil.h"
#include "platform/seznam.h"
#include "pomocnik.h"
#include "presets/predvolby.h"
#include "printing/okna/modultisku.h"
#include "printing/predlohy.h"
#include "printing/okna/vybersestavyfr.h"
#include "settings/adresare.h"
#include "settings/nastaveni.h"
#include "text/texty.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestZvlastniSoubory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void jmena_data();
    void jmena();
    void rouraMistoSouboru();
    void rouraNastaveni();
    void rouraSestavy();
    void odkazy();
    void jmenoMimoUtf8Predloha();
    void jmenoMimoUtf8Doklad();
    void htmlVeJmenu();
    void mezeVModulu();
    void velkeNastaveni();
    void relativniXdg();
    void vsechnyNezkopirovane();
    void delkaHodnoty();

private:
    QString cesta(const QString &jmeno) const { return m_dir->path() + u'/' + jmeno; }
    // A path whose last part is the given bytes.
    QString cestaZBajtu(const QByteArray &jmeno) const { return m_dir->path() + u'/' + jmena::zBajtu(jmeno); }
    bool roura(const QString &c) const { return ::mkfifo(jmena::naBajty(c).constData(), 0644) == 0; }
    // Watches for the module's windows while it runs: its message box (text and format kept,
    // Enter closes it) and its preview (noted and closed).
    void sledujModul(int pokusu = 500);
    bool zapisBajty(const QByteArray &jmeno, const QByteArray &obsah) const;
    // With KVITANKY_SNIMKY=folder, a screenshot to look at.
    static void snimek(QWidget *okno, const QString &jmeno)
    {
        const QString slozka = qEnvironmentVariable("KVITANKY_SNIMKY");
        if (!slozka.isEmpty())
            okno->grab().save(slozka + u'/' + QString::fromLatin1(QTest::currentTestFunction()) + u'-' + jmeno + QStringLiteral(".png"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZachytZprav> m_zpravy;
    int m_sledovani = 0;
    QString m_textBoxu;
    Qt::TextFormat m_formatBoxu = Qt::AutoText;
    bool m_nahled = false;
};

void TestZvlastniSoubory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("Data"))));
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("Ses"))));
}

void TestZvlastniSoubory::cleanup()
{
    ++m_sledovani;
    m_textBoxu.clear();
    m_formatBoxu = Qt::AutoText;
    m_nahled = false;
    m_zpravy.reset();
    // Qt cannot remove names that are not UTF-8; the standard library takes the bytes.
    std::error_code chyba;
    std::filesystem::remove_all(QFile::encodeName(m_dir->path()).toStdString(), chyba);
    m_dir.reset();
}

void TestZvlastniSoubory::sledujModul(int pokusu)
{
    const int sledovani = m_sledovani;
    QTimer::singleShot(10, this, [this, pokusu, sledovani] {
        if (sledovani != m_sledovani)
            return; // a test that has ended
        QWidget *okno = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(okno); box && box->isVisible()) {
            snimek(box, QStringLiteral("box-modulu"));
            m_textBoxu = box->text();
            m_formatBoxu = box->textFormat();
            QTest::keyClick(box, Qt::Key_Return);
            sledujModul(pokusu); // the preview may follow
        } else if (okno && okno->objectName() == QStringLiteral("Nahled") && okno->isVisible()) {
            m_nahled = true;
            okno->close();
        } else if (pokusu > 0) {
            sledujModul(pokusu - 1);
        }
    });
}

bool TestZvlastniSoubory::zapisBajty(const QByteArray &jmeno, const QByteArray &obsah) const
{
    const QByteArray plna = QFile::encodeName(m_dir->path()) + '/' + jmeno;
    const int fd = ::open(plna.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool hotovo = ::write(fd, obsah.constData(), size_t(obsah.size())) == obsah.size();
    return ::close(fd) == 0 && hotovo;
}

void TestZvlastniSoubory::jmena_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("zobrazeni");
    QTest::newRow("ascii") << QByteArray("Kvit.fr3") << QStringLiteral("Kvit.fr3");
    QTest::newRow("utf-8") << QByteArray("Kvit\xc5\xa1\xe6\x97\xa5.fr3") << QStringLiteral("Kvitš日.fr3");
    QTest::newRow("windows zip") << QByteArray("Kvit\x8a" "ablona.fr3") << QStringLiteral("Kvit\\x8Aablona.fr3");
    QTest::newRow("cut sequence") << QByteArray("a\xc5") << QStringLiteral("a\\xC5");
    QTest::newRow("overlong") << QByteArray("\xc0\x80") << QStringLiteral("\\xC0\\x80");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("\\xED\\xA0\\x80");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("😀");
    QTest::newRow("0x98 itself") << QByteArray("\xc2\x98\x98") << QString(QChar(0x98)) + QStringLiteral("\\x98");
}

void TestZvlastniSoubory::jmena()
{
    // Every name comes back byte for byte, through the program and through the module's 8-bit
    // interface; what is shown escapes only the bytes that are not UTF-8.
    QFETCH(QByteArray, bajty);
    QFETCH(QString, zobrazeni);
    const QString jmeno = jmena::zBajtu(bajty);
    QCOMPARE(jmena::naBajty(jmeno), bajty);
    QCOMPARE(jmena::kZobrazeni(jmeno), zobrazeni);
    QCOMPARE(jmena::naBajty(jmena::zModulu(jmena::doModulu(QStringLiteral("/tmp/Ses/") + jmeno))), "/tmp/Ses/" + bajty);
    if (QString::fromUtf8(bajty).toUtf8() == bajty && !bajty.contains('\x98'))
        QCOMPARE(jmeno, QString::fromUtf8(bajty)); // Qt's own conversion for every UTF-8 name
}

void TestZvlastniSoubory::rouraMistoSouboru()
{
    // A named pipe for each file the program reads: refused at once, as a damaged file.
    const QString pvb = cesta(QStringLiteral("predvolby.pvb"));
    const QString slo = cesta(QStringLiteral("Data/001.slo"));
    const QString fr3 = cesta(QStringLiteral("Ses/KvitRoura.fr3"));
    const QString vzor = cesta(QStringLiteral("Ses/_vzor.fr3"));
    for (const QString &c : {pvb, slo, fr3, vzor})
        QVERIFY(roura(c));
    const auto predvolby = NactiPredvolby(pvb);
    QVERIFY(!predvolby);
    QCOMPARE(slovy(predvolby, Verze::ceska()), QStringLiteral("Cannot open file \"%1\". Je to pojmenovaná roura, ne soubor").arg(pvb));
    QCOMPARE(Profil::nacti(slo).chybaCteni().slovy(Verze::ceska()), QStringLiteral("Je to pojmenovaná roura, ne soubor"));
    QVERIFY(seznamDokladu(cesta(QStringLiteral("Data"))).isEmpty());
    const auto doklad = nactiDoklad(slo);
    QVERIFY(!doklad);
    QVERIFY(slovy(doklad, Verze::ceska()).contains(QStringLiteral("pojmenovaná roura")));
    QCOMPARE(DalsiJmenoSouboru(cesta(QStringLiteral("Data/"))), QStringLiteral("002.slo")); // the pipe keeps its name
    const auto info = NactiInfoFR(fr3);
    QVERIFY(!info);
    QVERIFY(slovy(info, Verze::ceska()).contains(QStringLiteral("pojmenovaná roura")));
    const VysledekKopie kopie = KopirujSoubor(vzor, cesta(QStringLiteral("Ses/KvitNova.fr3")));
    QCOMPARE(kopie.chyba, VysledekKopie::NelzeCist);
    QVERIFY2(kopie.duvod.slovy(Verze::ceska()).contains(QStringLiteral("pojmenovaná roura")), qPrintable(kopie.duvod.slovy(Verze::ceska())));
    QVERIFY(!QFileInfo::exists(cesta(QStringLiteral("Ses/KvitNova.fr3"))));
    // The chooser lists no pipe; the writers never write into one.
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    QCOMPARE(w.seznamPredloh().size(), 0);
    QVERIFY(!UlozPredvolby(pvb, {QStringLiteral("a|")}));
    QVERIFY(QFileInfo(pvb).exists() && !QFileInfo(pvb).isFile());
}

void TestZvlastniSoubory::rouraNastaveni()
{
    // Kvitanky.ini as a pipe: the window appears, with a word about the file.
    const QString ini = cesta(QStringLiteral("Kvitanky.ini"));
    QVERIFY(roura(ini));
    THlavni w(m_dir->path() + u'/');
    w.show();
    QVERIFY(w.isVisible());
    QCOMPARE(m_zpravy->boxy.size(), 1);
    QCOMPARE(m_zpravy->boxy[0].ikona, zpravy::Ikona::Varovani);
    QCOMPARE(m_zpravy->boxy[0].text, QStringLiteral("Soubor nastavení %1 nelze přečíst (Je to pojmenovaná roura, ne soubor). Program "
                                                    "začíná s výchozím nastavením a tento soubor nepřepíše.")
                                         .arg(ini));
    w.close();
}

void TestZvlastniSoubory::rouraSestavy()
{
    // The report's template as a pipe: the print module refuses it with a plain message.
    const QString sablona = cesta(QStringLiteral("Ses/Sestava01.fr3"));
    QVERIFY(roura(sablona));
    sledujModul();
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, sablona, QStringLiteral("Sestava"), QString());
    QCOMPARE(m_textBoxu, QStringLiteral("Předlohu tisku nelze načíst \"%1\":\nJe to pojmenovaná roura, ne soubor").arg(sablona));
    QCOMPARE(m_formatBoxu, Qt::PlainText);
    QVERIFY(!m_nahled);
}

void TestZvlastniSoubory::odkazy()
{
    // One rule for links, for every file: not followed, neither read nor written through.
    const QString cil = cesta(QStringLiteral("jinde.txt"));
    const QByteArray obsah = "[Konfig]\r\nVerze=1\r\n[Hodnoty]\r\nNazev=Cizi\r\n";
    QVERIFY(zapisSoubor(cil, obsah));
    const QString ini = cesta(QStringLiteral("Kvitanky.ini"));
    const QString slo = cesta(QStringLiteral("Data/001.slo"));
    const QString pvb = cesta(QStringLiteral("predvolby.pvb"));
    for (const QString &c : {ini, slo, pvb})
        QVERIFY(QFile::link(cil, c));
    {
        THlavni w(m_dir->path() + u'/');
        QCOMPARE(verzeOkna(&w).cislo(), 0); // not read
        QCOMPARE(m_zpravy->boxy.size(), 1);
        QVERIFY(m_zpravy->boxy[0].text.contains(QStringLiteral("Je to symbolický odkaz, ne soubor")));
    }
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jan");
    const auto zapsano = zapisPlatce(ini, platce);
    QVERIFY(!zapsano);
    QCOMPARE(slovy(zapsano, Verze::ceska()), QStringLiteral("Unable to write to %1. Je to symbolický odkaz, ne soubor").arg(ini));
    QVERIFY(seznamDokladu(cesta(QStringLiteral("Data"))).isEmpty());
    QVERIFY(!nactiDoklad(slo));
    QVERIFY(!zapisDoklad(slo, TPlatba{}));
    const auto predvolby = NactiPredvolby(pvb);
    QVERIFY(!predvolby);
    const auto ulozeno = UlozPredvolby(pvb, {QStringLiteral("a|")});
    QVERIFY(!ulozeno);
    QVERIFY(slovy(predvolby, Verze::ceska()).contains(QStringLiteral("Je to symbolický odkaz, ne soubor")));
    QVERIFY(slovy(ulozeno, Verze::ceska()).contains(QStringLiteral("Je to symbolický odkaz, ne soubor")));
    const bezpecnyZapis::Vysledek v = bezpecnyZapis::uloz(slo, QByteArray("x"));
    QVERIFY(!v.uspech);
    // The target and the links are as they were.
    QCOMPARE(obsahSouboru(cil), obsah);
    for (const QString &c : {ini, slo, pvb})
        QVERIFY(QFileInfo(c).isSymLink());
    // A template that is a link is not listed.
    QVERIFY(QFile::link(cil, cesta(QStringLiteral("Ses/KvitOdkaz.fr3"))));
    QVERIFY(seznamSouboru(cesta(QStringLiteral("Ses")), QStringLiteral("Kvit*.fr3")).isEmpty());
}

void TestZvlastniSoubory::jmenoMimoUtf8Predloha()
{
    // A template named as a Windows ZIP leaves it: listed with its byte escaped, and printed.
    const QByteArray bajty = "Kvit\x8a" "ablona.fr3";
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/KvitA4.fr3"), cesta(QStringLiteral("Ses/KvitDobra.fr3"))));
    QVERIFY(zapisBajty("Ses/" + bajty, obsahSouboru(cesta(QStringLiteral("Ses/KvitDobra.fr3")))));
    QString soubor;
    {
        TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
        w.show();
        QCOMPARE(w.seznamPredloh().size(), 2);
        auto *strom = w.findChild<QTreeWidget *>(QStringLiteral("TView_SeznamSestav"));
        strom->setCurrentItem(strom->topLevelItem(0)->child(1));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("La_Soubor"))->text(), QStringLiteral("Kvit\\x8Aablona.fr3"));
        snimek(&w, QStringLiteral("vyber-jmeno-mimo-utf8"));
        soubor = w.soubor();
    }
    QCOMPARE(jmena::naBajty(soubor), bajty);
    // Through the real module: the preview opens, no message.
    sledujModul();
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, cesta(QStringLiteral("Ses/")) + soubor, QStringLiteral("Kvitanka"), QString());
    QVERIFY2(m_textBoxu.isEmpty(), qPrintable(m_textBoxu));
    QVERIFY(m_nahled);
}

void TestZvlastniSoubory::jmenoMimoUtf8Doklad()
{
    // A slip whose name is not UTF-8: a row with the byte escaped that opens the slip.
    const QString slip = cestaZBajtu("Data/\x9a" "ek.slo");
    QVERIFY(zapisDoklad(slip, TPlatba{QStringLiteral("Vodárna")}));
    QCOMPARE(::access((QFile::encodeName(m_dir->path()) + "/Data/\x9a" "ek.slo").constData(), F_OK), 0);
    TOtevrit dialog(m_dir->path() + u'/');
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *seznam = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    QCOMPARE(seznam->topLevelItemCount(), 1);
    QTreeWidgetItem *radek = seznam->topLevelItem(0);
    QCOMPARE(radek->text(0), QStringLiteral("\\x9Aek.slo"));
    QCOMPARE(radek->text(1), QStringLiteral("Vodárna"));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(radek).center());
    klikni(dialog, "Tl_Ok");
    QCOMPARE(dialog.cesta(), slip);
    QCOMPARE((*nactiDoklad(dialog.cesta()))[pole::Nazev], QStringLiteral("Vodárna"));
}

void TestZvlastniSoubory::htmlVeJmenu()
{
    // Markup in a file name is shown as it stands, in the module's box too.
    const QString sablona = cesta(QStringLiteral("Ses/Kvit<h1>Velk\u00e9<font color=red>X.fr3"));
    QVERIFY(zapisSoubor(sablona, "<Sablona>"));
    sledujModul();
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, sablona, QStringLiteral("Kvitanka"), QString());
    QVERIFY2(m_textBoxu.contains(QStringLiteral("Kvit<h1>Velké<font color=red>X.fr3")), qPrintable(m_textBoxu));
    QCOMPARE(m_formatBoxu, Qt::PlainText);
}

void TestZvlastniSoubory::mezeVModulu()
{
    // Through the real module: a page past the limit is refused with the limit named and no
    // preview; a field off the page is named before the preview, which then opens.
    const QString velka = cesta(QStringLiteral("Ses/KvitVelka.fr3"));
    QVERIFY(zapisSoubor(velka, "<Sablona><Stranka sirka=\"1e9\" vyska=\"1e9\"/></Sablona>"));
    sledujModul();
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, velka, QStringLiteral("Kvitanka"), QString());
    QVERIFY2(m_textBoxu.endsWith(QStringLiteral("Stránka předlohy smí mít nejvýše 1000 mm na každou stranu, tato má 1000000000 × 1000000000 mm.")),
             qPrintable(m_textBoxu));
    QVERIFY(!m_nahled);
    ++m_sledovani;
    m_textBoxu.clear();
    const QString mimo = cesta(QStringLiteral("Ses/KvitMimo.fr3"));
    QVERIFY(zapisSoubor(mimo, "<Sablona><Stranka sirka=\"210\" vyska=\"99\"><Text x=\"10\" y=\"10\" sirka=\"50\" vyska=\"5\">[Pr_Nazev]</Text>"
                              "<Text x=\"1e9\" y=\"20\" sirka=\"50\" vyska=\"5\">[Pr_Castka]</Text></Stranka></Sablona>"));
    sledujModul();
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, mimo, QStringLiteral("Kvitanka"), QStringLiteral("Pr_Nazev|Voda|Pr_Castka|5"));
    QCOMPARE(m_textBoxu, QStringLiteral("Tyto prvky předlohy leží mimo stránku a nevytisknou se celé:\n„[Pr_Castka]“ (Text; 2000, 20 mm)"));
    QVERIFY(m_nahled);
}

void TestZvlastniSoubory::velkeNastaveni()
{
    // A settings file over 4 MB is not used, and the user is told so; it is never written over.
    const QString ini = cesta(QStringLiteral("Kvitanky.ini"));
    const QByteArray obsah = "[Konfig]\r\nVerze=1\r\n" + QByteArray(Profil::NejvetsiSoubor, ';');
    QVERIFY(zapisSoubor(ini, obsah));
    {
        THlavni w(m_dir->path() + u'/');
        QCOMPARE(verzeOkna(&w).cislo(), 0);
        QCOMPARE(m_zpravy->boxy.size(), 1);
        QVERIFY2(m_zpravy->boxy[0].text.contains(
                     QStringLiteral("(Soubor je větší, než program u tohoto druhu souboru přečte (nejvýše 4\u00A0194\u00A0304 bajtů))")),
                 qPrintable(m_zpravy->boxy[0].text));
        QVERIFY(m_zpravy->boxy[0].text.contains(ini));
    }
    QVERIFY(!zapisKonfig(ini, TINI{}));
    QCOMPARE(obsahSouboru(ini), obsah);
}

void TestZvlastniSoubory::relativniXdg()
{
    // An installed program with a relative XDG_DATA_HOME keeps the slips under the home folder,
    // never under the folder it was started from.
    const QString program = cesta(QStringLiteral("program/"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("Ses")));
    QVERIFY(zapisSoubor(program + QStringLiteral("kvitanky-instalace"), ""));
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(cesta(QStringLiteral("domov"))));
    qputenv("XDG_DATA_HOME", "relativni/data");
    const Adresare a = urciAdresare(program, nullptr);
    qputenv("XDG_DATA_HOME", ":"); // Qt takes this for an absolute resource path
    const Adresare zdroj = urciAdresare(program, nullptr);
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    QCOMPARE(a.data, cesta(QStringLiteral("domov/.local/share/Kvitanky/")));
    QCOMPARE(zdroj.data, a.data);
    QVERIFY(QFileInfo(a.data + QStringLiteral("Data")).isDir());
}

void TestZvlastniSoubory::vsechnyNezkopirovane()
{
    // Every shipped template that could not be copied is named, not only the last one.
    const QString program = cesta(QStringLiteral("program/"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("Ses")));
    QVERIFY(zapisSoubor(program + QStringLiteral("kvitanky-instalace"), ""));
    // Too large to copy (sparse: nothing is really written).
    for (const char *jmeno : {"KvitA.fr3", "KvitB.fr3", "KvitC.fr3"}) {
        QFile f(program + QStringLiteral("Ses/") + QLatin1String(jmeno));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(NejvetsiKopie + 1));
    }
    QVERIFY(zapisSoubor(program + QStringLiteral("Ses/KvitD.fr3"), "<Sablona/>"));
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(cesta(QStringLiteral("data"))));
    QStringList chyba;
    const Adresare a = urciAdresare(program, &chyba);
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    const QString ses = a.data + QStringLiteral("Ses/");
    QCOMPARE(chyba, (QStringList{ses + QStringLiteral("KvitA.fr3"), ses + QStringLiteral("KvitB.fr3"), ses + QStringLiteral("KvitC.fr3")}));
    QVERIFY(QFileInfo::exists(ses + QStringLiteral("KvitD.fr3")));
}

void TestZvlastniSoubory::delkaHodnoty()
{
    // A field without a limit of its own takes what the file keeps, 2047 characters, and says so
    // when typing or pasting reaches it; the value is never saved and read back shorter.
    THlavni w(m_dir->path() + u'/');
    w.show();
    spust(w, "HMenu_Novy");
    auto *nazev = w.findChild<QLineEdit *>(QStringLiteral("Ed_Nazev"));
    QVERIFY(nazev);
    nazev->setFocus();
    QApplication::clipboard()->setText(QString(3000, u'a'));
    nazev->paste();
    QCOMPARE(nazev->text(), QString()); // the paste does not fit: refused whole, not cut
    const QString varovani = QStringLiteral("Text dosáhl nejvyšší délky, kterou soubor uchová (2047 znaků); delší text nelze zapsat.");
    QCOMPARE(nazev->toolTip(), varovani);
    QCOMPARE(QToolTip::text(), varovani);
    nazev->setToolTip(QString());
    QApplication::clipboard()->setText(QString(2046, u'b'));
    nazev->paste();
    QCOMPARE(nazev->text().size(), 2046);
    QVERIFY(nazev->toolTip().isEmpty());
    QTest::keyClick(nazev, Qt::Key_C);
    QCOMPARE(nazev->text().size(), 2047);
    QCOMPARE(nazev->toolTip(), varovani);
    QTest::keyClick(nazev, Qt::Key_D);
    QCOMPARE(nazev->text().size(), 2047);
    // What is in the field is what comes back.
    const QString slip = cesta(QStringLiteral("Data/001.slo"));
    QVERIFY(zapisDoklad(slip, TPlatba{nazev->text()}));
    QCOMPARE((*nactiDoklad(slip))[pole::Nazev], nazev->text());
    m_zpravy->odpovedi = {zpravy::Ne};
    w.close();
}

QTEST_MAIN(TestZvlastniSoubory)
#include "test_zvlastnisoubory.moc"
