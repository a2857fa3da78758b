// The windows at the desktop's font: at 8 pt they keep the sizes they were drawn with; at a larger
// font they grow so that no caption, label or field is clipped. Every window is opened the way
// the user opens it, from the main window's menu: the open dialog, the presets (also while an entry
// is edited), the overview, the configuration, the payer, the about box, the template chooser and
// the payment code.
#include "app/editordokladu.h"
#include "app/hlavni.h"
#include "pomocnik.h"
#include "text/texty.h"
#include "ui/meritko.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestPismo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void velikostPriOsmiBodech();
    void nicNeniOrezano_data();
    void nicNeniOrezano();

private:
    THlavni &okno(int body, int verze);
    QStringList orezane(QWidget *okno) const;
    void zkontrolujDialog(const char *prikaz, const QString &jmeno, QStringList &chyby);

    QFont m_puvodni;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THlavni> m_okno;
    std::unique_ptr<ZachytZprav> m_zpravy;
};

namespace {

QString bezAmpersandu(QString text)
{
    return text.remove(u'&');
}

// Where the screenshots go when someone wants to look at them (KVITANKY_SNIMKY=folder).
void snimek(QWidget *okno, const QString &jmeno)
{
    const QString slozka = qEnvironmentVariable("KVITANKY_SNIMKY");
    if (!slozka.isEmpty())
        okno->grab().save(QDir(slozka).filePath(jmeno + QStringLiteral(".png")));
}

} // namespace

void TestPismo::initTestCase()
{
    m_puvodni = QApplication::font();
}

void TestPismo::cleanup()
{
    if (m_okno)
        m_okno->editor()->hide(); // nothing to ask when the window goes
    m_okno.reset();
    m_zpravy.reset();
    m_dir.reset();
    QApplication::setFont(m_puvodni);
    texty::nastavVerzi(0);
}

THlavni &TestPismo::okno(int body, int verze)
{
    QFont pismo = m_puvodni;
    pismo.setFamily(QStringLiteral("DejaVu Sans"));
    pismo.setPointSize(body);
    QApplication::setFont(pismo);
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
    zapisSoubor(m_dir->filePath(QStringLiteral("Kvitanky.ini")), "[Konfig]\r\nVerze=" + QByteArray::number(verze) + "\r\n");
    // One slip, so that the open dialog has something to list.
    QDir(m_dir->path()).mkdir(QStringLiteral("Data"));
    zapisSoubor(m_dir->filePath(QStringLiteral("Data/001.slo")), "[Hodnoty]\r\nNazev=Vod\xe1rna\r\nCastka=10\r\n");
    m_okno = std::make_unique<THlavni>(m_dir->path() + u'/');
    m_okno->show();
    QApplication::setActiveWindow(m_okno.get());
    (void)QTest::qWaitForWindowActive(m_okno.get());
    return *m_okno;
}

// Every visible text that does not fit the widget showing it, named by the widget.
QStringList TestPismo::orezane(QWidget *okno) const
{
    QStringList chyby;
    auto nahlas = [&chyby](QWidget *w, const QString &co) {
        chyby << QStringLiteral("%1/%2 \"%3\" %4x%5").arg(w->window()->objectName(), w->objectName(), co).arg(w->width()).arg(w->height());
    };
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(okno))
            continue;
        if (auto *popisek = qobject_cast<QLabel *>(w)) {
            if (popisek->text().isEmpty() || popisek->wordWrap())
                continue;
            const QSize potreba = popisek->sizeHint();
            if (potreba.width() > popisek->width() || popisek->fontMetrics().height() > popisek->height())
                nahlas(popisek, popisek->text());
        } else if (auto *tlacitko = qobject_cast<QPushButton *>(w)) {
            const QString text = bezAmpersandu(tlacitko->text());
            if (text.isEmpty())
                continue;
            if (tlacitko->fontMetrics().horizontalAdvance(text) + 6 > tlacitko->width()
                || tlacitko->fontMetrics().height() + 4 > tlacitko->height())
                nahlas(tlacitko, text);
        } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            auto *volba = static_cast<QAbstractButton *>(w);
            if (volba->sizeHint().width() > volba->width() || volba->fontMetrics().height() > volba->height())
                nahlas(volba, volba->text());
        } else if (auto *pole = qobject_cast<QLineEdit *>(w)) {
            if (pole->fontMetrics().height() + 4 > pole->height())
                nahlas(pole, pole->text());
        } else if (auto *mrizka = qobject_cast<QTableView *>(w)) {
            for (int s = 0; s < mrizka->model()->columnCount(); ++s) {
                const QString titulek = mrizka->model()->headerData(s, Qt::Horizontal).toString();
                if (mrizka->horizontalHeader()->fontMetrics().horizontalAdvance(titulek) + 8 > mrizka->columnWidth(s))
                    nahlas(mrizka, titulek);
            }
        } else if (auto *skupina = qobject_cast<QGroupBox *>(w)) {
            if (skupina->fontMetrics().horizontalAdvance(bezAmpersandu(skupina->title())) + 16 > skupina->width())
                nahlas(skupina, skupina->title());
        }
    }
    return chyby;
}

