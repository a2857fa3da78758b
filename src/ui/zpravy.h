#pragma once

#include <QList>
#include <QString>

#include <functional>

// Every box of the program goes through here. Tests replace the Zobrazovac and answer the
// boxes without a screen; they also count the beeps.
namespace zpravy {

enum class Ikona { Informace, Varovani, Otaznik, Stop };

// The answers keep the Windows button codes: callers and tests compare with them.
enum Odpoved { Zadna = 0, Ok = 1, Zrusit = 2, Ano = 6, Ne = 7 };

struct Box {
    Ikona ikona = Ikona::Informace;
    QString titulek;
    QString text;
    QList<Odpoved> tlacitka;
    Odpoved vychozi = Ok;
};

using Zobrazovac = std::function<Odpoved(const Box &)>;

// Replaces the seam; an empty function restores the real message boxes.
void nastavZobrazovac(Zobrazovac zobrazovac);
Odpoved zobraz(const Box &box);

void nastavPipani(std::function<void()> pipani);
// The system's default beep, for a key that an edit field refuses.
void pipni();

// The program's name in the current language; the caption of every box without its own.
void nastavTitulAplikace(const QString &titul);
QString titulAplikace();

} // namespace zpravy

void ZobrazZpravu(const QString &text);
void ZobrazInformaci(const QString &titulek, const QString &text);
void ZobrazVarovani(const QString &titulek, const QString &text);
// Styles 1 and 2: Yes, No; 3 and 4: Yes, No, Cancel; 1 and 3 with the question icon, 2 and 4
// with the warning icon; No is the default in every style. Other styles show nothing.
int Dotaz(const QString &titulek, const QString &text, int styl);

// The general error box: stop icon, OK, the application title; a full stop is appended when the
// text's last character comes after "." in the code page.
QString textChyby(const QString &text);
void ZobrazChybu(const QString &text);
