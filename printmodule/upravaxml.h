#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A template's XML edited in place: the file's bytes are kept as they are, and a change replaces
// only the bytes it must (one attribute's value, one element's text, one element added or
// removed). Comments, attribute order, line breaks, indentation and elements the module does not
// know stay byte for byte. Any encoding that keeps ASCII as ASCII is edited; characters the
// file's encoding lacks are written as character references.
namespace px42 {

struct AtributXml {
    QByteArray jmeno;
    qsizetype od = 0;                       // the attribute's name
    qsizetype hodnotaOd = 0, hodnotaDo = 0; // between the quotation marks
    char uvozovka = '"';
};

struct PrvekXml {
    QByteArray jmeno;
    int rodic = -1;
    int hloubka = 0;
    qsizetype od = 0;          // the '<' of the start tag
    qsizetype konecZnacky = 0; // one past the start tag's '>'
    qsizetype obsahOd = 0, obsahDo = 0;
    qsizetype konec = 0;       // one past the end tag (the start tag for an empty element)
    bool prazdny = false;      // <Name ... />
    bool maPotomky = false;
    QList<AtributXml> atributy;

    const AtributXml *atribut(QByteArrayView jmeno) const;
};

class UpravaXml
{
public:
    enum class Kodovani { Utf8, Cp1250, Ascii };

    // Reads the structure; false, with the reason, for what this editor cannot keep intact.
    bool nacti(const QByteArray &bajty, QString *chyba);
    const QByteArray &bajty() const { return m_bajty; }
    Kodovani kodovani() const { return m_kodovani; }

    const QList<PrvekXml> &prvky() const { return m_prvky; }
    // The children of the first page element (the items of the template), as indexes into prvky.
    const QList<int> &polozky() const { return m_polozky; }
    int stranka() const { return m_stranka; }

    // The attribute's value as written, entities decoded; empty when it is missing.
    QString atribut(int prvek, QByteArrayView jmeno) const;
    bool maAtribut(int prvek, QByteArrayView jmeno) const;

    // Each change reads the structure again; false when the element cannot take it.
    bool nastavAtribut(int prvek, QByteArrayView jmeno, const QString &hodnota);
    bool odeberAtribut(int prvek, QByteArrayView jmeno);
    bool nastavText(int prvek, const QString &text);
    // A new element (already in the file's encoding) after the item za, or as the last item of the
    // page for -1, on a line of its own with the same indentation. Returns its index in prvky.
    int vlozPrvek(const QByteArray &xml, int za);
    bool odeberPrvek(int prvek);
    QByteArray xmlPrvku(int prvek) const;

    // A text in the file's encoding, escaped for an attribute value or for an element's content.
    QByteArray zakoduj(const QString &text, bool doAtributu) const;

private:
    bool prectiStrukturu(QString *chyba);
    QString dekoduj(qsizetype od, qsizetype po) const;
    QByteArray konecRadku() const;

    QByteArray m_bajty;
    Kodovani m_kodovani = Kodovani::Utf8;
    QList<PrvekXml> m_prvky;
    QList<int> m_polozky;
    int m_stranka = -1;
};

// A length in millimetres as the templates write it: at most two decimals, no trailing zeros.
QString textMm(double mm);

} // namespace px42
