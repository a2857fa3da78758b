#include "kodplatby.h"

#include "payment/banky.h"
#include "payment/paybysquare.h"
#include "payment/ucet.h"
#include "text/idtextu.h"
#include "text/texty.h"

#include <QStringList>

#include <algorithm>


namespace kodplatby {

QString kodMeny(const QString &mena)
{
    const QString m = mena.trimmed();
    if (m.compare(QStringLiteral("Kč"), Qt::CaseInsensitive) == 0 || m.compare(QStringLiteral("CZK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("CZK");
    if (m == QStringLiteral("€") || m.compare(QStringLiteral("EUR"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("EUR");
    return {};
}

QString menaZeme(QStringView zeme)
{
    if (zeme == u"CZ")
        return QStringLiteral("CZK");
    if (zeme == u"SK")
        return QStringLiteral("EUR");
    return {};
}

QString znackaMeny(const QString &kod)
{
    if (kod == u"CZK")
        return QStringLiteral("Kč");
    if (kod == u"EUR")
        return QStringLiteral("€");
    return kod;
}

std::optional<Suma> suma(const TPlatba &platba)
{
    return Suma::zPoli(platba[pole::Castka], platba[pole::CastkaDesetiny]);
}

int chybnySymbol(const TPlatba &platba)
{
    const std::pair<int, qsizetype> symboly[] = {{pole::VariabilniSymbol, 10}, {pole::KonstantniSymbol, 4}, {pole::SpecifickySymbol, 10}};
    for (const auto &[pole, nejvic] : symboly) {
        const QString s = platba[pole].trimmed();
        if (s.size() > nejvic || std::any_of(s.cbegin(), s.cend(), [](QChar z) { return z < u'0' || z > u'9'; }))
            return pole;
    }
    return -1;
}

Ucet ucetPlatby(const TPlatba &platba, Verze verze)
{
    const QString predcisli = platba[pole::PredcisliUctu].trimmed();
    const QString cislo = platba[pole::CisloUctu].trimmed();
    const QString kodBanky = platba[pole::KodBanky].trimmed();
    const banky::Urceni urceni = banky::urci(kodBanky, verze);
    Ucet u;
    u.zeme = urceni.zeme;
    u.zemeJista = urceni.jiste;
    u.zemeSporna = urceni.vObou && urceni.zeme.isEmpty();
    u.mena = menaZeme(u.zeme);
    if (urceni.banka) {
        u.bic = urceni.banka->bic;
        u.banka = urceni.banka->nazev;
    }
    u.iban = ucet::iban(u.zeme, predcisli, cislo, kodBanky);
    u.kontrolaProsla = ucet::kontrola(predcisli, cislo);
    return u;
}

QString popisMenyUctu(QStringView zeme, Verze verze)
{
    const QString kod = menaZeme(zeme);
    return NactiText(zeme == u"SK" ? idt::UcetSlovenskeBanky : idt::UcetCeskeBanky, verze).arg(znackaMeny(kod) + QStringLiteral(" (") + kod + u')');
}

QString popisUctu(const TPlatba &platba, Verze verze, bool *chyba)
{
    const kodplatby::Ucet u = ucetPlatby(platba, verze);
    const bool neprosel = !platba[pole::CisloUctu].trimmed().isEmpty() && !u.kontrolaProsla;
    if (chyba)
        *chyba = neprosel;
    if (neprosel)
        return NactiText(idt::UcetNeprosel, verze);
    if (u.zemeSporna)
        return NactiText(idt::ZemeSporna, verze).arg(platba[pole::KodBanky].trimmed());
    if (u.iban.isEmpty())
        return {};
    QString text = NactiText(idt::Iban, verze).arg(ucet::poCtyrech(u.iban));
    if (!u.banka.isEmpty())
        text += QStringLiteral(" · ") + u.banka;
    if (!u.zemeJista)
        text += QStringLiteral(" (") + NactiText(idt::ZemeOdhadnuta, verze).arg(u.zeme) + u')';
    return text;
}

QString zapisUctu(const TPlatba &platba)
{
    QString predcisli = platba[pole::PredcisliUctu].trimmed();
    while (predcisli.startsWith(u'0'))
        predcisli.remove(0, 1);
    const QString cislo = platba[pole::CisloUctu].trimmed();
    const QString kod = platba[pole::KodBanky].trimmed();
    return (predcisli.isEmpty() || cislo.isEmpty() ? QString() : predcisli + u'-') + cislo + (kod.isEmpty() ? QString() : u'/' + kod);
}

namespace {

// A value in the QR Platba text: an asterisk would end the field and travels as "%2A", and a
// reader undoes every "%XX" escape, so a percent sign is escaped too; every other character, "|"
// included, is the value's own (the print module's list carries a "|" by itself).
QString hodnotaSpd(const QString &text, qsizetype nejvic)
{
    return text.trimmed().left(nejvic).replace(u'%', QStringLiteral("%25")).replace(u'*', QStringLiteral("%2A"));
}

} // namespace

QString qrPlatba(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic)
{
    const Suma s = suma(platba).value_or(Suma());
    QStringList pole = {QStringLiteral("SPD"), QStringLiteral("1.0"),
                        QStringLiteral("ACC:") + iban + (bic.isEmpty() ? QString() : u'+' + bic),
                        QStringLiteral("AM:") + s.sTeckou(true), QStringLiteral("CC:") + kodMeny(mena)};
    const std::pair<const char *, int> symboly[] = {{"X-VS:", pole::VariabilniSymbol}, {"X-KS:", pole::KonstantniSymbol}, {"X-SS:", pole::SpecifickySymbol}};
    for (const auto &[klic, p] : symboly)
        if (!platba[p].trimmed().isEmpty())
            pole << QString::fromLatin1(klic) + hodnotaSpd(platba[p], 10);
    if (!platba[pole::Zprava].trimmed().isEmpty())
        pole << QStringLiteral("MSG:") + hodnotaSpd(platba[pole::Zprava], 60);
    if (!platba[pole::Nazev].trimmed().isEmpty())
        pole << QStringLiteral("RN:") + hodnotaSpd(platba[pole::Nazev], 35);
    return pole.join(u'*');
}

QString payBySquareText(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic)
{
    const Suma s = suma(platba).value_or(Suma());
    const QString obec = (platba[pole::PSC].trimmed() + u' ' + platba[pole::Obec].trimmed()).trimmed();
    const QStringList pole = {
        QString(),                          // invoice ID
        QStringLiteral("1"),                // one payment
        QStringLiteral("1"),                // a payment order
        s.sTeckou(false),
        kodMeny(mena),
        QString(),                          // due date: as soon as possible
        platba[pole::VariabilniSymbol].trimmed().left(10),
        platba[pole::KonstantniSymbol].trimmed().left(4),
        platba[pole::SpecifickySymbol].trimmed().left(10),
        QString(),                          // originator's reference
        platba[pole::Zprava].trimmed().left(140), // note
        QStringLiteral("1"),                // one bank account
        iban,
        bic,
        QStringLiteral("0"),                // no standing order
        QStringLiteral("0"),                // no direct debit
        platba[pole::Nazev].trimmed().left(70),
        platba[pole::Ulice].trimmed().left(70),
        obec.left(70),
    };
    return pole.join(u'\t');
}

QString zabalPayBySquare(const QString &text, int verze)
{
    return paybysquare::zabal(text, verze);
}

QString payBySquare(const TPlatba &platba, const QString &iban, const QString &mena, const QString &bic)
{
    return zabalPayBySquare(payBySquareText(platba, iban, mena, bic), 1);
}

Kod kod(const TPlatba &platba, const QString &mena, Verze verze)
{
    Kod k;
    const bool slovensky = verze == 1;
    k.nazev = slovensky ? QStringLiteral("PAY by square") : QStringLiteral("QR Platba");
    const Ucet u = ucetPlatby(platba, verze);
    k.iban = u.iban;
    k.bic = u.bic;
    k.banka = u.banka;
    k.zeme = u.zeme;
    k.zemeJista = u.zemeJista;
    k.zemeSporna = u.zemeSporna;
    k.kontrolaProsla = u.kontrolaProsla;
    k.mena = u.mena;
    // An account that fails the check has no IBAN anywhere: it would look payable.
    if (!k.kontrolaProsla)
        k.iban.clear(), k.bic.clear(), k.banka.clear();
    const std::optional<Suma> s = suma(platba);
    const int symbol = chybnySymbol(platba);
    const QString kodBanky = platba[pole::KodBanky].trimmed();
    if (k.zemeSporna)
        k.duvod = NactiText(idt::KodZemeSporna, verze).arg(kodBanky);
    else if (u.iban.isEmpty())
        k.duvod = NactiText(idt::KodNeuplnyUcet, verze);
    else if (!k.kontrolaProsla)
        k.duvod = NactiText(idt::KodUcetNeprosel, verze);
    else if (!slovensky && k.zeme != QLatin1String("CZ"))
        k.duvod = NactiText(idt::KodQrJenCeskeUcty, verze).arg(kodBanky);
    else if (mena.trimmed().isEmpty())
        k.duvod = NactiText(idt::KodMenaChybi, verze).arg(popisMenyUctu(k.zeme, verze));
    else if (kodMeny(mena).isEmpty())
        k.duvod = NactiText(idt::KodNeznamaMena, verze).arg(mena.trimmed());
    else if (kodMeny(mena) != k.mena)
        k.duvod = NactiText(idt::KodMenaNeniUctu, verze).arg(popisMenyUctu(k.zeme, verze), mena.trimmed());
    else if (!s)
        k.duvod = NactiText(idt::KodNeniCastka, verze).arg(NactiText(idt::PoleCastka, verze));
    else if (!s->jeKladna())
        k.duvod = NactiText(idt::KodNulovaCastka, verze);
    else if (!slovensky && s->sTeckou(true).size() > 10)
        k.duvod = NactiText(idt::KodCastkaPrilisVelka, verze);
    else if (symbol >= 0)
        k.duvod = NactiText(idt::KodSymbolJenCislice, verze).arg(NactiText(popisPole(symbol).popisek, verze)).arg(symbol == pole::KonstantniSymbol ? 4 : 10);
    else
        k.obsah = slovensky ? payBySquare(platba, k.iban, mena, k.bic) : qrPlatba(platba, k.iban, mena, k.bic);
    if (k.obsah.isEmpty() && k.duvod.isEmpty())
        k.duvod = NactiText(idt::KodNevytvoren, verze);
    return k;
}

} // namespace kodplatby
