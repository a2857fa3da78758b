#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Readers that take a path get the input through one file in a private folder, in memory
// where /dev/shm exists.
inline QString docasnySoubor(const char *jmeno, const uint8_t *data, size_t velikost)
{
    static const QString slozka = [] {
        char vzor[] = "/dev/shm/kvitanky-fuzz-XXXXXX";
        char vzor2[] = "/tmp/kvitanky-fuzz-XXXXXX";
        const char *vytvoreno = mkdtemp(vzor);
        if (!vytvoreno)
            vytvoreno = mkdtemp(vzor2);
        if (!vytvoreno)
            std::abort();
        return QString::fromLocal8Bit(vytvoreno) + u'/';
    }();
    const QString cesta = slozka + QString::fromLatin1(jmeno);
    std::FILE *f = std::fopen(cesta.toLocal8Bit().constData(), "wb");
    if (!f)
        std::abort();
    if (velikost && std::fwrite(data, 1, velikost, f) != velikost)
        std::abort();
    std::fclose(f);
    return cesta;
}
