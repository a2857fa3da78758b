#pragma once

#include "platform/duvod.h"
#include "platform/vysledek.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Reads an open file to its end, at most nejvice bytes. A read that fails after some bytes
// counts as a failure (Qt's readAll would hand back the part quietly), with the system's reason.
Vysledek<QByteArray, Duvod> prectiDoKonce(QFile &soubor, qint64 nejvice);

// Every reader of the program opens its files here. Only a regular file is opened: a named pipe,
// a device, a socket or a folder is refused without waiting on it, and so is a symbolic link (the
// program neither reads nor writes through links; see README). Returns the descriptor, or -1
// with the reason in duvod (Duvod::chybi() when there is no such file at all); velikost is set
// to the file's size as it was opened.
int otevriKCteni(const QString &cesta, Duvod *duvod, qint64 *velikost = nullptr);
// The same, into a QFile that owns the descriptor.
Vysledek<void, Duvod> otevriKCteni(QFile &soubor, const QString &cesta);

// The gate every reader of the program goes through: opens the file as above and reads it whole
// when it holds at most nejvice bytes (the limits of each kind are in platform/limity.h).
Vysledek<QByteArray, Duvod> prectiSoubor(const QString &cesta, qint64 nejvice);
