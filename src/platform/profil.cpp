#include "profil.h"

#include "bezpecnyzapis.h"
#include "cp1250.h"
#include "cteni.h"
#include "duvody.h"
#include "limity.h"
#include "radky.h"
#include "retezce.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(Profil::NejvetsiSoubor == limity::SouborDokladu, "the limits are named in platform/limity.h");

namespace {

bool jeMezera(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x1A;
}

QByteArrayView orez(QByteArrayView text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && jeMezera(text[zacatek]))
        ++zacatek;
    while (konec > zacatek && jeMezera(text[konec - 1]))
        --konec;
    return text.sliced(zacatek, konec - zacatek);
}

} // namespace

Profil::Profil(const QByteArray &obsah) : m_obsah(obsah)
{
    // The lines point into the file's bytes, which the profile keeps; a line that is written
    // gets bytes of its own.
    const char *data = m_obsah.constData();
    proKazdyRadek(m_obsah, [&](qsizetype zacatek, qsizetype delka, qsizetype konec) {
        Radek radek;
        radek.text = QByteArray::fromRawData(data + zacatek, delka);
        radek.konec = QByteArray::fromRawData(data + zacatek + delka, konec);
        rozeber(radek);
        m_radky.append(std::move(radek));
    });
}

Profil Profil::nacti(const QString &cesta)
{
    const auto necitelny = [](const Duvod &duvod) {
        // Saving over a file that could not be read would lose its other lines.
        Profil profil;
        profil.m_necitelny = true;
        profil.m_chybaCteni = duvod;
        return profil;
    };
    // The system's own calls: the overview reads a whole folder of slips.
    Duvod duvod;
    qint64 velikost = 0;
    const int fd = otevriKCteni(cesta, &duvod, &velikost);
    if (fd < 0) {
        if (duvod.chybi())
            return {};
        return necitelny(duvod);
    }
    QByteArray obsah;
    if (velikost > NejvetsiSoubor) {
        ::close(fd);
        return necitelny(Duvod::velikosti(NejvetsiSoubor));
    }
    obsah.reserve(velikost > 0 ? qsizetype(velikost) : 4096);
    char buffer[8192];
    for (;;) {
        const ssize_t precteno = ::read(fd, buffer, sizeof buffer);
        if (precteno > 0) {
            obsah.append(buffer, precteno);
            if (obsah.size() > NejvetsiSoubor) { // a device or a file that grows
                ::close(fd);
                return necitelny(Duvod::velikosti(NejvetsiSoubor));
            }
        } else if (precteno == 0) {
            break;
        } else if (errno != EINTR) {
            const int chyba = errno;
            ::close(fd);
            return necitelny(Duvod::systemu(chyba));
        }
    }
    ::close(fd);
    return Profil(obsah);
}

void Profil::rozeber(Radek &radek)
{
    const QByteArrayView radekText(radek.text);
    const QByteArrayView text = orez(radekText);
    const qsizetype zacatek = text.data() - radekText.data();
    radek.druh = Druh::Jiny;
    radek.nazevOd = radek.nazevDelka = radek.hodnotaOd = radek.hodnotaDelka = 0;
    if (text.isEmpty())
        return;
    if (text.front() == '[') {
        const qsizetype zavorka = text.lastIndexOf(']');
        if (zavorka > 0) {
            radek.druh = Druh::Sekce;
            const QByteArrayView nazev = orez(text.sliced(1, zavorka - 1));
            radek.nazevOd = nazev.data() - radekText.data();
            radek.nazevDelka = nazev.size();
            return;
        }
    }
    const qsizetype rovnitko = text.indexOf('=');
    if (rovnitko < 0)
        return;
    radek.druh = Druh::Klic;
    const QByteArrayView klic = orez(text.first(rovnitko));
    QByteArrayView hodnota = orez(text.sliced(rovnitko + 1));
    if (hodnota.size() >= 2 && (hodnota.front() == '"' || hodnota.front() == '\'') && hodnota.back() == hodnota.front())
        hodnota = hodnota.sliced(1, hodnota.size() - 2);
    radek.nazevOd = klic.isEmpty() ? zacatek : klic.data() - radekText.data();
    radek.nazevDelka = klic.size();
    radek.hodnotaOd = hodnota.isEmpty() ? zacatek : hodnota.data() - radekText.data();
    radek.hodnotaDelka = hodnota.size();
}

QString Profil::Radek::hodnota() const
{
    return cp1250::naText(text.constData() + hodnotaOd, std::min(hodnotaDelka, NejdelsiHodnota));
}

