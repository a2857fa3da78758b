#include "pomocnik.h"
#include "ui/jazyk.h"
#include "printing/okna/kalibraceokno.h"
#include "printing/okna/vybersestavyfr.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/dialogy.h"

#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestVyberSestavyFR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void prazdnySeznam();
    void seznamAStitky();
    void nova();
    void prejmenovat();
    void odstranit();
    void kalibrace();
    void kalibraceDvouTiskaren();
    void upravit();
    void upravitSlovensky();
    void nazvyPodleVerze_data();
    void nazvyPodleVerze();
    void vynechaneAJmenaMimoUtf8();

private:
    QString ses(const QString &jmeno = {}) const { return m_dir->path() + QStringLiteral("/Ses/") + jmeno; }
    QString stitek(TVyberSestavyFR &w, const char *jmeno) { return w.findChild<QLabel *>(QString::fromLatin1(jmeno))->text(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZachytZprav> m_zpravy;
};

void TestVyberSestavyFR::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
    // No printer unless a test names its own: the machine's queues do not change what is tested.
    nastavTiskarny([] { return SeznamTiskaren{}; });
}

void TestVyberSestavyFR::cleanup()
{
    nastavUkladaciDialog({});
    nastavVstupniDialog({});
    nastavTiskarny({});
    m_zpravy.reset();
    m_dir.reset();
}

void TestVyberSestavyFR::prazdnySeznam()
{
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    QVERIFY(QFileInfo(ses()).isDir()); // created with the window
    auto *strom = w.findChild<QTreeWidget *>();
    QCOMPARE(strom->topLevelItemCount(), 0);
    QCOMPARE(stitek(w, "La_Soubor"), QString());
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("Tl_Ok"))->isEnabled());
    QTest::mouseDClick(strom->viewport(), Qt::LeftButton);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.soubor(), QString());
}

void TestVyberSestavyFR::seznamAStitky()
{
    QDir().mkpath(ses());
    zapisSoubor(ses(QStringLiteral("KvitB.fr3")), "<R ReportOptions.Name=\"Druh\xe1\" ReportOptions.Author=\"A\" ReportOptions.Description.Text=\"x&#13;&#10;y\">");
    zapisSoubor(ses(QStringLiteral("kvitA.fr3")), "<R ReportOptions.Author=\"B\">"); // no name: its file name
    zapisSoubor(ses(QStringLiteral("Sestava01.fr3")), "<R ReportOptions.Name=\"Jiná\">");
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    auto *strom = w.findChild<QTreeWidget *>();
    QCOMPARE(strom->topLevelItemCount(), 1);
    QTreeWidgetItem *koren = strom->topLevelItem(0);
    QCOMPARE(koren->text(0), QStringLiteral("Základní"));
    QCOMPARE(koren->childCount(), 2);
    QCOMPARE(koren->child(0)->text(0), QStringLiteral("kvitA.fr3"));
    QCOMPARE(koren->child(1)->text(0), QStringLiteral("Druhá"));
    QCOMPARE(strom->currentItem(), koren->child(0));
    QCOMPARE(stitek(w, "La_Soubor"), QStringLiteral("kvitA.fr3"));
    QCOMPARE(stitek(w, "La_Nazev"), QString()); // the name is the template's own: none
    QCOMPARE(stitek(w, "La_Autor"), QStringLiteral("B"));
    strom->setCurrentItem(koren->child(1));
    QCOMPARE(stitek(w, "La_Popis"), QStringLiteral("x&#13;&#10;y"));
    strom->setCurrentItem(koren); // the root shows the first template
    QCOMPARE(stitek(w, "La_Soubor"), QStringLiteral("kvitA.fr3"));
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("Tl_Ok"))->isEnabled());
}

