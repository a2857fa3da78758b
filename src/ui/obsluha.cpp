#include "obsluha.h"

#include "zpravy.h"

bool chranene(const std::function<void()> &obsluha) noexcept
{
    try {
        obsluha();
        return true;
    } catch (const Chyba &chyba) {
        try { ZobrazChybu(chyba.text()); } catch (...) {}
    } catch (const std::exception &chyba) {
        try { ZobrazChybu(QString::fromLocal8Bit(chyba.what())); } catch (...) {}
    } catch (...) {
        try { ZobrazChybu(QStringLiteral("Unknown error")); } catch (...) {}
    }
    return false;
}
