// Printing through a real CUPS queue whose printer has hardware margins: the test starts its own
// cupsd (a private configuration, port and spool folder, job files kept), adds a queue on
// /dev/null whose PPD declares 4.2 mm margins, prints through the program's print path (the
// module, its preview, the system's print dialog) and reads the job file that Qt handed to CUPS.
#include "pomocnik.h"
#include "printing/hodnoty.h"
#include "printmodule/tloustkycar.h"
#include "printing/okna/modultisku.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

class TestTiskCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void formularNaOkrajoveFronte();
    void a4NaOkrajoveFronte();
    void formularBezOtazkySCarami();
    void poleVOkrajiSePojmenuje();

private:
    // The new job files since the last call.
    QStringList noveUlohy();
    // Prints a slip through the module: saves the PDF from the preview first (when pdf is given),
    // then prints to the queue. okraje answers the margin question, when it comes.
    void tiskni(const QString &sablona, const TPlatba &platba, const QString &pdf, QString *navrhPdf = nullptr,
                QString *otazka = nullptr, QMessageBox::StandardButton odpoved = QMessageBox::Yes);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_duvod; // why the queue is not there
    QStringList m_hotoveUlohy;
};

// Where CI runs, the queue must be there: a skip would hide a print that nobody checked.
#define POTREBUJE_CUPS()                                                                                                   \
    do {                                                                                                                   \
        if (!m_duvod.isEmpty()) {                                                                                          \
            if (qgetenv("CI") == "true")                                                                                   \
                QFAIL(qPrintable(QStringLiteral("CUPS is not available under CI: ") + m_duvod));                            \
            QSKIP(qPrintable(m_duvod));                                                                                    \
        }                                                                                                                  \
    } while (false)

namespace {

const char *const Fronta = "Okraje";

// A PostScript printer description with the margins of many office lasers: 12 points (4.2 mm)
// on every side, for A4 and for sizes of the user's own.
const char *const Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "OKRAJE.PPD"
*Manufacturer: "Kvitanky"
*Product: "(Okraje)"
*ModelName: "Kvitanky Okraje"
*ShortNickName: "Kvitanky Okraje"
*NickName: "Kvitanky test queue, 4.2 mm margins"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-pdf 0 -"
*HWMargins: 12 12 12 12
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*MaxMediaWidth: "612"
*MaxMediaHeight: "1008"
*CustomPageSize True: "pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice"
*ParamCustomPageSize Width: 1 points 72 612
*ParamCustomPageSize Height: 2 points 72 1008
*ParamCustomPageSize WidthOffset: 3 points 0 0
*ParamCustomPageSize HeightOffset: 4 points 0 0
*ParamCustomPageSize Orientation: 5 int 0 3
*DefaultFont: Courier
*Font Courier: Standard "(001.004)" Standard ROM
)ppd";

constexpr double PixeluNaMm = 10; // pages are rendered at 254 dpi

QImage vykresli(const QString &pdf)
{
    QTemporaryDir dir;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                                dir.filePath(QStringLiteral("s"))});
    if (!pdftoppm.waitForFinished(60000))
        return {};
    return QImage(dir.filePath(QStringLiteral("s.png")));
}

// The dark pixels of a part of the page (millimetres), as a rectangle in millimetres.
QRectF inkoust(const QImage &obraz, const QRectF &mm)
{
    const QRect oblast = QRect(int(mm.left() * PixeluNaMm), int(mm.top() * PixeluNaMm), int(mm.width() * PixeluNaMm),
                               int(mm.height() * PixeluNaMm))
                             & obraz.rect();
    QRect tmave;
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128)
                tmave |= QRect(x, y, 1, 1);
    return QRectF(tmave.left() / PixeluNaMm, tmave.top() / PixeluNaMm, tmave.width() / PixeluNaMm, tmave.height() / PixeluNaMm);
}

