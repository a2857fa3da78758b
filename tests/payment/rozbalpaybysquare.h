#pragma once

// The tests' own reader of PAY by square, written from the public description of the format, to
// check what the program makes: base32hex, the header, raw LZMA1, the checksum.

#include <QByteArray>
#include <QString>

#include <lzma.h>
#include <zlib.h>

inline QString rozbalPayBySquare(const QString &kod, QString *chyba)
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
    // The type (a payment, 0) in the high half of the first byte, the version in the low one.
    if (data.size() < 4 || (data[0] & 0xF0) != 0 || data[1] != 0) {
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

