#include "davka.h"

#include "payment/abo.h"
#include "payment/banky.h"
#include "payment/kodplatby.h"
#include "payment/sepa.h"
#include "payment/ucet.h"

namespace davka {

QString zemeFormatu(Format format)
{
    return format == Format::Abo ? QStringLiteral("CZ") : QStringLiteral("SK");
}

QString menaFormatu(Format format)
{
    return kodplatby::menaZeme(zemeFormatu(format));
}

namespace {

QString bezMezer(const QString &text)
{
    QString s = text;
    s.remove(u' ');
    return s.trimmed();
}

} // namespace

ChybaPlatce proverPlatce(const Platce &platce, Format format)
{
    const QString predcisli = bezMezer(platce.predcisli);
    const QString cislo = bezMezer(platce.cisloUctu);
    const QString kod = bezMezer(platce.kodBanky);
    if (!ucet::uplny(predcisli, cislo, kod))
        return ChybaPlatce::ChybiUcet;
    const banky::Urceni urceni = banky::urci(kod, format == Format::Abo ? 0 : 1);
    if (urceni.zeme != zemeFormatu(format))
        return ChybaPlatce::JinaZeme;
    if (!ucet::kontrola(predcisli, cislo))
        return ChybaPlatce::NeprosloKontrolou;
    return ChybaPlatce::Zadna;
}

Duvod proverPlatbu(const TPlatba &platba, Format format, const QString &mena, Verze verze, Prikaz *prikaz)
{
    Prikaz p;
    p.predcisli = bezMezer(platba[pole::PredcisliUctu]);
    p.cislo = bezMezer(platba[pole::CisloUctu]);
    p.kodBanky = bezMezer(platba[pole::KodBanky]);
    if (!ucet::uplny(p.predcisli, p.cislo, p.kodBanky) || !ucet::kontrola(p.predcisli, p.cislo))
        return Duvod::Ucet;
    const kodplatby::Ucet u = kodplatby::ucetPlatby(platba, verze);
    if (u.zeme != zemeFormatu(format))
        return Duvod::Zeme;
    const QString kodMeny = kodplatby::kodMeny(mena);
    if (!kodMeny.isEmpty() && kodMeny != menaFormatu(format))
        return Duvod::Mena;
    const auto suma = kodplatby::suma(platba);
    if (!suma || !suma->jeKladna())
        return Duvod::Castka;
    if (kodplatby::chybnySymbol(platba) >= 0)
        return Duvod::Symbol;
    p.nazev = platba[pole::Nazev].trimmed();
    if (format == Format::Sepa && doSepa(p.nazev).trimmed().isEmpty())
        return Duvod::Nazev;
    p.castka = *suma;
    p.vs = platba[pole::VariabilniSymbol].trimmed();
    p.ks = platba[pole::KonstantniSymbol].trimmed();
    p.ss = platba[pole::SpecifickySymbol].trimmed();
    p.ulice = platba[pole::Ulice].trimmed();
    p.psc = platba[pole::PSC].trimmed();
    p.obec = platba[pole::Obec].trimmed();
    p.zprava = platba[pole::Zprava].trimmed();
    p.zeme = u.zeme;
    p.iban = u.iban;
    p.bic = u.bic;
    if (prikaz)
        *prikaz = std::move(p);
    return Duvod::Zadny;
}

bool celkem(const QList<Prikaz> &prikazy, Suma *suma)
{
    Suma s;
    for (const Prikaz &p : prikazy)
        if (!s.pricti(p.castka))
            return false;
    *suma = s;
    return true;
}

namespace {

// The letters without their marks (NFD, the combining marks dropped); a few letters that do not
// decompose are spelled out.
QString bezDiakritiky(const QString &text)
{
    const QString rozlozeny = text.normalized(QString::NormalizationForm_KD);
    QString s;
    s.reserve(rozlozeny.size());
    for (const QChar z : rozlozeny) {
        if (z.category() == QChar::Mark_NonSpacing)
            continue;
        switch (z.unicode()) {
        case 0x00DF: s += QStringLiteral("ss"); break;
        case 0x0141: s += u'L'; break;
        case 0x0142: s += u'l'; break;
        case 0x0110: s += u'D'; break;
        case 0x0111: s += u'd'; break;
        case 0x00A0: s += u' '; break;
        default: s += z;
        }
    }
    return s;
}

} // namespace

QString doAscii(const QString &text)
{
    QString s = bezDiakritiky(text);
    for (QChar &z : s)
        if (z.unicode() < 0x20 || z.unicode() > 0x7E)
            z = u'?';
    return s;
}

QString doSepa(const QString &text)
{
    static const QString Povolene = QStringLiteral("/-?:().,'+ ");
    QString s = bezDiakritiky(text);
    for (QChar &z : s) {
        const char16_t c = z.unicode();
        const bool pismeno = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!pismeno && !Povolene.contains(z))
            z = u'?';
    }
    return s;
}

QByteArray zapis(const Davka &davka)
{
    if (davka.prikazy.isEmpty())
        return {};
    return davka.format == Format::Abo ? abo::zapis(davka) : sepa::zapis(davka);
}

} // namespace davka