void TestVyberSestavyFR::nova()
{
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    spust(w, "Akce_Nova");
    QCOMPARE(m_zpravy->boxy.last().titulek, QStringLiteral("Chyba"));
    QVERIFY(m_zpravy->boxy.last().text.endsWith(QStringLiteral("\r\n\r\n(soubor: %1)").arg(ses(QStringLiteral("_vzor.fr3")))));
    zapisSoubor(ses(QStringLiteral("_vzor.fr3")), "<R ReportOptions.Name=\"Vzor\">");
    QString cil = ses(QStringLiteral("KvitNova.fr3"));
    ZadaniUlozeni zadani;
    nastavUkladaciDialog([&](const ZadaniUlozeni &z) {
        zadani = z;
        return std::optional<VolbaSouboru>(VolbaSouboru{cil, 0});
    });
    spust(w, "Akce_Nova");
    QCOMPARE(zadani.jmeno, QStringLiteral("Predloha"));
    QCOMPARE(zadani.filtry, QStringList(QStringLiteral("Soubor předlohy (*.fr3)")));
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor předlohy je úspěšně založen."));
    QCOMPARE(w.seznamPredloh().size(), 1);
    cil = ses(QStringLiteral("_vzor.fr3"));
    spust(w, "Akce_Nova");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor předlohy se nepodařilo založit. Možná nemáte oprávnění k zápisu.\r\n\r\n"
                                                        "Důvod: zdroj i cíl jsou tentýž soubor %1.")
                                             .arg(cil));
    QCOMPARE(obsahSouboru(cil), QByteArray("<R ReportOptions.Name=\"Vzor\">"));
}

void TestVyberSestavyFR::prejmenovat()
{
    QDir().mkpath(ses());
    zapisSoubor(ses(QStringLiteral("KvitA.fr3")), "<R ReportOptions.Name=\"A\">");
    zapisSoubor(ses(QStringLiteral("KvitB.fr3")), "<R ReportOptions.Name=\"B\">");
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    std::optional<QString> odpoved = QStringLiteral("  ");
    QString vyzva;
    nastavVstupniDialog([&](const QString &, const QString &v, const QString &) { vyzva = v; return odpoved; });
    spust(w, "Akce_PrejmenovatSouborPredlohy");
    QCOMPARE(vyzva, QStringLiteral("Přejmenovat soubor KvitA.fr3: "));
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Nebyl zadán žádný název."));
    odpoved = QStringLiteral("KvitB");
    spust(w, "Akce_PrejmenovatSouborPredlohy");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor s názvem \"KvitB.fr3\" již existuje. Zadejte jiný název."));
    odpoved = QStringLiteral("..\\..\\KvitC");
    spust(w, "Akce_PrejmenovatSouborPredlohy");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Název předlohy nesmí obsahovat znak \\."));
    QVERIFY(QFile::exists(ses(QStringLiteral("KvitA.fr3"))));
    // "/" becomes "_" as the other characters a name cannot take: the template stays in Ses.
    for (const auto &[zadano, vysledek] : {std::pair{QStringLiteral("Kvit/C"), QStringLiteral("Kvit_C.fr3")},
                                           std::pair{QStringLiteral("Podslozka/KvitD"), QStringLiteral("Podslozka_KvitD.fr3")}}) {
        odpoved = zadano;
        spust(w, "Akce_PrejmenovatSouborPredlohy");
        QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor byl úspěšně přejmenován."));
        QCOMPARE(w.soubor(), vysledek);
        QVERIFY(QFile::exists(ses(vysledek)));
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
    QCOMPARE(QDir(ses()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
    odpoved = QStringLiteral("Kvit:Nova.txt");
    spust(w, "Akce_PrejmenovatSouborPredlohy");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor byl úspěšně přejmenován."));
    QVERIFY(QFile::exists(ses(QStringLiteral("Kvit_Nova.fr3"))));
    QVERIFY(!QFile::exists(ses(QStringLiteral("KvitA.fr3"))));
    QCOMPARE(w.soubor(), QStringLiteral("Kvit_Nova.fr3"));
    // A template gone meanwhile is said to be gone, before a new name is asked for.
    QVERIFY(QFile::remove(ses(QStringLiteral("Kvit_Nova.fr3"))));
    vyzva.clear();
    spust(w, "Akce_PrejmenovatSouborPredlohy");
    QCOMPARE(vyzva, QString());
    QCOMPARE(m_zpravy->boxy.last().titulek, QStringLiteral("Chyba"));
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Soubor předlohy \"Kvit_Nova.fr3\" nebyl nalezen."));
}

