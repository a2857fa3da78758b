#include "cp1250.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace cp1250 {
namespace {

// The conversion tables are built once from the system's codec (ICU), then used as plain
// arrays: slip folders can hold many thousands of files.
struct Tabulky {
    std::array<char16_t, 256> naUnicode{};
    QHash<char16_t, unsigned char> naBajt;

    Tabulky()
    {
        QStringDecoder dekoder("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char bajt = static_cast<char>(b);
            const QString znak = dekoder.isValid() ? dekoder.decode(QByteArrayView(&bajt, 1)) : QString();
            char16_t kod = b < 128 ? static_cast<char16_t>(b) : u'\uFFFD';
            if (znak.size() == 1)
                kod = znak.at(0).unicode();
            naUnicode[static_cast<std::size_t>(b)] = kod;
            if (kod != u'\uFFFD' && !naBajt.contains(kod))
                naBajt.insert(kod, static_cast<unsigned char>(b));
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
    const auto &t = tabulky();
    const auto it = t.naBajt.constFind(kod);
    return it == t.naBajt.constEnd() ? -1 : *it;
}

QByteArray naBajty(const QString &text)
{
    QByteArray vysledek(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = bajtZnaku(text.at(i));
        vysledek[i] = static_cast<char>(b < 0 ? '?' : b);
    }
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
