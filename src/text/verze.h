#pragma once

// The language version as the settings file stores it: 0 Czech, 1 Slovak. Any other number is
// kept as it was read and written back unchanged; it finds no text in the table, no print module
// and no report template, and the configuration dialog shows it as the nearest choice (Slovak
// above 1, none below 0). A stored number becomes a Verze as it is read; cislo() is the way back,
// for the file and for the module's interface.
class Verze
{
public:
    constexpr Verze() = default;
    constexpr Verze(int cislo) : m_cislo(cislo) {} // NOLINT: the stored number is the version

    static constexpr Verze ceska() { return Verze(0); }
    static constexpr Verze slovenska() { return Verze(1); }

    constexpr int cislo() const { return m_cislo; }
    constexpr bool jeCeska() const { return m_cislo == 0; }
    constexpr bool jeSlovenska() const { return m_cislo == 1; }
    // One of the two versions the program has texts, words and a print module for.
    constexpr bool znama() const { return jeCeska() || jeSlovenska(); }

    friend constexpr bool operator==(Verze, Verze) = default;

private:
    int m_cislo = 0;
};