void TestVyberSestavyFR::odstranit()
{
    QDir().mkpath(ses());
    zapisSoubor(ses(QStringLiteral("KvitA.fr3")), "<R ReportOptions.Name=\"Moje\">");
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    spust(w, "Akce_Odstranit"); // the default answer: No
    QCOMPARE(m_zpravy->boxy.last().titulek, QStringLiteral("Upozornění"));
    QCOMPARE(m_zpravy->boxy.last().text,
             QStringLiteral("Opravdu chcete odstranit předlohu tisku \"Moje\"?\r\n\r\n(soubor: %1)").arg(ses(QStringLiteral("KvitA.fr3"))));
    QVERIFY(QFile::exists(ses(QStringLiteral("KvitA.fr3"))));
    m_zpravy->odpovedi = {zpravy::Ano};
    spust(w, "Akce_Odstranit");
    QVERIFY(!QFile::exists(ses(QStringLiteral("KvitA.fr3"))));
    QVERIFY(w.seznamPredloh().isEmpty());
    spust(w, "Akce_Odstranit");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Není vybrána žádná sestava"));
}

void TestVyberSestavyFR::kalibrace()
{
    // The program folder as installed: the print module, the form template.
    QDir().mkpath(ses());
    const QString sablona = QStringLiteral("KvitPostovniPoukazkaA.fr3");
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/") + sablona, ses(sablona)));
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_BIN "/PX42.so"), m_dir->filePath(QStringLiteral("PX42.so"))));
    const QString ini = m_dir->filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(zapisSoubor(ini, "[Platce]\r\nJmeno=Jana\r\n"));
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *tlacitko = w.findChild<QPushButton *>(QStringLiteral("Tl_Kalibrace"));
    QVERIFY(tlacitko->isEnabled());

    // Keyboard only: three steps right, two steps up, Enter keeps them.
    azBudeOtevreno(this, QStringLiteral("Kalibrace"), [&w](QWidget *okno) {
        const QByteArray vystup = qgetenv("KVITANKY_NAHLEDY"); // a folder to look at the windows in
        if (!vystup.isEmpty()) {
            w.grab().save(QString::fromLocal8Bit(vystup) + QStringLiteral("/vyber.png"));
            okno->grab().save(QString::fromLocal8Bit(vystup) + QStringLiteral("/kalibrace.png"));
        }
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
        QCOMPARE(okno->focusWidget()->objectName(), QStringLiteral("Ed_Dolu"));
        QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
    });
    tlacitko->click();
    QCOMPARE(obsahSouboru(ini), QByteArray("[Platce]\r\nJmeno=Jana\r\n[Kalibrace]\r\nKvitPostovniPoukazkaA.fr3.Vpravo=1.5\r\n"
                                            "KvitPostovniPoukazkaA.fr3.Dolu=-1.0\r\n"));

    // A test print stores the shift shown, the print module draws the calibration page with it,
    // and Storno afterwards brings back the shift the dialog started with.
    int sloupec = -1;
    QString stav;
    azBudeOtevreno(this, QStringLiteral("Kalibrace"), [&](QWidget *okno) {
        auto *vpravo = okno->findChild<QDoubleSpinBox *>(QStringLiteral("Ed_Vpravo"));
        QCOMPARE(vpravo->value(), 1.5);
        vpravo->setFocus();
        vpravo->selectAll();
        QTest::keyClicks(vpravo, QStringLiteral("10"));
        azBudeOtevreno(this, QStringLiteral("Nahled"), [&](QWidget *nahled) {
            stav = nahled->findChild<QLabel *>(QStringLiteral("stav"))->text();
            // The page at 100 % (96 dpi), chosen from the zoom list by keyboard: the outline of the
            // bank code's first box, 182 mm plus the shift from the left, runs down through the
            // middle of the box (33 mm from the top, less 1).
            auto *lupa = nahled->findChild<QComboBox *>(QStringLiteral("lupa"));
            lupa->setFocus();
            QTest::keyClick(lupa, Qt::Key_Home);
            QTest::keyClick(lupa, Qt::Key_Down);
            QTest::keyClick(lupa, Qt::Key_Down);
            QCOMPARE(lupa->currentText(), QStringLiteral("100 %"));
            const QImage obraz = nahled->findChild<QWidget *>(QStringLiteral("stranka"))->grab().toImage();
            const int y = int(32 / 25.4 * 96);
            for (int x = int(190 / 25.4 * 96); x < int(194 / 25.4 * 96) && sloupec < 0; ++x)
                if (qGray(obraz.pixel(x, y)) < 160 && qGray(obraz.pixel(x, y + 5)) < 160)
                    sloupec = x;
            nahled->close();
        });
        okno->findChild<QPushButton *>(QStringLiteral("Tl_TiskKalibrace"))->click();
        QVERIFY(obsahSouboru(ini).contains("KvitPostovniPoukazkaA.fr3.Vpravo=10.0\r\n"));
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    tlacitko->click();
    QCOMPARE(stav, QStringLiteral("Strana 1 z 1"));
    QVERIFY2(qAbs(sloupec - 192 / 25.4 * 96) <= 2, qPrintable(QString::number(sloupec)));
    QVERIFY(obsahSouboru(ini).contains("KvitPostovniPoukazkaA.fr3.Vpravo=1.5\r\nKvitPostovniPoukazkaA.fr3.Dolu=-1.0\r\n"));
    QVERIFY(m_zpravy->boxy.isEmpty());
}

void TestVyberSestavyFR::kalibraceDvouTiskaren()
{
    // Two printers in one office, one form: each keeps its own shift, any name makes a valid key,
    // and a printer without a shift of its own prints with the template's.
    const QString hp = QStringLiteral("Kancelář HP");
    const QString brother = QStringLiteral("Brother=2 [sklad];");
    nastavTiskarny([=] { return SeznamTiskaren{{hp, brother}, brother}; });
    QDir().mkpath(ses());
    const QString sablona = QStringLiteral("KvitPostovniPoukazkaA.fr3");
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/") + sablona, ses(sablona)));
    const QString ini = m_dir->filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(zapisSoubor(ini, "[Kalibrace]\r\nKvitPostovniPoukazkaA.fr3.Vpravo=1.0\r\nKvitPostovniPoukazkaA.fr3.Dolu=0.5\r\n"));
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QString tiskarna, vlastni;
    azBudeOtevreno(this, QStringLiteral("Kalibrace"), [&](QWidget *okno) {
        // The default printer is the one calibrated first; it has no shift yet, so it shows the
        // template's and says so.
        auto *tiskarny = okno->findChild<QComboBox *>(QStringLiteral("CB_Tiskarna"));
        tiskarna = tiskarny->currentText();
        vlastni = okno->findChild<QLabel *>(QStringLiteral("La_BezVlastniho"))->isVisible() ? QStringLiteral("bez") : QString();
        QCOMPARE(okno->findChild<QDoubleSpinBox *>(QStringLiteral("Ed_Vpravo"))->value(), 1.0);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up); // Brother: 2.0 right
        // The other printer, by keyboard: one up in the list.
        tiskarny->setFocus();
        QTest::keyClick(tiskarny, Qt::Key_Up);
        QCOMPARE(tiskarny->currentText(), hp);
        auto *dolu = okno->findChild<QDoubleSpinBox *>(QStringLiteral("Ed_Dolu"));
        QCOMPARE(dolu->value(), 0.5);
        dolu->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(dolu, Qt::Key_Down); // HP: 1.5 mm up from the template's
        QTest::keyClick(dolu, Qt::Key_Return);
    });
    w.findChild<QPushButton *>(QStringLiteral("Tl_Kalibrace"))->click();
    QCOMPARE(tiskarna, brother);
    QCOMPARE(vlastni, QStringLiteral("bez"));
    QCOMPARE(obsahSouboru(ini), QByteArray("[Kalibrace]\r\nKvitPostovniPoukazkaA.fr3.Vpravo=1.0\r\nKvitPostovniPoukazkaA.fr3.Dolu=0.5\r\n"
                                            "KvitPostovniPoukazkaA.fr3/Brother%3D2%20%5Bsklad%5D%3B.Vpravo=2.0\r\n"
                                            "KvitPostovniPoukazkaA.fr3/Brother%3D2%20%5Bsklad%5D%3B.Dolu=0.5\r\n"
                                            "KvitPostovniPoukazkaA.fr3/Kancel%C3%A1%C5%99%20HP.Vpravo=1.0\r\n"
                                            "KvitPostovniPoukazkaA.fr3/Kancel%C3%A1%C5%99%20HP.Dolu=-1.0\r\n"));
    // What printing reads: each printer its own, any other printer the template's.
    const Kalibrace kb = nactiKalibraci(ini, sablona, brother);
    QVERIFY(kb.vlastni && kb.vpravo == 2.0 && kb.dolu == 0.5);
    const Kalibrace kh = nactiKalibraci(ini, sablona, QStringLiteral("kancelář hp")); // names compare without case
    QVERIFY(kh.vlastni && kh.vpravo == 1.0 && kh.dolu == -1.0);
    const Kalibrace jina = nactiKalibraci(ini, sablona, QStringLiteral("Jiná"));
    QVERIFY(!jina.vlastni && jina.vpravo == 1.0 && jina.dolu == 0.5);

    // Opened again: the default printer shows its own shift; Storno after switching changes nothing.
    azBudeOtevreno(this, QStringLiteral("Kalibrace"), [&](QWidget *okno) {
        QCOMPARE(okno->findChild<QDoubleSpinBox *>(QStringLiteral("Ed_Vpravo"))->value(), 2.0);
        QVERIFY(!okno->findChild<QLabel *>(QStringLiteral("La_BezVlastniho"))->isVisible());
        QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    w.findChild<QPushButton *>(QStringLiteral("Tl_Kalibrace"))->click();
    QVERIFY(obsahSouboru(ini).contains("Brother%3D2%20%5Bsklad%5D%3B.Vpravo=2.0\r\n"));
    QVERIFY(m_zpravy->boxy.isEmpty());
}

void TestVyberSestavyFR::upravit()
{
    // The program's own form template and one of the user's, and the print module.
    QDir().mkpath(ses());
    const QString dodana = QStringLiteral("KvitPostovniPoukazkaA.fr3");
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/") + dodana, ses(dodana)));
    const QByteArray puvodni = obsahSouboru(ses(dodana));
    const QByteArray moje = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Sablona ReportOptions.Name=\"Moje\">\n"
                            "  <Stranka sirka=\"210\" vyska=\"99\">\n    <Text x=\"10\" y=\"20\" sirka=\"80\" vyska=\"6\">[Pr_Nazev]</Text>\n"
                            "  </Stranka>\n</Sablona>\n";
    QVERIFY(zapisSoubor(ses(QStringLiteral("KvitMoje.fr3")), moje));
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_BIN "/PX42.so"), m_dir->filePath(QStringLiteral("PX42.so"))));
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.nastavHodnoty(QStringLiteral("Pr_Nazev|Vodárna|Pr_Castka|1250"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *strom = w.findChild<QTreeWidget *>();
    auto *tlacitko = w.findChild<QPushButton *>(QStringLiteral("Tl_Upravit"));
    QCOMPARE(mnemotechnika::bez(tlacitko->text()), QStringLiteral("Upravit předlohu ..."));
    auto vyber = [&](const QString &soubor) {
        for (int i = 0; i < strom->topLevelItem(0)->childCount(); ++i)
            if (w.seznamPredloh()[i].Soubor == soubor)
                strom->setCurrentItem(strom->topLevelItem(0)->child(i));
        QCOMPARE(w.soubor(), soubor);
    };

    // The shipped one is copied under a new name first: a path and a taken name are refused.
    vyber(dodana);
    QStringList odpovedi{QStringLiteral("../Jinam"), QStringLiteral("KvitMoje"), QStringLiteral("Moje poukazka")};
    QString vyzva;
    nastavVstupniDialog([&](const QString &, const QString &v, const QString &) -> std::optional<QString> {
        vyzva = v;
        return odpovedi.isEmpty() ? std::nullopt : std::optional<QString>(odpovedi.takeFirst());
    });
    QString titulek;
    azBudeOtevreno(this, QStringLiteral("Navrhar"), [&](QWidget *okno) {
        titulek = okno->windowTitle();
        okno->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), okno);
        // Keyboard only: the first field (the amount) 1 mm to the right, saved, closed.
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Right);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Right);
        QTest::keyClick(okno->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
    });
    tlacitko->click();
    QVERIFY(vyzva.contains(dodana));
    QCOMPARE(m_zpravy->boxy.size(), 2);
    QCOMPARE(m_zpravy->boxy[0].text, QStringLiteral("Zadejte název souboru, bez složky."));
    QCOMPARE(m_zpravy->boxy[1].text, QStringLiteral("Soubor „KvitMoje.fr3“ už existuje nebo patří k programu. Zadejte jiný název."));
    const QString kopie = QStringLiteral("KvitMoje poukazka.fr3");
    QCOMPARE(titulek, QStringLiteral("Návrh předlohy – ") + kopie);
    QCOMPARE(obsahSouboru(ses(dodana)), puvodni);
    QByteArray ocekavana = puvodni;
    ocekavana.replace(ocekavana.indexOf("x=\"114\" y=\"13\""), 7, "x=\"115\"");
    QCOMPARE(obsahSouboru(ses(kopie)), ocekavana);
    QCOMPARE(w.soubor(), kopie);

    // The user's own template is edited in place, without a question.
    vyber(QStringLiteral("KvitMoje.fr3"));
    vyzva.clear();
    azBudeOtevreno(this, QStringLiteral("Navrhar"), [&](QWidget *okno) {
        okno->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), okno);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(okno->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
    });
    tlacitko->click();
    QVERIFY(vyzva.isEmpty());
    QByteArray upravena = moje;
    upravena.replace("y=\"20\"", "y=\"20.1\"");
    QCOMPARE(obsahSouboru(ses(QStringLiteral("KvitMoje.fr3"))), upravena);
    QCOMPARE(w.soubor(), QStringLiteral("KvitMoje.fr3"));
    QCOMPARE(m_zpravy->boxy.size(), 2);
}

