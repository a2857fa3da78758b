#pragma once

#include "platform/duvod.h"

#include <QStringList>

#include <utility>
#include <variant>

// Why something failed: a reason code and its arguments (a path, a value, the system's
// description). The core returns it and never words it; the window that shows the failure
// chooses the text, in the user's language.
template <typename Proc>
struct Neuspech {
    Proc duvod;
    QStringList argumenty;
    Duvod system; // the system's reason, where the system refused
};

template <typename Proc>
Neuspech<Proc> neuspech(Proc duvod, QStringList argumenty = {}, Duvod system = {})
{
    return {duvod, std::move(argumenty), std::move(system)};
}

// A value, or why there is none (like std::expected, which C++20 lacks).
template <typename T, typename Proc>
class Vysledek
{
public:
    Vysledek(T hodnota) : m_stav(std::in_place_index<0>, std::move(hodnota)) {}
    Vysledek(Neuspech<Proc> chyba) : m_stav(std::in_place_index<1>, std::move(chyba)) {}

    bool uspech() const { return m_stav.index() == 0; }
    explicit operator bool() const { return uspech(); }

    // Only after uspech().
    const T &hodnota() const { return std::get<0>(m_stav); }
    T &hodnota() { return std::get<0>(m_stav); }
    const T &operator*() const { return hodnota(); }
    const T *operator->() const { return &hodnota(); }

    // Only after a failure.
    Proc duvod() const { return std::get<1>(m_stav).duvod; }
    const QStringList &argumenty() const { return std::get<1>(m_stav).argumenty; }
    const Duvod &system() const { return std::get<1>(m_stav).system; }

private:
    std::variant<T, Neuspech<Proc>> m_stav;
};

// Done, or why not.
template <typename Proc>
class Vysledek<void, Proc>
{
public:
    Vysledek() = default;
    Vysledek(Neuspech<Proc> chyba) : m_chyba(std::move(chyba)), m_uspech(false) {}

    bool uspech() const { return m_uspech; }
    explicit operator bool() const { return uspech(); }
    Proc duvod() const { return m_chyba.duvod; }
    const QStringList &argumenty() const { return m_chyba.argumenty; }
    const Duvod &system() const { return m_chyba.system; }

private:
    Neuspech<Proc> m_chyba{};
    bool m_uspech = true;
};
