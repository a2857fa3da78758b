#include "cp1250.h"

#include <QStringDecoder>

#include <array>

namespace cp1250 {
namespace {

// The conversion tables are built once from the system's codec (ICU), then used as plain
// arrays: slip folders can hold many thousands of files.
struct Tabulky {
    std::array<char16_t, 256> naUnicode{};
    // Every UTF-16 unit to its byte, -1 for none: a plain array, as exports convert millions of
    // characters.
    std::array<qint16, 65536> naBajt;

    Tabulky()
    {
        naBajt.fill(-1);
        QStringDecoder dekoder("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char bajt = static_cast<char>(b);
            const QString znak = dekoder.isValid() ? dekoder.decode(QByteArrayView(&bajt, 1)) : QString();
            char16_t kod = b < 128 ? static_cast<char16_t>(b) : u'\uFFFD';
            if (znak.size() == 1)
                kod = znak.at(0).unicode();
            naUnicode[static_cast<std::size_t>(b)] = kod;
            if (kod != u'\uFFFD' && naBajt[kod] < 0)
                naBajt[kod] = static_cast<qint16>(b);
        }
    }
};

const Tabulky &tabulky()
{
    static const Tabulky t;
    return t;
}

} // namespace

QString naText(const char *data, qsizetype delka)
{
    const auto &t = tabulky();
    QString vysledek(delka, Qt::Uninitialized);
    QChar *cil = vysledek.data();
    for (qsizetype i = 0; i < delka; ++i)
        cil[i] = QChar(t.naUnicode[static_cast<unsigned char>(data[i])]);
    return vysledek;
}

QString naText(const QByteArray &bajty)
{
    return naText(bajty.constData(), bajty.size());
}

int bajtZnaku(QChar znak)
{
    const char16_t kod = znak.unicode();
    if (kod < 128)
        return kod;
    return tabulky().naBajt[kod];
}

void pripojBajty(QByteArray &cil, QStringView text)
{
    const auto &t = tabulky();
    const qsizetype zacatek = cil.size();
    cil.resize(zacatek + text.size());
    char *data = cil.data() + zacatek;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qint16 b = t.naBajt[text[i].unicode()];
        data[i] = static_cast<char>(b < 0 ? '?' : b);
    }
}

QByteArray naBajty(const QString &text)
{
    QByteArray vysledek;
    pripojBajty(vysledek, text);
    return vysledek;
}

bool lzeUlozit(const QString &text)
{
    for (const QChar znak : text)
        if (bajtZnaku(znak) < 0)
            return false;
    return true;
}

} // namespace cp1250
