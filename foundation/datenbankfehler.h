#pragma once
// The error a database operation raises to its caller: a German text for the user, with the
// server's own message appended where there is one. Never carries a password.
#include <QString>
#include <stdexcept>

class TDatenbankFehler : public std::runtime_error {
public:
    explicit TDatenbankFehler(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &Text() const { return m_text; }

private:
    QString m_text;
};
