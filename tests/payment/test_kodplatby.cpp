#include "payment/kodplatby.h"
#include "payment/kodplatbyokno.h"
#include "payment/symbolqr.h"
#include "payment/ucet.h"
#include "text/texty.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <lzma.h>
#include <zlib.h>

class TestKodPlatby : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { texty::nastavVerzi(0); }
    void iban_data();
    void iban();
    void kontrola_data();
    void kontrola();
    void qrPlatba();
    void payBySquareZverejneny();
    void payBySquareRozbaleny();
    void bezKodu_data();
    void bezKodu();
    void symbolCteZbar_data();
    void symbolCteZbar();
};

namespace {

TPlatba slip()
{
    TPlatba p;
    p[Nazev] = QStringLiteral("Vodárna Žďár s.r.o.");
    p[Ulice] = QStringLiteral("Hlavní 1");
    p[PSC] = QStringLiteral("591 01");
    p[Obec] = QStringLiteral("Žďár nad Sázavou");
    p[PredcisliUctu] = QStringLiteral("19");
    p[CisloUctu] = QStringLiteral("2000145399");
    p[KodBanky] = QStringLiteral("0800");
    p[VariabilniSymbol] = QStringLiteral("2024001");
    p[KonstantniSymbol] = QStringLiteral("0308");
    p[SpecifickySymbol] = QString();
    p[Castka] = QStringLiteral("1250");
    p[CastkaDesetiny] = QStringLiteral("5");
    p[Zprava] = QStringLiteral("Vodné *1. čtvrtletí*");
    return p;
}

// Reads a PAY by square text back: base32hex, the header, raw LZMA1, the checksum.
QString rozbalPayBySquare(const QString &kod, QString *chyba)
{
    static const QString Abeceda = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUV");
    QByteArray data;
    quint32 buffer = 0;
    int bitu = 0;
    for (const QChar z : kod) {
        const qsizetype h = Abeceda.indexOf(z);
        if (h < 0) {
            *chyba = QStringLiteral("not base32hex");
            return {};
        }
        buffer = (buffer << 5) | quint32(h);
        bitu += 5;
        if (bitu >= 8) {
            data += char((buffer >> (bitu - 8)) & 0xFF);
            bitu -= 8;
        }
    }
    if (data.size() < 4 || data[0] != 0 || data[1] != 0) {
        *chyba = QStringLiteral("bad header");
        return {};
    }
    const int delka = quint8(data[2]) | (quint8(data[3]) << 8);
    lzma_options_lzma volby{};
    volby.dict_size = 128 * 1024;
    volby.lc = 3;
    volby.lp = 0;
    volby.pb = 2;
    const lzma_filter filtry[] = {{LZMA_FILTER_LZMA1, &volby}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream proud = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&proud, filtry) != LZMA_OK) {
        *chyba = QStringLiteral("decoder");
        return {};
    }
    QByteArray vystup(delka, '\0');
    proud.next_in = reinterpret_cast<const uint8_t *>(data.constData() + 4);
    proud.avail_in = std::size_t(data.size() - 4);
    proud.next_out = reinterpret_cast<uint8_t *>(vystup.data());
    proud.avail_out = std::size_t(vystup.size());
    const lzma_ret vysledek = lzma_code(&proud, LZMA_FINISH);
    const std::size_t zbyva = proud.avail_out;
    lzma_end(&proud);
    if (zbyva != 0 || (vysledek != LZMA_OK && vysledek != LZMA_STREAM_END)) {
        *chyba = QStringLiteral("short data");
        return {};
    }
    const QByteArray text = vystup.mid(4);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(text.constData()), uInt(text.size()));
    const uLong ulozeny = quint8(vystup[0]) | (quint8(vystup[1]) << 8) | (quint8(vystup[2]) << 16) | (uLong(quint8(vystup[3])) << 24);
    if (crc != ulozeny) {
        *chyba = QStringLiteral("checksum");
        return {};
    }
    return QString::fromUtf8(text);
}

} // namespace

