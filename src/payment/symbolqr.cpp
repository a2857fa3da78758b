#include "symbolqr.h"

#include <qrencode.h>

#include <memory>

SymbolQr zakodujQr(const QString &text)
{
    SymbolQr symbol;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return symbol;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!kod || kod->width <= 0)
        return symbol;
    symbol.strana = kod->width;
    symbol.moduly.resize(qsizetype(kod->width) * kod->width);
    for (qsizetype i = 0; i < symbol.moduly.size(); ++i)
        symbol.moduly[i] = char(kod->data[i] & 1);
    return symbol;
}