bool Profil::stejnyNazev(QByteArrayView ulozeny, QStringView hledany)
{
    if (ulozeny.size() != hledany.size())
        return false; // one byte per character in the code page
    bool ascii = true;
    for (qsizetype i = 0; ascii && i < ulozeny.size(); ++i)
        ascii = static_cast<unsigned char>(ulozeny[i]) < 0x80 && hledany[i].unicode() < 0x80;
    if (!ascii)
        return cp1250::naText(ulozeny.data(), ulozeny.size()).compare(hledany, Qt::CaseInsensitive) == 0;
    for (qsizetype i = 0; i < ulozeny.size(); ++i) {
        char a = ulozeny[i];
        char b = char(hledany[i].unicode());
        if (a >= 'A' && a <= 'Z')
            a = char(a + 32);
        if (b >= 'A' && b <= 'Z')
            b = char(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

int Profil::najdiSekci(QStringView sekce) const
{
    for (int i = 0; i < m_radky.size(); ++i)
        if (m_radky[i].druh == Druh::Sekce && stejnyNazev(m_radky[i].nazev(), sekce))
            return i;
    return -1;
}

int Profil::najdiKlic(int sekce, QStringView klic) const
{
    for (int i = sekce + 1; i < m_radky.size() && m_radky[i].druh != Druh::Sekce; ++i)
        if (m_radky[i].druh == Druh::Klic && stejnyNazev(m_radky[i].nazev(), klic))
            return i;
    return -1;
}

QString Profil::cti(QStringView sekce, QStringView klic, const QString &vychozi) const
{
    const int s = najdiSekci(sekce);
    if (s < 0)
        return vychozi;
    const int k = najdiKlic(s, klic);
    return k < 0 ? vychozi : m_radky[k].hodnota();
}

int Profil::naCislo(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() <= 32)
        ++i;
    bool zaporne = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        zaporne = text[i] == u'-';
        ++i;
    }
    quint32 hodnota = 0;
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        for (i += 2; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            quint32 cislice = 0;
            if (c >= u'0' && c <= u'9')
                cislice = c - u'0';
            else if (c >= u'a' && c <= u'f')
                cislice = c - u'a' + 10u;
            else if (c >= u'A' && c <= u'F')
                cislice = c - u'A' + 10u;
            else
                break;
            hodnota = hodnota * 16u + cislice;
        }
    } else {
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            hodnota = hodnota * 10u + static_cast<quint32>(text[i].unicode() - u'0');
    }
    if (zaporne)
        hodnota = 0u - hodnota;
    return static_cast<int>(hodnota);
}

int Profil::ctiCislo(QStringView sekce, QStringView klic, int vychozi) const
{
    const int s = najdiSekci(sekce);
    const int k = s < 0 ? -1 : najdiKlic(s, klic);
    return k < 0 ? vychozi : naCislo(m_radky[k].hodnota());
}

void Profil::vlozRadek(int pozice, const QByteArray &text)
{
    // The line before the new one must end, even if it was the file's unterminated last line.
    if (pozice > 0 && m_radky[pozice - 1].konec.isEmpty())
        m_radky[pozice - 1].konec = QByteArrayLiteral("\r\n");
    Radek radek;
    radek.text = text;
    radek.konec = QByteArrayLiteral("\r\n");
    rozeber(radek);
    m_radky.insert(pozice, std::move(radek));
    m_zmeneno = true;
}

void Profil::zapis(const QString &sekce, const QString &klic, const QString &hodnotaPole)
{
    // A line break in a value would start a line of its own: another key, read before this one.
    const QString hodnota = jednoradkovy(hodnotaPole);
    const int s = najdiSekci(sekce);
    if (s < 0) {
        vlozRadek(int(m_radky.size()), '[' + cp1250::naBajty(sekce) + ']');
        vlozRadek(int(m_radky.size()), cp1250::naBajty(klic) + '=' + cp1250::naBajty(hodnota));
        return;
    }
    const int k = najdiKlic(s, klic);
    if (k >= 0) {
        Radek &radek = m_radky[k];
        const QByteArray novy = radek.nazev().toByteArray() + '=' + cp1250::naBajty(hodnota);
        if (radek.text != novy) {
            radek.text = novy;
            rozeber(radek);
            m_zmeneno = true;
        }
        return;
    }
    int posledni = s;
    for (int i = s + 1; i < m_radky.size() && m_radky[i].druh != Druh::Sekce; ++i)
        if (m_radky[i].druh == Druh::Klic)
            posledni = i;
    vlozRadek(posledni + 1, cp1250::naBajty(klic) + '=' + cp1250::naBajty(hodnota));
}

QByteArray Profil::obsah() const
{
    QByteArray vysledek;
    for (const Radek &radek : m_radky)
        vysledek += radek.text + radek.konec;
    return vysledek;
}

VysledekSouboru<void> Profil::uloz(const QString &cesta) const
{
    if (!m_zmeneno)
        return {};
    // The fixed text, then the reason: a file that could not be read is never written over.
    Duvod duvod = m_chybaCteni;
    if (!m_necitelny) {
        const bezpecnyZapis::Vysledek vysledek = bezpecnyZapis::uloz(cesta, obsah());
        if (vysledek.uspech)
            return {};
        duvod = vysledek.duvod;
    }
    return chybaSouboru(ChybaSouboru::Krok::Zapsat, cesta, duvod);
}

VysledekSouboru<void> zapisDoProfilu(const QString &cesta, const QString &sekce,
                                     const QList<std::pair<QString, QString>> &hodnoty)
{
    Profil profil = Profil::nacti(cesta);
    for (const auto &[klic, hodnota] : hodnoty)
        profil.zapis(sekce, klic, hodnota);
    return profil.uloz(cesta);
}
