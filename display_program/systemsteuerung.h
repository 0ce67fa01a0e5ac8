#pragma once
// Requests to the operating system: switching the PC off or restarting it through the login
// manager, and the configured remote-support program.
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

class TSystemsteuerung {
public:
    virtual ~TSystemsteuerung() = default;
    // Asks the login manager; true when it accepted the request.
    virtual bool ausschalten(bool neustart) = 0;
};

// The login manager over the system bus (org.freedesktop.login1, PowerOff/Reboot).
class TLogindSteuerung : public TSystemsteuerung {
public:
    bool ausschalten(bool neustart) override;
    QString letzterFehler() const { return m_fehler; }

private:
    QString m_fehler;
};

// The remote-support program: a command line of the settings, started and ended by the display.
class TFernwartung : public QObject {
    Q_OBJECT
public:
    explicit TFernwartung(QObject *parent = nullptr);
    ~TFernwartung() override;

    // Program and arguments; an empty command line means the program file "TeamViewerQS" in
    // the program folder.
    void einstellen(const QString &befehlszeile, const QString &programmordner);
    QString programm() const { return m_programm; }
    QStringList argumente() const { return m_argumente; }
    // Starts the program when it exists and is not already running; false otherwise.
    bool starten();
    // Ends the program this display started.
    void beenden();
    bool laeuft() const;

private:
    QString m_programm;
    QStringList m_argumente;
    QString m_ordner;
    QProcess *m_prozess = nullptr;
};
