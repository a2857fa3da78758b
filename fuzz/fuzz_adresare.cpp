// Where the user's files live: XDG_DATA_HOME and HOME from the input, an installed program whose
// templates are copied. The data folder is always absolute and never the program's own.
#include "settings/adresare.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    static const QString koren = [] {
        char vzor[] = "/tmp/kvitanky-fuzz-adresare-XXXXXX";
        if (!mkdtemp(vzor))
            std::abort();
        const QString k = QString::fromLocal8Bit(vzor);
        QDir().mkpath(k + QStringLiteral("/program/Ses"));
        QFile znacka(k + QStringLiteral("/program/kvitanky-instalace"));
        znacka.open(QIODevice::WriteOnly);
        QFile sablona(k + QStringLiteral("/program/Ses/KvitA.fr3"));
        sablona.open(QIODevice::WriteOnly);
        sablona.write("<Sablona/>");
        QDir().mkpath(k + QStringLiteral("/cwd"));
        return k;
    }();
    const QByteArray vstup(reinterpret_cast<const char *>(data), qsizetype(velikost));
    const qsizetype nula = vstup.indexOf('\n');
    // Kept inside the private folder: the input chooses the rest of the path.
    QByteArray xdg = nula < 0 ? vstup : vstup.left(nula);
    xdg = xdg.replace('\0', '_').replace("..", "__").left(100);
    const bool absolutni = xdg.startsWith('/');
    const QByteArray xdgCesta = absolutni ? QFile::encodeName(koren) + "/xdg" + xdg : xdg;
    setenv("XDG_DATA_HOME", xdgCesta.constData(), 1);
    setenv("HOME", QFile::encodeName(koren + QStringLiteral("/domov")).constData(), 1);
    // Called from a folder of its own: a relative folder taken for an absolute one lands in
    // there, never in the folder the fuzzer was started from (the source tree). libFuzzer's own
    // relative paths need the starting folder back.
    const QString start = QDir::currentPath();
    if (!QDir::setCurrent(koren + QStringLiteral("/cwd")))
        std::abort();
    QStringList chyba;
    const Adresare a = urciAdresare(koren + QStringLiteral("/program/"), &chyba);
    if (!QDir::setCurrent(start))
        std::abort();
    // Absolute by the file system's rule: Qt also calls ":/..." absolute (a resource path).
    if (!a.instalovany || !a.data.startsWith(u'/') || !a.data.endsWith(QStringLiteral("Kvitanky/")))
        std::abort();
    if (!absolutni && !a.data.startsWith(koren + QStringLiteral("/domov/")))
        std::abort(); // a relative XDG_DATA_HOME is ignored
    if (!QDir(koren + QStringLiteral("/cwd")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        std::abort(); // something was made relative to the working folder
    // Every input starts from nothing (and the folder does not fill with a tree per input).
    QDir(koren + QStringLiteral("/xdg")).removeRecursively();
    QDir(koren + QStringLiteral("/domov")).removeRecursively();
    return 0;
}