void TestPismo::zkontrolujDialog(const char *prikaz, const QString &jmeno, QStringList &chyby)
{
    bool otevreno = false;
    azBudeOtevreno(this, jmeno, [&](QWidget *dialog) {
        otevreno = true;
        // The presets dialog shows its fields only while an entry is being edited.
        if (auto *pridat = dialog->findChild<QPushButton *>(QStringLiteral("Tl_PridatPolozku"))) {
            QTest::mouseClick(pridat, Qt::LeftButton);
            chyby << orezane(dialog);
            snimek(dialog, QStringLiteral("%1-uprava-%2").arg(jmeno, QString::number(QApplication::font().pointSize())));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Tl_Storno2")), Qt::LeftButton);
        }
        chyby << orezane(dialog);
        snimek(dialog, QStringLiteral("%1-%2").arg(jmeno, QString::number(QApplication::font().pointSize())));
        static_cast<QDialog *>(dialog)->reject();
    });
    m_okno->findChild<QAction *>(QString::fromLatin1(prikaz))->trigger();
    QVERIFY2(otevreno, prikaz);
}

void TestPismo::velikostPriOsmiBodech()
{
    // The font the windows were drawn for: the main window keeps its client area.
    THlavni &w = okno(8, 0);
    w.findChild<QAction *>(QStringLiteral("HMenu_Novy"))->trigger();
    QCOMPARE(meritko::faktor(), 1.0);
    QCOMPARE(w.centralWidget()->width(), 716);
    QCOMPARE(w.editor()->pole(pole::Nazev)->geometry(), QRect(128, 24, 249, 21));
}

void TestPismo::nicNeniOrezano_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("verze");
    for (int body : {8, 9, 11, 14})
        for (int verze : {0, 1})
            QTest::addRow("%d pt, %s", body, verze == 0 ? "cz" : "sk") << body << verze;
}

void TestPismo::nicNeniOrezano()
{
    QFETCH(int, body);
    QFETCH(int, verze);
    THlavni &w = okno(body, verze);
    QStringList chyby;
    zkontrolujDialog("HMenu_Otevrit", QStringLiteral("Otevrit"), chyby); // only while no slip is open
    w.findChild<QAction *>(QStringLiteral("HMenu_Novy"))->trigger();
    chyby << orezane(&w);
    snimek(&w, QStringLiteral("Hlavni-%1").arg(body));
    zkontrolujDialog("HMenu_Predvolby", QStringLiteral("PredvolbyPlateb"), chyby);
    zkontrolujDialog("HMenu_Prehledy", QStringLiteral("Prehledy"), chyby);
    zkontrolujDialog("HMenu_Konfig", QStringLiteral("Konfig"), chyby);
    zkontrolujDialog("HMenu_NastaveniPlatce", QStringLiteral("NastaveniPlatce"), chyby);
    zkontrolujDialog("HMenu_Oprogramu", QStringLiteral("OProgramu"), chyby);
    zkontrolujDialog("HMenu_Tisk", QStringLiteral("VyberSestavyFR"), chyby);
    zkontrolujDialog("HMenu_QRPlatba", QStringLiteral("KodPlatby"), chyby);
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    if (body > 8)
        QVERIFY(w.centralWidget()->width() > 716); // it grew
}

QTEST_MAIN(TestPismo)
#include "test_pismo.moc"