void TestKodPlatby::iban_data()
{
    QTest::addColumn<QString>("zeme");
    QTest::addColumn<QString>("predcisli");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("iban");
    QTest::newRow("with prefix") << "CZ" << "19" << "2000145399" << "0800" << "CZ6508000000192000145399";
    QTest::newRow("six-digit prefix") << "CZ" << "178124" << "4159" << "0710" << "CZ6907101781240000004159";
    QTest::newRow("no prefix") << "CZ" << "" << "2970297" << "0100" << "CZ3301000000000002970297";
    QTest::newRow("Slovak") << "SK" << "19" << "8742637541" << "1200" << "SK3112000000198742637541";
    QTest::newRow("no bank code") << "CZ" << "19" << "2000145399" << "" << "";
    QTest::newRow("short bank code") << "CZ" << "19" << "2000145399" << "800" << "";
    QTest::newRow("no number") << "CZ" << "19" << "" << "0800" << "";
    QTest::newRow("number too long") << "CZ" << "" << "12345678901" << "0800" << "";
    QTest::newRow("not digits") << "CZ" << "" << "12 45" << "0800" << "";
}

void TestKodPlatby::iban()
{
    QFETCH(QString, zeme);
    QFETCH(QString, predcisli);
    QFETCH(QString, cislo);
    QFETCH(QString, kod);
    QFETCH(QString, iban);
    QCOMPARE(ucet::iban(zeme, predcisli, cislo, kod), iban);
    if (!iban.isEmpty())
        QCOMPARE(ucet::poCtyrech(iban).remove(u' '), iban);
}

void TestKodPlatby::kontrola_data()
{
    QTest::addColumn<QString>("predcisli");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<bool>("prosla");
    QTest::newRow("19-2000145399") << "19" << "2000145399" << true;
    QTest::newRow("178124-4159") << "178124" << "4159" << true;
    QTest::newRow("2970297") << "" << "2970297" << true;
    QTest::newRow("19-8742637541") << "19" << "8742637541" << true;
    QTest::newRow("one digit wrong") << "19" << "2000145398" << false;
    QTest::newRow("two digits swapped") << "19" << "2000145939" << false;
    QTest::newRow("prefix wrong") << "18" << "2000145399" << false;
    QTest::newRow("leading zeros") << "000019" << "0002970297" << true;
    QTest::newRow("no number") << "19" << "" << false;
    QTest::newRow("letters") << "" << "29702a7" << false;
}

void TestKodPlatby::kontrola()
{
    QFETCH(QString, predcisli);
    QFETCH(QString, cislo);
    QFETCH(bool, prosla);
    QCOMPARE(ucet::kontrola(predcisli, cislo), prosla);
}

