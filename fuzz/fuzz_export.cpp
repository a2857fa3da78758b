// The export writers: an overview table of rows from the input (lines, columns split by "|"),
// written as XLS, CSV and XML; the XML must read back as well-formed.
#include "overview/export.h"
#include "overview/prehled.h"
#include "overview/tabulka.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t velikost)
{
    const QString vstup = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(velikost));
    Tabulka tabulka;
    pripravTabulkuPrehledu(tabulka);
    const QStringList radky = vstup.split(u'\n');
    for (qsizetype r = 0; r < radky.size() && r < 200; ++r) {
        tabulka.pridejRadek();
        const QStringList hodnoty = radky[r].split(u'|');
        for (int s = 1; s < tabulka.pocetSloupcu(); ++s)
            tabulka.nastav(tabulka.aktualni(), s, hodnoty.value(s - 1));
    }
    QBuffer xls, csv;
    xls.open(QIODevice::WriteOnly);
    csv.open(QIODevice::WriteOnly);
    QString chyba;
    if (!ExportDoXLS(tabulka, true, xls, &chyba) || !ExportDoCSV(tabulka, true, true, u'|', csv))
        std::abort(); // a buffer never fails
    const QByteArray xml = ExportDoXML(tabulka, QStringLiteral("Prehled"), {QStringLiteral("a"), radky.value(0)});
    QXmlStreamReader cteni(xml);
    while (!cteni.atEnd())
        cteni.readNext();
    if (cteni.hasError())
        std::abort();
    (void)upravPriponu(radky.value(0), QStringLiteral(".xls"));
    return 0;
}
