#pragma once

#include "platform/chybasouboru.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// An INI file with the reading and writing rules of the Windows private-profile functions.
// The file is held in memory line by line: reading looks the keys up, writing changes the lines
// in place, and the whole file is then saved in one step, keeping every other line byte for byte.
class Profil final
{
public:
    static constexpr qsizetype NejdelsiHodnota = 2047;
    // Slips and settings are a few hundred bytes; a larger file is damaged or foreign, and
    // reading it whole could take the memory of the machine.
    static constexpr qint64 NejvetsiSoubor = 4 * 1024 * 1024;

    Profil() = default;
    explicit Profil(const QByteArray &obsah);

    // A missing or unreadable file gives an empty profile, so every key reads as its default.
    static Profil nacti(const QString &cesta);
    // Why the file could not be read (a folder, too large, the system's reason, in the user's language);
    // empty when it was read or is missing. Such a file is never written over.
    const Duvod &chybaCteni() const { return m_chybaCteni; }

    QString cti(QStringView sekce, QStringView klic, const QString &vychozi) const;
    bool maSekci(QStringView sekce) const { return najdiSekci(sekce) >= 0; }
    // Whether the file read held no byte at all.
    bool prazdny() const { return m_obsah.isEmpty(); }
    int ctiCislo(QStringView sekce, QStringView klic, int vychozi) const;

    void zapis(const QString &sekce, const QString &klic, const QString &hodnota);

    QByteArray obsah() const;
    bool zmeneno() const { return m_zmeneno; }

    // Writes the profile to cesta when a key changed. A failure (ChybaSouboru::Krok::Zapsat)
    // leaves the file on disk untouched.
    VysledekSouboru<void> uloz(const QString &cesta) const;

    // Reading of an integer value: blanks skipped, optional sign, 0x and hex digits or decimal
    // digits, stopping at the first other character; no digit gives 0.
    static int naCislo(QStringView text);

private:
    enum class Druh { Jiny, Sekce, Klic };
    // Names and values stay bytes until a lookup needs them: slip folders hold many files.
    struct Radek {
        QByteArray text;  // the line as stored, without its line end
        QByteArray konec; // "\r\n", "\n", "\r" or empty for a last line without one
        Druh druh = Druh::Jiny;
        qsizetype nazevOd = 0, nazevDelka = 0;     // section or key name, trimmed
        qsizetype hodnotaOd = 0, hodnotaDelka = 0; // key value, trimmed and unquoted

        QByteArrayView nazev() const { return QByteArrayView(text).sliced(nazevOd, nazevDelka); }
        QString hodnota() const;
    };
    static bool stejnyNazev(QByteArrayView ulozeny, QStringView hledany);

    static void rozeber(Radek &radek);
    int najdiSekci(QStringView sekce) const;
    int najdiKlic(int sekce, QStringView klic) const;
    void vlozRadek(int pozice, const QByteArray &text);

    QByteArray m_obsah; // the file as read; unchanged lines point into it
    QList<Radek> m_radky;
    bool m_zmeneno = false;
    bool m_necitelny = false;
    Duvod m_chybaCteni;
};

// Values written in one step: all keys of one section.
VysledekSouboru<void> zapisDoProfilu(const QString &cesta, const QString &sekce,
                                     const QList<std::pair<QString, QString>> &hodnoty);