QString popis(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

bool blizko(const QRectF &a, const QRectF &b, double tolerance = 0.2)
{
    return !a.isEmpty() && qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
           && qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

// Every line of a PDF at least NejtensiCara wide (0.2 mm); the lines at least od wide, counted.
int caryAlespon(const QString &pdf, double od)
{
    QString chyba;
    const QList<double> tloustky = tloustkyCar::zPdf(pdf, &chyba);
    if (!chyba.isEmpty()) {
        qWarning() << chyba;
        return -1;
    }
    int pocet = 0;
    for (const double t : tloustky) {
        if (t < 0.2 - 0.001) {
            qWarning() << pdf << "has a line of" << t << "mm";
            return -1;
        }
        pocet += t >= od ? 1 : 0;
    }
    return pocet;
}

TPlatba platba()
{
    TPlatba p;
    p[pole::Nazev] = QStringLiteral("Vodárna Brandýs");
    p[pole::Ulice] = QStringLiteral("Nádražní 12");
    p[pole::PSC] = QStringLiteral("250 01");
    p[pole::Obec] = QStringLiteral("Brandýs nad Labem");
    p[pole::PredcisliUctu] = QStringLiteral("19");
    p[pole::CisloUctu] = QStringLiteral("2000145399");
    p[pole::KodBanky] = QStringLiteral("0800");
    p[pole::VariabilniSymbol] = QStringLiteral("1234567890");
    p[pole::Castka] = QStringLiteral("123456789");
    p[pole::CastkaDesetiny] = QStringLiteral("50");
    return p;
}

// Every field filled, the amount short enough to leave boxes for the double line.
TPlatba uplnaPlatba()
{
    TPlatba p = platba();
    p[pole::KonstantniSymbol] = QStringLiteral("0308");
    p[pole::SpecifickySymbol] = QStringLiteral("2024");
    p[pole::Castka] = QStringLiteral("1250");
    p[pole::CastkaSlovy] = QStringLiteral("jedentisícdvěstěpadesát");
    p[pole::UcelPlatby] = QStringLiteral("Nájemné za prosinec");
    p[pole::Zprava] = QStringLiteral("Záloha");
    return p;
}

} // namespace

void TestTiskCups::initTestCase()
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (!QFileInfo::exists(cupsd) || lpadmin.isEmpty()) {
        m_duvod = QStringLiteral("cupsd or lpadmin is not installed (scripts/install-deps.sh installs cups)");
        return;
    }
    // A free port of our own.
    quint16 port = 0;
    {
        QTcpServer volny;
        if (!volny.listen(QHostAddress::LocalHost, 0)) {
            m_duvod = QStringLiteral("no free local port");
            return;
        }
        port = volny.serverPort();
    }
    const QString koren = m_dir.path();
    for (const char *slozka : {"spool", "tmp", "cache", "state", "log", "ppd"})
        QDir(koren).mkpath(QString::fromLatin1(slozka));
    // The server runs filters as an unprivileged user, who must reach its folders.
    QFile::setPermissions(koren, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                     | QFile::ReadOther | QFile::ExeOther);
    zapisSoubor(koren + QStringLiteral("/cupsd.conf"),
                QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                               "MaxJobs 0\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n")
                    .arg(port)
                    .toUtf8());
    zapisSoubor(koren + QStringLiteral("/cups-files.conf"),
                QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                               "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                               "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
                    .arg(koren)
                    .toUtf8());
    zapisSoubor(koren + QStringLiteral("/okraje.ppd"), Ppd);
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with the test, also when the test itself is killed.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), koren + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                          koren + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_duvod = QStringLiteral("cupsd does not start: ") + m_cupsd.errorString();
        return;
    }
    bool slysi = false;
    for (int pokus = 0; pokus < 100 && !slysi && m_cupsd.state() == QProcess::Running; ++pokus) {
        QTcpSocket spojeni;
        spojeni.connectToHost(QHostAddress::LocalHost, port);
        slysi = spojeni.waitForConnected(100);
        if (!slysi)
            QTest::qWait(100);
    }
    if (!slysi) {
        m_duvod = QStringLiteral("cupsd does not listen: ") + QString::fromLocal8Bit(m_cupsd.readAll())
                  + QString::fromLocal8Bit(obsahSouboru(koren + QStringLiteral("/log/error_log")));
        return;
    }
    const QString server = QStringLiteral("127.0.0.1:%1").arg(port);
    QProcess pridej;
    pridej.start(lpadmin, {QStringLiteral("-h"), server, QStringLiteral("-p"), QString::fromLatin1(Fronta), QStringLiteral("-E"),
                           QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-P"),
                           koren + QStringLiteral("/okraje.ppd")});
    if (!pridej.waitForFinished(30000) || pridej.exitCode() != 0) {
        m_duvod = QStringLiteral("lpadmin fails: ") + QString::fromLocal8Bit(pridej.readAllStandardError());
        return;
    }
    // Qt's print support asks the server named here, never the system's.
    qputenv("CUPS_SERVER", server.toLatin1());
    qputenv("CUPS_USER", "kvitanky");
    m_hotoveUlohy = noveUlohy();
}

