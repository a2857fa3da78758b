#include "cteni.h"

std::optional<QByteArray> prectiDoKonce(QFile &soubor, qint64 nejvice, QString *chyba)
{
    QByteArray obsah;
    const qint64 velikost = soubor.size();
    if (velikost > 0)
        obsah.reserve(qsizetype(std::min(velikost, nejvice)));
    char buffer[64 * 1024];
    while (obsah.size() < nejvice) {
        const qint64 precteno = soubor.read(buffer, std::min<qint64>(sizeof buffer, nejvice - obsah.size()));
        if (precteno < 0) {
            if (chyba)
                *chyba = soubor.errorString();
            return std::nullopt;
        }
        if (precteno == 0)
            break;
        obsah.append(buffer, qsizetype(precteno));
    }
    return obsah;
}
