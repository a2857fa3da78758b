#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// An error that ends the handler it happens in; the handler's wrapper shows its text in the
// general error box and the program goes on.
class Chyba : public std::exception
{
public:
    explicit Chyba(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// Runs one event handler. No exception ever leaves it, so none crosses the Qt event loop.
// Returns false when the handler ended with an error.
bool chranene(const std::function<void()> &obsluha) noexcept;

// connect() whose slot runs inside chranene().
template<typename Odesilatel, typename Signal, typename Funkce>
QMetaObject::Connection napoj(Odesilatel *odesilatel, Signal signal, const QObject *kontext, Funkce funkce)
{
    return QObject::connect(odesilatel, signal, kontext, [funkce](auto &&...argumenty) {
        chranene([&] {
            if constexpr (std::is_invocable_v<const Funkce &, decltype(argumenty)...>)
                funkce(std::forward<decltype(argumenty)>(argumenty)...);
            else
                funkce();
        });
    });
}
