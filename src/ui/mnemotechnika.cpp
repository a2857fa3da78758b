#include "mnemotechnika.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mnemotechnika {

namespace {

bool jePismeno(QChar znak)
{
    // Letters without diacritics: every keyboard layout gives them with Alt.
    return (znak >= u'a' && znak <= u'z') || (znak >= u'A' && znak <= u'Z');
}

// The position of the text's own mark, or -1.
qsizetype znacka(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

QString oznac(const QString &text, QString &obsazene)
{
    if (text.isEmpty())
        return text;
    const qsizetype vlastni = znacka(text);
    if (vlastni >= 0) {
        obsazene += text[vlastni + 1].toLower();
        return text;
    }
    auto volne = [&](qsizetype i) { return jePismeno(text[i]) && !obsazene.contains(text[i].toLower()); };
    qsizetype vybrano = -1;
    // The start of a word first, then any letter.
    for (qsizetype i = 0; i < text.size() && vybrano < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && volne(i))
            vybrano = i;
    for (qsizetype i = 0; i < text.size() && vybrano < 0; ++i)
        if (volne(i))
            vybrano = i;
    if (vybrano < 0)
        return text; // every letter is taken: the control stays reachable by Tab
    obsazene += text[vybrano].toLower();
    return text.left(vybrano) + u'&' + text.mid(vybrano);
}

void tlacitkaOkna(QWidget *okno, QString obsazene)
{
    const QList<QAbstractButton *> tlacitka = okno->findChildren<QAbstractButton *>();
    // Marks set by hand first, so that the others keep clear of them.
    for (QAbstractButton *tlacitko : tlacitka)
        if (znacka(tlacitko->text()) >= 0)
            oznac(tlacitko->text(), obsazene);
    for (QAbstractButton *tlacitko : tlacitka)
        if (!tlacitko->text().isEmpty() && !tlacitko->inherits("QToolButton"))
            tlacitko->setText(oznac(tlacitko->text(), obsazene));
}

void polozkyMenu(QMenu *menu)
{
    QString obsazene;
    for (QAction *akce : menu->actions())
        if (!akce->isSeparator())
            akce->setText(oznac(akce->text(), obsazene));
}

QString listaMenu(QMenuBar *lista)
{
    QString obsazene;
    for (QAction *akce : lista->actions()) {
        akce->setText(oznac(akce->text(), obsazene));
        if (QMenu *menu = akce->menu())
            polozkyMenu(menu);
    }
    return obsazene;
}

QString bez(const QString &text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                vysledek += u'&';
            ++i;
            if (i < text.size() && text[i] != u'&')
                vysledek += text[i];
            continue;
        }
        vysledek += text[i];
    }
    return vysledek;
}

} // namespace mnemotechnika
