#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Reads an open file to its end, at most nejvice bytes. A read that fails after some bytes
// counts as a failure (Qt's readAll would hand back the part quietly): nullopt, with the
// system's reason in chyba.
std::optional<QByteArray> prectiDoKonce(QFile &soubor, qint64 nejvice, QString *chyba);
