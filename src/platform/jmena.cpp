#include "jmena.h"

#include "cp1250.h"

#include <sys/stat.h>

#include <algorithm>

namespace jmena {
namespace {

constexpr char16_t PrvniNahrada = 0xDC80;
constexpr char ZnackaModulu = char(0x98);

bool jeNahrada(char16_t z)
{
    return z >= PrvniNahrada && z <= 0xDCFF;
}

// The length of a valid UTF-8 sequence at i, or 0; *kod gets its code point.
int delkaUtf8(QByteArrayView b, qsizetype i, char32_t *kod)
{
    const auto u = [&](qsizetype j) { return static_cast<unsigned char>(b[j]); };
    const unsigned char c = u(i);
    int delka = 0;
    char32_t k = 0;
    char32_t nejmene = 0;
    if (c < 0x80) {
        *kod = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        delka = 2, k = c & 0x1F, nejmene = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        delka = 3, k = c & 0x0F, nejmene = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        delka = 4, k = c & 0x07, nejmene = 0x10000;
    } else {
        return 0;
    }
    if (i + delka > b.size())
        return 0;
    for (int j = 1; j < delka; ++j) {
        if ((u(i + j) & 0xC0) != 0x80)
            return 0;
        k = (k << 6) | (u(i + j) & 0x3F);
    }
    if (k < nejmene || k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF))
        return 0;
    *kod = k;
    return delka;
}

void pripojUtf8(QByteArray &cil, char32_t k)
{
    if (k < 0x80) {
        cil += char(k);
    } else if (k < 0x800) {
        cil += char(0xC0 | (k >> 6));
        cil += char(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        cil += char(0xE0 | (k >> 12));
        cil += char(0x80 | ((k >> 6) & 0x3F));
        cil += char(0x80 | (k & 0x3F));
    } else {
        cil += char(0xF0 | (k >> 18));
        cil += char(0x80 | ((k >> 12) & 0x3F));
        cil += char(0x80 | ((k >> 6) & 0x3F));
        cil += char(0x80 | (k & 0x3F));
    }
}

// One character of a name at i (a surrogate pair counts as one) and its length in UTF-16 units.
char32_t znak(QStringView jmeno, qsizetype i, int *delka)
{
    const char16_t z = jmeno[i].unicode();
    if (QChar::isHighSurrogate(z) && i + 1 < jmeno.size() && QChar::isLowSurrogate(jmeno[i + 1].unicode())) {
        *delka = 2;
        return QChar::surrogateToUcs4(z, jmeno[i + 1].unicode());
    }
    *delka = 1;
    return z;
}

const char Hex[] = "0123456789ABCDEF";

} // namespace

QString zBajtu(QByteArrayView bajty)
{
    // Most names are ASCII (slip folders hold many thousands of them).
    if (std::all_of(bajty.begin(), bajty.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bajty);
    QString jmeno;
    jmeno.reserve(bajty.size());
    for (qsizetype i = 0; i < bajty.size();) {
        char32_t kod = 0;
        const int delka = delkaUtf8(bajty, i, &kod);
        if (delka == 0) {
            jmeno += QChar(char16_t(PrvniNahrada - 0x80 + static_cast<unsigned char>(bajty[i])));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(kod)) {
            jmeno += QChar(QChar::highSurrogate(kod));
            jmeno += QChar(QChar::lowSurrogate(kod));
        } else {
            jmeno += QChar(char16_t(kod));
        }
        i += delka;
    }
    return jmeno;
}

QByteArray naBajty(QStringView jmeno)
{
    QByteArray bajty;
    bajty.reserve(jmeno.size());
    for (qsizetype i = 0; i < jmeno.size();) {
        int delka = 1;
        const char32_t k = znak(jmeno, i, &delka);
        if (delka == 1 && jeNahrada(char16_t(k)))
            bajty += char(k - PrvniNahrada + 0x80);
        else if (delka == 1 && k >= 0xD800 && k <= 0xDFFF)
            bajty += '?'; // a half of a pair with nothing to pair with: no byte stands for it
        else
            pripojUtf8(bajty, k);
        i += delka;
    }
    return bajty;
}

bool maNeznameBajty(QStringView jmeno)
{
    for (const QChar z : jmeno)
        if (jeNahrada(z.unicode()))
            return true;
    return false;
}

QString kZobrazeni(QStringView jmeno)
{
    QString text;
    text.reserve(jmeno.size());
    for (const QChar z : jmeno) {
        if (jeNahrada(z.unicode())) {
            const int b = z.unicode() - PrvniNahrada + 0x80;
            text += QStringLiteral("\\x") + QLatin1Char(Hex[b >> 4]) + QLatin1Char(Hex[b & 15]);
        } else {
            text += z;
        }
    }
    return text;
}

QByteArray doModulu(QStringView cesta)
{
    QByteArray vysledek;
    for (qsizetype i = 0; i < cesta.size();) {
        int delka = 1;
        const char32_t k = znak(cesta, i, &delka);
        const int bajt = delka == 1 && !jeNahrada(char16_t(k)) ? cp1250::bajtZnaku(cesta[i]) : -1;
        if (bajt > 0 && char(bajt) != ZnackaModulu) {
            vysledek += char(bajt);
        } else {
            for (const char b : naBajty(cesta.mid(i, delka))) {
                vysledek += ZnackaModulu;
                vysledek += Hex[static_cast<unsigned char>(b) >> 4];
                vysledek += Hex[static_cast<unsigned char>(b) & 15];
            }
        }
        i += delka;
    }
    return vysledek;
}

QString zModulu(QByteArrayView bajty)
{
    QByteArray fs;
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        if (bajty[i] == ZnackaModulu && i + 2 < bajty.size() && hex(bajty[i + 1]) >= 0 && hex(bajty[i + 2]) >= 0) {
            fs += char(hex(bajty[i + 1]) * 16 + hex(bajty[i + 2]));
            i += 2;
        } else {
            fs += cp1250::naText(bajty.data() + i, 1).toUtf8();
        }
    }
    return zBajtu(fs);
}

bool jeSoubor(const QString &cesta)
{
    struct stat info;
    return ::lstat(naBajty(cesta).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool existuje(const QString &cesta)
{
    struct stat info;
    return ::lstat(naBajty(cesta).constData(), &info) == 0;
}

} // namespace jmena