void TestKodPlatby::qrPlatba()
{
    TPlatba p = slip();
    p[Zprava] = QStringLiteral("Vodné *1. čtvrtletí* ") + QString(60, u'x');
    QCOMPARE(kodplatby::qrPlatba(p, QStringLiteral("CZ6508000000192000145399"), QStringLiteral("Kč")),
             QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1250.50*CC:CZK*X-VS:2024001*X-KS:0308"
                            "*MSG:Vodné %2A1. čtvrtletí%2A ") + QString(39, u'x') + QStringLiteral("*RN:Vodárna Žďár s.r.o."));
    const auto k = kodplatby::kod(slip(), QStringLiteral("CZK"), 0);
    QCOMPARE(k.nazev, QStringLiteral("QR Platba"));
    QVERIFY(k.duvod.isEmpty());
    QVERIFY(k.obsah.startsWith(QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1250.50*CC:CZK*")));
}

void TestKodPlatby::payBySquareZverejneny()
{
    // The example of the bysquare library (github.com/xseman/bysquare, src/generate.test.ts):
    // invoice "random-id", 100 EUR to SK9611000000002918599669, VS 123, and its published code.
    const QString text = QStringLiteral("random-id\t1\t1\t100\tEUR\t\t123\t\t\t\t\t1\tSK9611000000002918599669\t\t0\t0\t\t\t");
    QCOMPARE(kodplatby::zabalPayBySquare(text),
             QStringLiteral("0004A00090IFU27IV0J6HGGLIOTIBVHNQQJQ6LAVGNBT363HR13JC6C75G19O246KTT5G8LTLM67HOIATP4OOG8F8FDLJ6T26KFCB1690NEVPQVSG0"));
}

void TestKodPlatby::payBySquareRozbaleny()
{
    texty::nastavVerzi(1);
    TPlatba p = slip();
    p[PredcisliUctu] = QStringLiteral("19");
    p[CisloUctu] = QStringLiteral("8742637541");
    p[KodBanky] = QStringLiteral("1200");
    p[SpecifickySymbol] = QStringLiteral("77");
    const auto k = kodplatby::kod(p, QStringLiteral("€"), 1);
    QCOMPARE(k.nazev, QStringLiteral("PAY by square"));
    QVERIFY(k.duvod.isEmpty());
    QString chyba;
    const QString text = rozbalPayBySquare(k.obsah, &chyba);
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    const QStringList pole = text.split(u'\t');
    const QStringList ocekavane = {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1250.5"), QStringLiteral("EUR"),
                                   QString(), QStringLiteral("2024001"), QStringLiteral("0308"), QStringLiteral("77"), QString(),
                                   QStringLiteral("Vodné *1. čtvrtletí*"), QStringLiteral("1"), QStringLiteral("SK3112000000198742637541"),
                                   QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Vodárna Žďár s.r.o."),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("591 01 Žďár nad Sázavou")};
    QCOMPARE(pole, ocekavane);
}

void TestKodPlatby::bezKodu_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("kodBanky");
    QTest::addColumn<QString>("castka");
    QTest::addColumn<QString>("mena");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("failed check") << 0 << "2000145398" << "0800" << "10" << "Kč" << "Kód pro platbu mobilem se nevytvoří: číslo účtu neprošlo kontrolou.";
    QTest::newRow("unknown currency") << 0 << "2000145399" << "0800" << "10" << "USD" << "Kód pro platbu mobilem se nevytvoří: měna „USD“ není Kč (CZK) ani € (EUR).";
    QTest::newRow("zero amount") << 0 << "2000145399" << "0800" << "0" << "Kč" << "Kód pro platbu mobilem se nevytvoří: částka je nulová.";
    QTest::newRow("no amount") << 0 << "2000145399" << "0800" << "" << "Kč" << "Kód pro platbu mobilem se nevytvoří: částka je nulová.";
    QTest::newRow("no bank code") << 0 << "2000145399" << "" << "10" << "Kč" << "Kód pro platbu mobilem se nevytvoří: chybí číslo účtu nebo čtyřmístný kód banky.";
    QTest::newRow("Slovak, failed check") << 1 << "2000145398" << "0800" << "10" << "€" << "Kód pre platbu mobilom sa nevytvorí: číslo účtu neprešlo kontrolou.";
}

void TestKodPlatby::bezKodu()
{
    QFETCH(int, verze);
    QFETCH(QString, cislo);
    QFETCH(QString, kodBanky);
    QFETCH(QString, castka);
    QFETCH(QString, mena);
    QFETCH(QString, duvod);
    texty::nastavVerzi(verze);
    TPlatba p = slip();
    p[CisloUctu] = cislo;
    p[KodBanky] = kodBanky;
    p[Castka] = castka;
    p[CastkaDesetiny] = QStringLiteral("00");
    const auto k = kodplatby::kod(p, mena, verze);
    QVERIFY(k.obsah.isEmpty());
    QCOMPARE(k.duvod, duvod);
}

void TestKodPlatby::symbolCteZbar_data()
{
    QTest::addColumn<int>("verze");
    QTest::newRow("QR Platba") << 0;
    QTest::newRow("PAY by square") << 1;
}

void TestKodPlatby::symbolCteZbar()
{
    // The symbol drawn as an image with its quiet zone, read by zbar: the same text comes back.
    QFETCH(int, verze);
    const QString text = kodplatby::kod(slip(), verze == 1 ? QStringLiteral("EUR") : QStringLiteral("Kč"), verze).obsah;
    QVERIFY(!text.isEmpty());
    const SymbolQr symbol = zakodujQr(text);
    QVERIFY(symbol.platny());
    // The program's own picture of the symbol, as the window saves and copies it.
    const QImage obraz = obrazSymbolu(text, 6);
    QCOMPARE(obraz.width(), (symbol.strana + 2 * SymbolQr::TichaZona) * 6);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("kod.png"));
    QVERIFY(obraz.save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), png});
    QVERIFY(zbar.waitForFinished(60000));
    QString precteno = QString::fromUtf8(zbar.readAllStandardOutput());
    if (precteno.endsWith(u'\n'))
        precteno.chop(1);
    QCOMPARE(precteno, text);
}

QTEST_MAIN(TestKodPlatby)
#include "test_kodplatby.moc"