void TestVyberSestavyFR::upravitSlovensky()
{
    // The Slovak version opens the Slovak module's designer, which shows the Slovak captions.
    QDir().mkpath(ses());
    QVERIFY(zapisSoubor(ses(QStringLiteral("KvitMoje.fr3")),
                        "<Sablona><Stranka sirka=\"100\" vyska=\"50\"><Text x=\"1\" y=\"1\" sk=\"Suma\">\xc4\x8c\xc3\xa1stka</Text></Stranka></Sablona>"));
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_BIN "/PX42_SLOV.so"), m_dir->filePath(QStringLiteral("PX42_SLOV.so"))));
    QWidget hlavni; // the main window, whose language the chooser speaks
    nastavVerziOkna(&hlavni, 1);
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'), &hlavni);
    w.show();
    auto *tlacitko = w.findChild<QPushButton *>(QStringLiteral("Tl_Upravit"));
    QCOMPARE(mnemotechnika::bez(tlacitko->text()), QStringLiteral("Upraviť predlohu ..."));
    QString titulek, prvek;
    azBudeOtevreno(this, QStringLiteral("Navrhar"), [&](QWidget *okno) {
        titulek = okno->windowTitle();
        okno->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), okno);
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
        prvek = okno->findChild<QLineEdit *>(QStringLiteral("Ed_Sk"))->text();
        QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
    });
    tlacitko->click();
    QCOMPARE(titulek, QStringLiteral("Návrh predlohy – KvitMoje.fr3"));
    QCOMPARE(prvek, QStringLiteral("Suma"));
}

