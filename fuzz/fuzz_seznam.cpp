// The folder listing, the slip numbers and file names that are not UTF-8: the input's lines are
// file names (any bytes but "/" and NUL) made in a private folder, then listed and parsed.
#include "documents/doklad.h"
#include "platform/jmena.h"
#include "platform/seznam.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    static const QByteArray slozka = [] {
        char vzor[] = "/tmp/kvitanky-fuzz-seznam-XXXXXX";
        if (!mkdtemp(vzor))
            std::abort();
        return QByteArray(vzor);
    }();
    const QByteArray vstup(reinterpret_cast<const char *>(data), qsizetype(velikost));
    // Every name round-trips through the program's form and the module's 8-bit form.
    const QString jmeno = jmena::zBajtu(vstup);
    if (jmena::naBajty(jmeno) != vstup || jmena::naBajty(jmena::zModulu(jmena::doModulu(jmeno))) != vstup)
        std::abort();
    (void)jmena::kZobrazeni(jmeno);
    QList<QByteArray> vytvorene;
    for (const QByteArray &radek : vstup.split('\n')) {
        const QByteArray nazev = QByteArray(radek).replace('/', '_').replace('\0', '_').left(200);
        if (nazev.isEmpty() || nazev == "." || nazev == ".." || vytvorene.size() >= 20)
            continue;
        const QByteArray cesta = slozka + '/' + nazev;
        const int fd = ::open(cesta.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            vytvorene << cesta;
        }
    }
    const QString cestaSlozky = jmena::zBajtu(slozka) + u'/';
    const QStringList doklady = seznamDokladu(cestaSlozky);
    for (const QString &d : doklady)
        if (!jmena::jeSoubor(cestaSlozky + d))
            std::abort(); // every name listed opens as it was listed
    (void)seznamSouboru(cestaSlozky, QString::fromUtf8(vstup.left(20)));
    const QString nove = DalsiJmenoSouboru(cestaSlozky);
    if (jmena::existuje(cestaSlozky + nove))
        std::abort(); // a new slip never takes a name in use
    for (const QString &d : doklady)
        (void)cisloDokladu(d);
    for (const QByteArray &c : vytvorene)
        ::unlink(c.constData());
    return 0;
}
