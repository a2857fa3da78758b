#include "hodnotynavrhu.h"

#include "texty.h"

#include "platform/retezce.h"

#include <QStringList>

namespace px42 {

QString HodnotaSablony::vyznam() const
{
    return jazykModulu() == Jazyk::Slovensky ? vyznamSk : vyznamCz;
}

NabidkaHodnot rozlozNabidku(const QString &text)
{
    NabidkaHodnot nabidka;
    if (text.isEmpty())
        return nabidka;
    const QStringList casti = text.split(u'|');
    for (qsizetype i = 0; i + 3 < casti.size(); i += 4)
        nabidka.append({zeSeznamu(casti[i]), zeSeznamu(casti[i + 1]), zeSeznamu(casti[i + 2]), zeSeznamu(casti[i + 3])});
    return nabidka;
}

NabidkaHodnot nabidkaNavrhare(const NabidkaHodnot &nabidka, const QHash<QString, QString> &hodnoty)
{
    if (!nabidka.isEmpty())
        return nabidka;
    QStringList jmena;
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
        if (!it.key().startsWith(QLatin1String("Popisek.")))
            jmena << it.key();
    jmena.sort();
    NabidkaHodnot vlastni;
    for (const QString &jmeno : std::as_const(jmena))
        vlastni.append({jmeno, {}, {}, {}});
    return vlastni;
}

QHash<QString, QString> vzoroveHodnoty(const NabidkaHodnot &nabidka)
{
    QHash<QString, QString> h;
    for (const HodnotaSablony &hodnota : nabidka)
        h.insert(hodnota.jmeno, hodnota.vzor);
    if (jazykModulu() == Jazyk::Slovensky) {
        h.insert(QStringLiteral("Mena"), QStringLiteral("€"));
        h.insert(QStringLiteral("Pr_CastkaSlovy"), QStringLiteral("tisícdvestopäťdesiat"));
        h.insert(QStringLiteral("Pr_KodPlatbyDuvod"), QStringLiteral("Ukážka: kód PAY by square sa vytvorí pri tlači."));
    } else {
        // The sample account's own code, so that the square shows where the symbol goes.
        const QString kod = QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1250.50*CC:CZK*X-VS:1234567890");
        h.insert(QStringLiteral("Pr_QRPlatba"), kod);
        h.insert(QStringLiteral("Pr_KodPlatby"), kod);
        h.insert(QStringLiteral("Pr_KodPlatbyNazev"), QStringLiteral("QR Platba"));
    }
    return h;
}

} // namespace px42
