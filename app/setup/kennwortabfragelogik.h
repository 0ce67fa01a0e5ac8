#pragma once
// Recovery of the administrator password, window-free: the check of the answer to the security
// question (stored as a salted hash), the growing wait after repeated wrong answers, and the
// change of the administrator password on the database server and in the settings.
#include <QString>
#include <functional>

// Stored answer: a hash is checked as such; an answer stored before hashing (plain text) must
// match exactly. An empty stored answer matches nothing.
bool AntwortPasst(const QString &eingabe, const QString &gespeichert);
// The form in which an answer is stored (section Sicherheit, key Antwort).
QString AntwortSpeicherform(const QString &antwort);

// Wrong answers in this run of the program. From the third wrong answer on, the next check is
// refused for a wait that doubles with each further wrong answer (30 s, 60 s, ... at most
// 15 minutes). Time comes from the system tick (Uhr::tickMs), so tests move it.
class TAntwortSperre {
public:
    enum TErgebnis { Richtig, Falsch, Gesperrt };
    TErgebnis Pruefen(const QString &eingabe, const QString &gespeichert);
    qint64 RestMs() const;           // 0 when a check may run now
    int Fehlversuche() const { return m_fehler; }
    void Zuruecksetzen();

private:
    int m_fehler = 0;
    qint64 m_gesperrtBis = 0;
};
// The one lock of the program.
TAntwortSperre &AntwortSperre();

// Sets a new administrator password: checks it (the three notices of the dialog), lets
// `serverAendern` change it on the database server (raises TDatenbankFehler; not called for a
// local embedded database), then takes it into memory and writes it scrambled to the settings.
// A stored plain answer is written again as a hash. Returns the notice that stopped it, or empty.
QString AdminKennwortSetzen(const QString &neu, const QString &wiederholung,
                            const std::function<void(const QString &neu)> &serverAendern);