void TestTiskCups::cleanupTestCase()
{
    if (m_cupsd.state() == QProcess::Running) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
}

QStringList TestTiskCups::noveUlohy()
{
    const QStringList vsechny = QDir(m_dir.filePath(QStringLiteral("spool"))).entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
    QStringList nove;
    for (const QString &u : vsechny)
        if (!m_hotoveUlohy.contains(u))
            nove << m_dir.filePath(QStringLiteral("spool/") + u);
    m_hotoveUlohy = vsechny;
    return nove;
}

void TestTiskCups::tiskni(const QString &sablona, const TPlatba &p, const QString &pdf, QString *navrhPdf, QString *otazka,
                          QMessageBox::StandardButton odpoved)
{
    // The wait for a question that never comes ends with this print: it must not answer the next.
    QObject tento;
    azBudeOtevreno(this, QStringLiteral("Nahled"), [&](QWidget *nahled) {
        if (!pdf.isEmpty()) {
            azBudeOtevreno(this, QStringLiteral("UlozitPdf"), [&](QWidget *okno) {
                auto *dialog = static_cast<QFileDialog *>(okno);
                if (navrhPdf)
                    *navrhPdf = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->selectFile(pdf);
                static_cast<QDialog *>(okno)->accept();
            });
            QTest::keyClick(nahled, Qt::Key_S, Qt::ControlModifier);
        }
        // The system's print dialog, the queue chosen in it, Enter prints; the margin question
        // may come after it.
        azBudeOtevreno(this, QStringLiteral("TiskDialog"), [&](QWidget *dialog) {
            if (otazka) {
                azBudeOtevreno(&tento, QStringLiteral("okraje"), [&](QWidget *box) {
                    *otazka = static_cast<QMessageBox *>(box)->text();
                    if (odpoved == QMessageBox::No)
                        QTest::keyClick(box, Qt::Key_Escape);
                    else
                        static_cast<QMessageBox *>(box)->button(odpoved)->click();
                });
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(nahled, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(nahled, Qt::Key_Escape);
    });
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jana");
    platce[platce::Prijmeni] = QStringLiteral("Nováková");
    SpustSestavuNeDB(QStringLiteral(KVITANKY_BIN "/"), 0, m_dir.filePath(QStringLiteral("program/Ses/")) + sablona,
                     QStringLiteral("Kvitanka - 007.slo"), hodnotyDokladu(QStringLiteral("Kč"), platce, p), 1);
}

namespace {

QString pripravSablonu(const QTemporaryDir &dir, const QString &jmeno, const QByteArray &ini = {})
{
    QDir(dir.path()).mkpath(QStringLiteral("program/Ses"));
    const QString cil = dir.filePath(QStringLiteral("program/Ses/")) + jmeno;
    QFile::remove(cil);
    QFile::copy(QStringLiteral(KVITANKY_SES "/") + jmeno, cil);
    zapisSoubor(dir.filePath(QStringLiteral("program/Kvitanky.ini")), ini);
    return cil;
}

} // namespace

void TestTiskCups::formularNaOkrajoveFronte()
{
    POTREBUJE_CUPS();
    pripravSablonu(m_dir, QStringLiteral("KvitPostovniPoukazkaA.fr3"));
    const QString pdf = m_dir.filePath(QStringLiteral("formular.pdf"));
    QString navrh;
    tiskni(QStringLiteral("KvitPostovniPoukazkaA.fr3"), platba(), pdf, &navrh);
    QCOMPARE(navrh, QStringLiteral("Kvitance 007 Vodárna Brandýs.pdf"));
    const QStringList ulohy = noveUlohy();
    QCOMPARE(ulohy.size(), 1);
    const QImage navrzeno = vykresli(pdf);
    const QImage uloha = vykresli(ulohy.first());
    // The PDF is the form as designed, landscape; the printer gets it turned upright, 102 x 210 mm,
    // right edge first.
    QVERIFY2(qAbs(navrzeno.width() - 2100) <= 2 && qAbs(navrzeno.height() - 1020) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(navrzeno.width()).arg(navrzeno.height())));
    QVERIFY2(qAbs(uloha.width() - 1020) <= 2 && qAbs(uloha.height() - 2100) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(uloha.width()).arg(uloha.height())));
    // Turned back, the job's first amount box and the whole amount sit where the PDF has them.
    const QImage zpet = uloha.transformed(QTransform().rotate(90));
    const QRectF prvniPolicko(113.5, 12, 5, 8);
    const QRectF pdfPolicko = inkoust(navrzeno, prvniPolicko);
    const QRectF ulohaPolicko = inkoust(zpet, prvniPolicko);
    QVERIFY2(blizko(pdfPolicko, ulohaPolicko), qPrintable(popis(pdfPolicko) + QStringLiteral(" / ") + popis(ulohaPolicko)));
    QVERIFY2(qAbs(pdfPolicko.center().x() - 116) < 1 && qAbs(pdfPolicko.center().y() - 16) < 1, qPrintable(popis(pdfPolicko)));
    const QRectF castka(112, 12, 50, 8);
    QVERIFY(blizko(inkoust(navrzeno, castka), inkoust(zpet, castka)));
    const QByteArray vystup = qgetenv("KVITANKY_NAHLEDY");
    if (!vystup.isEmpty())
        uloha.save(QString::fromLocal8Bit(vystup) + QStringLiteral("/formular-okraje.png"));
}

void TestTiskCups::a4NaOkrajoveFronte()
{
    POTREBUJE_CUPS();
    // Without a calibration, the frame is on paper where the PDF has it, though the printer
    // cannot print the outer 4.2 mm.
    pripravSablonu(m_dir, QStringLiteral("KvitA4.fr3"));
    const QString pdf = m_dir.filePath(QStringLiteral("a4.pdf"));
    tiskni(QStringLiteral("KvitA4.fr3"), platba(), pdf);
    QStringList ulohy = noveUlohy();
    QCOMPARE(ulohy.size(), 1);
    const QImage navrzeno = vykresli(pdf);
    QImage uloha = vykresli(ulohy.first());
    QCOMPARE(uloha.size(), navrzeno.size());
    const QRectF roh(5, 10, 15, 15);
    const QRectF pdfRoh = inkoust(navrzeno, roh);
    QVERIFY2(blizko(pdfRoh, inkoust(uloha, roh)), qPrintable(popis(pdfRoh) + QStringLiteral(" / ") + popis(inkoust(uloha, roh))));
    QVERIFY2(qAbs(pdfRoh.left() - 9.75) < 0.3 && qAbs(pdfRoh.top() - 14.75) < 0.3, qPrintable(popis(pdfRoh)));
    // Its frames, boxes and the cutting line keep their widths on the way to the printer.
    QVERIFY(caryAlespon(pdf, 0.2) > 10);
    QCOMPARE(caryAlespon(ulohy.first(), 0.2), caryAlespon(pdf, 0.2));
    QCOMPARE(caryAlespon(ulohy.first(), 0.5 - 0.001), 2);

    // The queue's own calibration, 1.5 mm right and 1 mm up, wins over the template's; the PDF
    // stays as designed.
    pripravSablonu(m_dir, QStringLiteral("KvitA4.fr3"),
                   "[Kalibrace]\r\nKvitA4.fr3.Vpravo=5.0\r\nKvitA4.fr3.Dolu=5.0\r\nKvitA4.fr3/Okraje.Vpravo=1.5\r\n"
                   "KvitA4.fr3/Okraje.Dolu=-1.0\r\n");
    const QString pdf2 = m_dir.filePath(QStringLiteral("a4-2.pdf"));
    tiskni(QStringLiteral("KvitA4.fr3"), platba(), pdf2);
    ulohy = noveUlohy();
    QCOMPARE(ulohy.size(), 1);
    QVERIFY(blizko(inkoust(vykresli(pdf2), roh), pdfRoh));
    uloha = vykresli(ulohy.first());
    const QRectF posunuto = inkoust(uloha, roh);
    // The corner moved; its far sides are cut by the part of the page looked at.
    QVERIFY2(qAbs(posunuto.left() - (pdfRoh.left() + 1.5)) <= 0.2 && qAbs(posunuto.top() - (pdfRoh.top() - 1.0)) <= 0.2,
             qPrintable(popis(posunuto)));
}

void TestTiskCups::formularBezOtazkySCarami()
{
    POTREBUJE_CUPS();
    // The shipped form with every field filled: the texts' boxes reach into the 4.2 mm the
    // printer cannot print, their ink does not, so nothing is asked (No would print nothing).
    // The double line before the amount is two lines of at least 0.3 mm, in the PDF and in the
    // job CUPS got; no line anywhere is thinner than 0.2 mm.
    pripravSablonu(m_dir, QStringLiteral("KvitPostovniPoukazkaA.fr3"));
    const QString pdf = m_dir.filePath(QStringLiteral("formular-cary.pdf"));
    QString otazka;
    tiskni(QStringLiteral("KvitPostovniPoukazkaA.fr3"), uplnaPlatba(), pdf, nullptr, &otazka, QMessageBox::No);
    QVERIFY2(otazka.isEmpty(), qPrintable(otazka));
    const QStringList ulohy = noveUlohy();
    QCOMPARE(ulohy.size(), 1);
    QCOMPARE(caryAlespon(pdf, 0.3), 2);
    QCOMPARE(caryAlespon(ulohy.first(), 0.3), 2);
    QCOMPARE(caryAlespon(ulohy.first(), 0), 2);

    // The message moved 4 mm down on the form: now its letters lie in the margin, and the question
    // names it as the slip window does.
    QByteArray obsah = obsahSouboru(QStringLiteral(KVITANKY_SES "/KvitPostovniPoukazkaA.fr3"));
    const QByteArray zprava = "y=\"93\" sirka=\"92\" vyska=\"5\" velikost=\"8\">[Pr_Zprava]";
    QVERIFY(obsah.contains(zprava));
    obsah.replace(zprava, "y=\"97\" sirka=\"92\" vyska=\"5\" velikost=\"8\">[Pr_Zprava]");
    QVERIFY(zapisSoubor(m_dir.filePath(QStringLiteral("program/Ses/KvitZpravaNizko.fr3")), obsah));
    tiskni(QStringLiteral("KvitZpravaNizko.fr3"), uplnaPlatba(), QString(), nullptr, &otazka, QMessageBox::No);
    QCOMPARE(otazka, QStringLiteral("Tiskárna „Okraje“ netiskne k okraji papíru (okraje 4,2 mm). Tyto údaje do něj zasahují "
                                    "a nemusí se vytisknout celé:\nZpráva pro příjemce „Záloha“\n\nPřesto tisknout?"));
    QCOMPARE(noveUlohy().size(), 0);
}

void TestTiskCups::poleVOkrajiSePojmenuje()
{
    POTREBUJE_CUPS();
    // A recipient 2 mm from the paper's left edge lies in the 4.2 mm the printer cannot print: the
    // question names the field and its value; Esc prints nothing, Yes prints it anyway.
    QDir(m_dir.path()).mkpath(QStringLiteral("program/Ses"));
    QVERIFY(zapisSoubor(m_dir.filePath(QStringLiteral("program/Ses/KvitOkraj.fr3")),
                        "<Sablona><Stranka sirka=\"210\" vyska=\"297\">"
                        "<Text x=\"2\" y=\"30\" sirka=\"80\" vyska=\"6\">[Pr_Nazev]</Text>"
                        "<Text x=\"20\" y=\"40\" sirka=\"80\" vyska=\"6\">[Pr_Obec]</Text>"
                        "<Text x=\"20\" y=\"50\" sirka=\"80\" vyska=\"6\">[Pr_Zprava]</Text>"
                        "</Stranka></Sablona>"));
    QString otazka;
    tiskni(QStringLiteral("KvitOkraj.fr3"), platba(), QString(), nullptr, &otazka, QMessageBox::No);
    QCOMPARE(otazka, QStringLiteral("Tiskárna „Okraje“ netiskne k okraji papíru (okraje 4,2 mm). Tyto údaje do něj zasahují "
                                    "a nemusí se vytisknout celé:\nNázev majitele účtu „Vodárna Brandýs“\n\nPřesto tisknout?"));
    QCOMPARE(noveUlohy().size(), 0);
    otazka.clear();
    tiskni(QStringLiteral("KvitOkraj.fr3"), platba(), QString(), nullptr, &otazka, QMessageBox::Yes);
    QVERIFY(!otazka.isEmpty());
    QCOMPARE(noveUlohy().size(), 1);
}

QTEST_MAIN(TestTiskCups)
#include "test_tiskcups.moc"
