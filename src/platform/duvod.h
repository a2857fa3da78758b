#pragma once

#include "text/verze.h"

#include <QString>

// Why a file could not be read or written: the system's error number, a file that is no regular
// file, a file past the size its kind may have, or a description given as it is (Qt's own, where
// the system gave no number). The platform returns it and never words it; slovy() does, in the
// language of the window that shows it.
class Duvod
{
public:
    Duvod() = default; // no reason: nothing failed, or nothing more to say

    static Duvod systemu(int cislo);
    static Duvod neniSoubor(unsigned mode); // mode as stat() gives it
    static Duvod velikosti(qint64 nejvice); // nejvice: the kind's limit in bytes
    static Duvod zPopisu(const QString &popis);

    bool prazdny() const { return m_druh == Druh::Zadny; }
    // The system's error number, 0 for a reason of another kind.
    int cislo() const { return m_druh == Druh::Systemu ? int(m_hodnota) : 0; }
    // There is no such file (or a folder on its path is missing).
    bool chybi() const;

    // The reason in the language version verze: the texts of the table's reasons, a number
    // without a text of its own by its number and the system's English words.
    QString slovy(Verze verze) const;

    friend bool operator==(const Duvod &, const Duvod &) = default;

private:
    enum class Druh { Zadny, Systemu, NeniSoubor, Velikost, Popis };
    Duvod(Druh druh, qint64 hodnota, QString popis = {}) : m_druh(druh), m_hodnota(hodnota), m_popis(std::move(popis)) {}

    Druh m_druh = Druh::Zadny;
    qint64 m_hodnota = 0;
    QString m_popis;
};