void TestVyberSestavyFR::nazvyPodleVerze_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<QStringList>("nazvy");
    QTest::addColumn<QString>("popis"); // the beginning of the first one's
    QTest::newRow("cesky") << 0
                           << QStringList{QStringLiteral("Platební údaje na čistý papír A4"),
                                          QStringLiteral("Platební údaje na čistý papír A4 (KvitMoje)"),
                                          QStringLiteral("Poštovní poukázka A České pošty (předtisk)")}
                           << QStringLiteral("Platební údaje včetně rámečků");
    QTest::newRow("slovensky") << 1
                               << QStringList{QStringLiteral("Platobné údaje na čistý papier A4"),
                                              QStringLiteral("Platobné údaje na čistý papier A4 (KvitMoje)"),
                                              QStringLiteral("Poštová poukážka A Českej pošty (predtlač)")}
                               << QStringLiteral("Platobné údaje vrátane rámčekov");
}

// The shipped templates in the chooser speak the version's language, and an edited copy of one
// (here a plain copy of its file) is told apart from the original by its file name.
void TestVyberSestavyFR::nazvyPodleVerze()
{
    QFETCH(int, verze);
    QFETCH(QStringList, nazvy);
    QFETCH(QString, popis);
    QDir().mkpath(ses());
    for (const char *jmeno : {"KvitA4.fr3", "KvitPostovniPoukazkaA.fr3"})
        QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/") + QLatin1String(jmeno), ses(QLatin1String(jmeno))));
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_SES "/KvitA4.fr3"), ses(QStringLiteral("KvitMoje.fr3"))));
    QWidget hlavni;
    nastavVerziOkna(&hlavni, verze);
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'), &hlavni);
    w.show();
    QTreeWidgetItem *koren = w.findChild<QTreeWidget *>()->topLevelItem(0);
    QStringList nalezene;
    for (int i = 0; i < koren->childCount(); ++i)
        nalezene << koren->child(i)->text(0);
    QCOMPARE(nalezene, nazvy);
    QVERIFY2(stitek(w, "La_Popis").startsWith(popis), qPrintable(stitek(w, "La_Popis")));
}

