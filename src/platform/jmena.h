#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the program holds them. Linux names are bytes; a name copied from elsewhere (a
// Windows ZIP) need not be UTF-8. Such a byte is held as a lone surrogate U+DC80 to U+DCFF,
// so that the name comes back byte for byte when the file is opened, renamed or printed. For
// every UTF-8 name this is exactly Qt's own conversion.
namespace jmena {

QString zBajtu(QByteArrayView bajty);
QByteArray naBajty(QStringView jmeno);

// Whether a name holds bytes that are not UTF-8.
bool maNeznameBajty(QStringView jmeno);
// For showing: each byte that is not UTF-8 as \xHH.
QString kZobrazeni(QStringView jmeno);

// A path handed to the print module, whose interface speaks Windows-1250: every character with a
// code-page byte is that byte; any other character, and each byte that is not UTF-8, goes as the
// byte 0x98 (unused in the code page) and two hex digits per file-system byte.
QByteArray doModulu(QStringView cesta);
QString zModulu(QByteArrayView bajty);

// The file's kind without following a link: whether it exists and is a regular file.
bool jeSoubor(const QString &cesta);
bool existuje(const QString &cesta);

} // namespace jmena
