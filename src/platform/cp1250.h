#pragma once

#include <QByteArray>
#include <QString>

// Every file of the program holds Windows-1250 bytes; in memory the program holds QString.
namespace cp1250 {

QString naText(const QByteArray &bajty);
QString naText(const char *data, qsizetype delka);
QByteArray naBajty(const QString &text);
// Appends the text's bytes to cil, without a temporary.
void pripojBajty(QByteArray &cil, QStringView text);

// True when every character of the text has a Windows-1250 byte, so that saving loses nothing.
bool lzeUlozit(const QString &text);

// The code-page byte of one character, or -1 when it has none.
int bajtZnaku(QChar znak);

} // namespace cp1250
