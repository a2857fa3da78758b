#include "kodplatby.h"

#include "payment/ucet.h"
#include "text/idtextu.h"
#include "text/texty.h"

#include <QStringList>

#include <lzma.h>
#include <zlib.h>

namespace kodplatby {

QString kodMeny(const QString &mena)
{
    const QString m = mena.trimmed();
    if (m.compare(QStringLiteral("Kč"), Qt::CaseInsensitive) == 0 || m.compare(QStringLiteral("CZK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("CZK");
    if (m == QStringLiteral("€") || m.compare(QStringLiteral("EUR"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("EUR");
    return {};
}

bool castkaVSetinach(const TPlatba &platba, qint64 *setiny)
{
    const QString cela = platba[Castka].trimmed();
    const QString desetiny = upravDesetiny(platba[CastkaDesetiny].trimmed());
    bool ok1 = true;
    bool ok2 = true;
    const qint64 c = cela.isEmpty() ? 0 : cela.toLongLong(&ok1);
    const qint64 d = desetiny.toLongLong(&ok2);
    if (!ok1 || !ok2 || c < 0 || d < 0 || d > 99 || c > 9999999999LL)
        return false;
    *setiny = c * 100 + d;
    return true;
}

namespace {

// A value in the QR Platba text: an asterisk would end the field. A "|" becomes "/", so that the
// text never splits the print module's list of values.
QString hodnotaSpd(const QString &text, qsizetype nejvic)
{
    return text.trimmed().left(nejvic).replace(u'*', QStringLiteral("%2A")).replace(u'|', u'/');
}

QString castkaSTeckou(qint64 setiny, bool vzdyDesetiny)
{
    QString text = QString::number(setiny / 100);
    const qint64 zbytek = setiny % 100;
    if (vzdyDesetiny)
        return text + u'.' + QString::number(zbytek).rightJustified(2, u'0');
    if (zbytek != 0) {
        text += u'.' + QString::number(zbytek).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

QString base32hex(const QByteArray &data)
{
    static constexpr char Abeceda[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    QString vysledek;
    quint32 buffer = 0;
    int bitu = 0;
    for (const char bajt : data) {
        buffer = (buffer << 8) | quint8(bajt);
        bitu += 8;
        while (bitu >= 5) {
            vysledek += QLatin1Char(Abeceda[(buffer >> (bitu - 5)) & 31]);
            bitu -= 5;
        }
    }
    if (bitu > 0)
        vysledek += QLatin1Char(Abeceda[(buffer << (5 - bitu)) & 31]);
    return vysledek;
}

} // namespace

QString qrPlatba(const TPlatba &platba, const QString &iban, const QString &mena)
{
    qint64 setiny = 0;
    castkaVSetinach(platba, &setiny);
    QStringList pole = {QStringLiteral("SPD"), QStringLiteral("1.0"), QStringLiteral("ACC:") + iban,
                        QStringLiteral("AM:") + castkaSTeckou(setiny, true), QStringLiteral("CC:") + kodMeny(mena)};
    const std::pair<const char *, int> symboly[] = {{"X-VS:", VariabilniSymbol}, {"X-KS:", KonstantniSymbol}, {"X-SS:", SpecifickySymbol}};
    for (const auto &[klic, p] : symboly)
        if (!platba[p].trimmed().isEmpty())
            pole << QString::fromLatin1(klic) + hodnotaSpd(platba[p], 10);
    if (!platba[Zprava].trimmed().isEmpty())
        pole << QStringLiteral("MSG:") + hodnotaSpd(platba[Zprava], 60);
    if (!platba[Nazev].trimmed().isEmpty())
        pole << QStringLiteral("RN:") + hodnotaSpd(platba[Nazev], 35);
    return pole.join(u'*');
}

QString payBySquareText(const TPlatba &platba, const QString &iban, const QString &mena)
{
    qint64 setiny = 0;
    castkaVSetinach(platba, &setiny);
    const QString obec = (platba[PSC].trimmed() + u' ' + platba[Obec].trimmed()).trimmed();
    const QStringList pole = {
        QString(),                          // invoice ID
        QStringLiteral("1"),                // one payment
        QStringLiteral("1"),                // a payment order
        castkaSTeckou(setiny, false),
        kodMeny(mena),
        QString(),                          // due date: as soon as possible
        platba[VariabilniSymbol].trimmed(),
        platba[KonstantniSymbol].trimmed(),
        platba[SpecifickySymbol].trimmed(),
        QString(),                          // originator's reference
        platba[Zprava].trimmed().left(140), // note
        QStringLiteral("1"),                // one bank account
        iban,
        QString(),                          // BIC
        QStringLiteral("0"),                // no standing order
        QStringLiteral("0"),                // no direct debit
        platba[Nazev].trimmed().left(70),
        platba[Ulice].trimmed().left(70),
        obec.left(70),
    };
    return pole.join(u'\t');
}

QString zabalPayBySquare(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(utf8.constData()), uInt(utf8.size()));
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data += char((crc >> (8 * i)) & 0xFF);
    data += utf8;
    if (data.size() > 0xFFFF)
        return {};

    // Raw LZMA1 with the parameters the banks' readers expect.
    lzma_options_lzma volby;
    if (lzma_lzma_preset(&volby, LZMA_PRESET_DEFAULT))
        return {};
    volby.dict_size = 128 * 1024;
    volby.lc = 3;
    volby.lp = 0;
    volby.pb = 2;
    volby.mode = LZMA_MODE_FAST;
    const lzma_filter filtry[] = {{LZMA_FILTER_LZMA1, &volby}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream proud = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&proud, filtry) != LZMA_OK)
        return {};
    QByteArray komprimovano(int(data.size() + data.size() / 2 + 1024), '\0');
    proud.next_in = reinterpret_cast<const uint8_t *>(data.constData());
    proud.avail_in = std::size_t(data.size());
    proud.next_out = reinterpret_cast<uint8_t *>(komprimovano.data());
    proud.avail_out = std::size_t(komprimovano.size());
    const lzma_ret vysledek = lzma_code(&proud, LZMA_FINISH);
    const std::size_t delka = std::size_t(komprimovano.size()) - proud.avail_out;
    lzma_end(&proud);
    if (vysledek != LZMA_STREAM_END)
        return {};
    komprimovano.truncate(qsizetype(delka));

    QByteArray vse;
    vse += char(0); // type, version (4 bits each)
    vse += char(0); // document type, reserved
    vse += char(data.size() & 0xFF);
    vse += char((data.size() >> 8) & 0xFF);
    vse += komprimovano;
    return base32hex(vse);
}

QString payBySquare(const TPlatba &platba, const QString &iban, const QString &mena)
{
    return zabalPayBySquare(payBySquareText(platba, iban, mena));
}

Kod kod(const TPlatba &platba, const QString &mena, int verze)
{
    Kod k;
    k.nazev = verze == 1 ? QStringLiteral("PAY by square") : QStringLiteral("QR Platba");
    k.iban = ucet::iban(verze == 1 ? u"SK" : u"CZ", platba[PredcisliUctu].trimmed(), platba[CisloUctu].trimmed(),
                        platba[KodBanky].trimmed());
    k.kontrolaProsla = ucet::kontrola(platba[PredcisliUctu].trimmed(), platba[CisloUctu].trimmed());
    qint64 setiny = 0;
    if (k.iban.isEmpty())
        k.duvod = NactiText(idt::KodNeuplnyUcet);
    else if (!k.kontrolaProsla)
        k.duvod = NactiText(idt::KodUcetNeprosel);
    else if (kodMeny(mena).isEmpty())
        k.duvod = NactiText(idt::KodNeznamaMena).arg(mena.trimmed());
    else if (!castkaVSetinach(platba, &setiny) || setiny <= 0)
        k.duvod = NactiText(idt::KodNulovaCastka);
    else
        k.obsah = verze == 1 ? payBySquare(platba, k.iban, mena) : qrPlatba(platba, k.iban, mena);
    if (k.obsah.isEmpty() && k.duvod.isEmpty())
        k.duvod = NactiText(idt::KodNevytvoren);
    return k;
}

} // namespace kodplatby
