#pragma once

#include <QByteArray>
#include <QString>

// A QR symbol (error correction level M, the smallest version that holds the text in 8-bit mode),
// as a square of modules; drawing it, with its quiet zone, is the caller's.
struct SymbolQr {
    int strana = 0;     // modules per side; 0 when the text could not be encoded
    QByteArray moduly;  // strana x strana, row by row: 1 dark, 0 light

    static constexpr int TichaZona = 4; // light modules around the symbol

    bool tmavy(int x, int y) const { return moduly.at(y * strana + x) != 0; }
    bool platny() const { return strana > 0; }
};

SymbolQr zakodujQr(const QString &text);
