#pragma once

// What the benchmarks share: a folder of generated slips and the time since a start.
#include "documents/doklad.h"

#include <QDir>
#include <QElapsedTimer>

inline double msOd(const QElapsedTimer &hodiny)
{
    return double(hodiny.nsecsElapsed()) / 1e6;
}

// pocet slips 001.slo ... in slozka, each with its own recipient, account, symbol and amount.
inline void vytvor(const QString &slozka, int pocet)
{
    QDir().mkpath(slozka);
    for (int i = 1; i <= pocet; ++i) {
        TPlatba p;
        p[pole::Nazev] = QStringLiteral("Příjemce číslo %1").arg(i);
        p[pole::Ulice] = QStringLiteral("Hlavní %1").arg(i % 300);
        p[pole::Obec] = QStringLiteral("Město");
        p[pole::PSC] = QStringLiteral("110 00");
        p[pole::PredcisliUctu] = QStringLiteral("000019");
        p[pole::CisloUctu] = QString::number(1000000 + i);
        p[pole::KodBanky] = QStringLiteral("0800");
        p[pole::VariabilniSymbol] = QString::number(i);
        p[pole::UcelPlatby] = QStringLiteral("Nájem");
        p[pole::Castka] = QString::number(i % 10000);
        p[pole::CastkaDesetiny] = QStringLiteral("50");
        QString chyba;
        zapisDoklad(slozka + QString::number(i).rightJustified(3, u'0') + QStringLiteral(".slo"), p);
    }
}
