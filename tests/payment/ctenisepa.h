#pragma once

// The tests' reading of a SEPA batch as the bank reads it: the ISO schema's verdict (xmllint)
// and the texts of the elements that matter, in document order.

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Empty when the file at cesta is valid against the schema; else xmllint's complaint.
inline QString chybaPodleSchematu(const QString &cesta, const QString &schema)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, cesta});
    if (!xmllint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run: libxml2-utils is one of the packages");
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0)
        return QString::fromLocal8Bit(xmllint.readAllStandardError());
    return {};
}

// Each element's texts by its name; IBAN, BICFI and Ctry carry the party they belong to, as
// "CdtrAcct:SK…", "DbtrAgt:…", "Cdtr:SK". An element InstdAmt's currency is under "Ccy".
// The reader's error, if any, is under "chyba".
inline QHash<QString, QStringList> ctiSepa(const QByteArray &xml)
{
    QHash<QString, QStringList> hodnoty;
    QXmlStreamReader r(xml);
    QStringList cesta;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            cesta << r.name().toString();
            if (r.name() == u"InstdAmt")
                hodnoty[QStringLiteral("Ccy")] << r.attributes().value(QStringLiteral("Ccy")).toString();
        } else if (r.isEndElement()) {
            cesta.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            const QString &jmeno = cesta.last();
            const bool seStranou = jmeno == u"IBAN" || jmeno == u"BICFI" || jmeno == u"Ctry";
            hodnoty[jmeno] << (seStranou && cesta.size() >= 3 ? cesta[cesta.size() - 3] + u':' : QString()) + r.text().toString();
        }
    }
    if (r.hasError())
        hodnoty[QStringLiteral("chyba")] << r.errorString();
    return hodnoty;
}
