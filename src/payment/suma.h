#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// An amount of money in hundredths: the one reading of the slip's two amount fields and of the
// overview's amount column, and the one way each place writes it. A text that is not an amount
// (a full stop, a letter, too many digits) is never guessed at: it gives no Suma.
class Suma
{
public:
    // Whole crowns are at most this many digits after leading zeros, so that a sum of a million
    // slips still fits 64 bits.
    static constexpr int NejviceCislic = 10;

    constexpr Suma() = default;
    static constexpr Suma zeSetin(qint64 setiny) { return Suma(setiny); }

    // The slip's fields: whole crowns as digits only (leading zeros allowed, empty is 0), and the
    // hundredths as the lists read them: empty is "00", one digit d means d0, more than two are
    // cut to the first two.
    static std::optional<Suma> zPoli(QStringView koruny, QStringView desetiny);
    // An amount as the overview and the reports carry it: "1250,50", "0001250,5", "1 250,50"
    // (blanks or no-break spaces between thousands), "-3"; a comma and up to two decimals.
    static std::optional<Suma> zTextu(QStringView text);

    qint64 setiny() const { return m_setiny; }
    bool jeKladna() const { return m_setiny > 0; }

    // "1 250,50": thousands parted by a no-break space, a decimal comma, always two decimals; the
    // form of every printed page and report.
    QString tisk() const;
    // "1250,50": the same without separators.
    QString sCarkou() const;
    // Whole crowns without leading zeros or separators ("1250"), and the hundredths as two digits
    // ("50"): for the boxes of a form.
    QString koruny() const;
    QString halere() const;
    // "1250.50" (always two decimals) or "1250.5" (trailing zeros dropped, none for whole crowns):
    // the forms of the payment codes.
    QString sTeckou(bool vzdyDesetiny = true) const;

    // Adds with overflow checked; false (and unchanged) when the sum would not fit.
    bool pricti(Suma s);

    friend bool operator==(Suma a, Suma b) { return a.m_setiny == b.m_setiny; }

private:
    constexpr explicit Suma(qint64 setiny) : m_setiny(setiny) {}
    qint64 m_setiny = 0;
};
