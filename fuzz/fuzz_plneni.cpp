// The filling of placeholders against the budget that is counted before any page is laid out: a
// text filled from any values is never longer than nejvicZnaku says it can grow to, with or
// without its empty values left out, and an amount placeholder keeps within twice its value plus
// four. The input: the text, a NUL, then the values list ("Name|value|...").
#include "rozvrzeni.h"
#include "zastupci.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QByteArray vstup = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const qsizetype nula = vstup.indexOf('\0');
    const QString text = QString::fromUtf8(nula < 0 ? vstup : vstup.left(nula));
    const auto hodnoty = px42::rozlozHodnoty(nula < 0 ? QString() : QString::fromUtf8(vstup.mid(nula + 1)));
    QHash<QString, qsizetype> delky;
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
        delky.insert(it.key(), it.value().size());
    const qsizetype nejvic = px42::nejvicZnaku(text, delky);
    if (nejvic < text.size())
        std::abort();
    if (px42::doplnText(text, hodnoty).size() > nejvic)
        std::abort();
    for (bool vynechat : {false, true})
        if (px42::doplnPole(text, hodnoty, vynechat).size() > nejvic)
            std::abort();
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
        if (px42::formatujCastku(it.value()).size() > 2 * it.value().size() + 4)
            std::abort();
    (void)px42::jenZHodnot(text, hodnoty);
    (void)px42::popisPole(text, hodnoty);
    return 0;
}
