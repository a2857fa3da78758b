#pragma once

#include <QStringList>

#include <utility>
#include <variant>

// Why something failed: a reason code and its arguments (a path, a value, the system's
// description). The core returns it and never words it; the window that shows the failure
// chooses the text, in the user's language.
template <typename Duvod>
struct Neuspech {
    Duvod duvod;
    QStringList argumenty;
};

template <typename Duvod>
Neuspech<Duvod> neuspech(Duvod duvod, QStringList argumenty = {})
{
    return {duvod, std::move(argumenty)};
}

// A value, or why there is none (like std::expected, which C++20 lacks).
template <typename T, typename Duvod>
class Vysledek
{
public:
    Vysledek(T hodnota) : m_stav(std::in_place_index<0>, std::move(hodnota)) {}
    Vysledek(Neuspech<Duvod> chyba) : m_stav(std::in_place_index<1>, std::move(chyba)) {}

    bool uspech() const { return m_stav.index() == 0; }
    explicit operator bool() const { return uspech(); }

    // Only after uspech().
    const T &hodnota() const { return std::get<0>(m_stav); }
    T &hodnota() { return std::get<0>(m_stav); }
    const T &operator*() const { return hodnota(); }
    const T *operator->() const { return &hodnota(); }

    // Only after a failure.
    Duvod duvod() const { return std::get<1>(m_stav).duvod; }
    const QStringList &argumenty() const { return std::get<1>(m_stav).argumenty; }

private:
    std::variant<T, Neuspech<Duvod>> m_stav;
};

// Done, or why not.
template <typename Duvod>
class Vysledek<void, Duvod>
{
public:
    Vysledek() = default;
    Vysledek(Neuspech<Duvod> chyba) : m_chyba(std::move(chyba)), m_uspech(false) {}

    bool uspech() const { return m_uspech; }
    explicit operator bool() const { return uspech(); }
    Duvod duvod() const { return m_chyba.duvod; }
    const QStringList &argumenty() const { return m_chyba.argumenty; }

private:
    Neuspech<Duvod> m_chyba{};
    bool m_uspech = true;
};
