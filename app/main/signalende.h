#pragma once
// SIGTERM and SIGINT end the program through its event loop: the signal handler only writes the
// signal number into a pipe; a socket notifier reads it on the UI thread, where the program
// saves the games in play, closes its databases and leaves the loop.
#include <QObject>

class QSocketNotifier;

class TSignalEnde : public QObject {
    Q_OBJECT
public:
    explicit TSignalEnde(QObject *parent = nullptr);
    ~TSignalEnde() override;
    TSignalEnde(const TSignalEnde &) = delete;
    TSignalEnde &operator=(const TSignalEnde &) = delete;

    // False when the pipe or the handlers could not be set up (the signals then keep their
    // default action).
    bool Bereit() const { return m_notifier != nullptr; }

signals:
    void Empfangen(int signal);

private:
    void lesen();
    QSocketNotifier *m_notifier = nullptr;
};

// After a termination signal: every slot whose game has begun is saved as its automatic save
// does, the lane operation stops, the databases are closed and the event loop ends with 0.
void ProgrammNachSignalBeenden(int signal);