void TestVyberSestavyFR::vynechaneAJmenaMimoUtf8()
{
    // What the listing leaves out is named, greyed, with the reason, after the templates; it
    // cannot be chosen. A template whose name is not UTF-8 opens in the designer, as it prints.
    QDir().mkpath(ses());
    const QByteArray moje = "<Sablona ReportOptions.Name=\"Moje\"><Stranka sirka=\"210\" vyska=\"99\">"
                            "<Text x=\"10\" y=\"20\" sirka=\"80\" vyska=\"6\">[Pr_Nazev]</Text></Stranka></Sablona>\n";
    const QByteArray jmeno = QFile::encodeName(ses()) + "Kvit\xe9.fr3";
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, moje.constData(), size_t(moje.size())), ssize_t(moje.size()));
    ::close(fd);
    QCOMPARE(::mkfifo(QFile::encodeName(ses(QStringLiteral("KvitRoura.fr3"))).constData(), 0600), 0);
    QVERIFY(QDir(ses()).mkdir(QStringLiteral("KvitSlozka.fr3")));
    QVERIFY(QFile::link(QString::fromUtf8(jmeno), ses(QStringLiteral("KvitOdkaz.fr3"))));
    QVERIFY(QFile::copy(QStringLiteral(KVITANKY_BIN "/PX42.so"), m_dir->filePath(QStringLiteral("PX42.so"))));
    TVyberSestavyFR w(Adresare::prenosne(m_dir->path() + u'/'));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *strom = w.findChild<QTreeWidget *>();
    QTreeWidgetItem *koren = strom->topLevelItem(0);
    QCOMPARE(w.seznamPredloh().size(), 1);
    QCOMPARE(koren->childCount(), 4);
    QCOMPARE(koren->child(0)->text(0), QStringLiteral("Moje"));
    QCOMPARE(koren->child(1)->text(0), QStringLiteral("KvitOdkaz.fr3 (Je to symbolický odkaz, ne soubor)"));
    QCOMPARE(koren->child(2)->text(0), QStringLiteral("KvitRoura.fr3 (Je to pojmenovaná roura, ne soubor)"));
    QCOMPARE(koren->child(3)->text(0), QStringLiteral("KvitSlozka.fr3 (Je to složka, ne soubor)"));
    for (int i = 1; i < 4; ++i)
        QVERIFY(!(koren->child(i)->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable)));
    QCOMPARE(strom->currentItem(), koren->child(0));
    QCOMPARE(stitek(w, "La_Soubor"), QStringLiteral("Kvit\\xE9.fr3"));

    QString titulek;
    azBudeOtevreno(this, QStringLiteral("Navrhar"), [&](QWidget *okno) {
        titulek = okno->windowTitle();
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    w.findChild<QPushButton *>(QStringLiteral("Tl_Upravit"))->click();
    QVERIFY2(m_zpravy->boxy.isEmpty(), qPrintable(m_zpravy->boxy.isEmpty() ? QString() : m_zpravy->boxy[0].text));
    QVERIFY2(titulek.startsWith(QStringLiteral("Návrh předlohy – ")), qPrintable(titulek));
}

QTEST_MAIN(TestVyberSestavyFR)
#include "test_vybersestavyfr.moc"
