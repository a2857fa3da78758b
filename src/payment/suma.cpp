#include "suma.h"

namespace {

bool jenCislice(QStringView text)
{
    for (const QChar z : text)
        if (z < u'0' || z > u'9')
            return false;
    return true;
}

// Digits into a number, leading zeros skipped; nothing when there are too many digits.
std::optional<qint64> cislo(QStringView cislice)
{
    while (cislice.size() > 1 && cislice.front() == u'0')
        cislice = cislice.mid(1);
    if (cislice.size() > Suma::NejviceCislic)
        return std::nullopt;
    qint64 n = 0;
    for (const QChar z : cislice)
        n = n * 10 + (z.unicode() - u'0');
    return n;
}

QString sOddelovacem(qint64 n)
{
    QString text = QString::number(n);
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, QChar(0x00A0));
    return text;
}

} // namespace

std::optional<Suma> Suma::zPoli(QStringView koruny, QStringView desetiny)
{
    koruny = koruny.trimmed();
    desetiny = desetiny.trimmed().left(2);
    if (!jenCislice(koruny) || !jenCislice(desetiny))
        return std::nullopt;
    const auto cela = cislo(koruny);
    if (!cela)
        return std::nullopt;
    qint64 setiny = 0;
    if (desetiny.size() == 2)
        setiny = (desetiny[0].unicode() - u'0') * 10 + (desetiny[1].unicode() - u'0');
    else if (desetiny.size() == 1)
        setiny = (desetiny[0].unicode() - u'0') * 10;
    return Suma(*cela * 100 + setiny);
}

std::optional<Suma> Suma::zTextu(QStringView text)
{
    text = text.trimmed();
    const bool zaporna = text.startsWith(u'-');
    if (zaporna)
        text = text.mid(1);
    const qsizetype carka = text.indexOf(u',');
    QString cela = (carka < 0 ? text : text.left(carka)).toString();
    const QStringView desetiny = carka < 0 ? QStringView() : text.mid(carka + 1);
    // Blanks only between digits, as a thousands separator.
    if (cela.startsWith(u' ') || cela.startsWith(QChar(0x00A0)) || cela.endsWith(u' ') || cela.endsWith(QChar(0x00A0)))
        return std::nullopt;
    cela.remove(u' ').remove(QChar(0x00A0));
    if (cela.isEmpty() || desetiny.size() > 2 || (carka >= 0 && desetiny.isEmpty()))
        return std::nullopt;
    auto suma = zPoli(cela, desetiny.isEmpty() ? QStringView(u"00") : desetiny);
    if (suma && zaporna)
        suma->m_setiny = -suma->m_setiny;
    return suma;
}

QString Suma::tisk() const
{
    const qint64 abs = m_setiny < 0 ? -m_setiny : m_setiny;
    return (m_setiny < 0 ? QStringLiteral("-") : QString()) + sOddelovacem(abs / 100) + u',' + halere();
}

QString Suma::sCarkou() const
{
    return (m_setiny < 0 ? QStringLiteral("-") : QString()) + koruny() + u',' + halere();
}

QString Suma::koruny() const
{
    return QString::number((m_setiny < 0 ? -m_setiny : m_setiny) / 100);
}

QString Suma::halere() const
{
    return QString::number((m_setiny < 0 ? -m_setiny : m_setiny) % 100).rightJustified(2, u'0');
}

QString Suma::sTeckou(bool vzdyDesetiny) const
{
    QString text = (m_setiny < 0 ? QStringLiteral("-") : QString()) + koruny();
    const QString h = halere();
    if (vzdyDesetiny)
        return text + u'.' + h;
    if (h != QLatin1String("00"))
        text += u'.' + (h.endsWith(u'0') ? h.left(1) : h);
    return text;
}

bool Suma::pricti(Suma s)
{
    qint64 vysledek = 0;
    if (__builtin_add_overflow(m_setiny, s.m_setiny, &vysledek))
        return false;
    m_setiny = vysledek;
    return true;
}
