#pragma once
// Sending the mail request: the SMTP message from the request and the mail settings, the
// HTML body with its pictures as "Pic<n>.jpg" files, and one send at a time on a worker thread.
#include "comms/mail/emailauftrag.h"
#include "comms/mail/smtpversand.h"

#include <QObject>
#include <QThread>

class QTextDocument;

// Trust store for the mail server's certificate (PEM file); empty: the system's.
extern QString SmtpZertifikate;

// The message by the mail settings (EmailHost, EmailPort, TLS, login) and the request.
TSmtpNachricht SmtpNachrichtAusAuftrag(const TEmailAuftrag &a);

// The document as HTML with the page title; its pictures written as JPEG files "Pic1.jpg",
// "Pic2.jpg", ... into `ordner` (existing ones overwritten) and referenced by these names.
QString HtmlMitBildern(const QTextDocument &dokument, const QString &ordner, const QString &titel, QStringList &bilder);

// Runs SmtpSenden on a thread of its own; `Fertig` arrives on the owner's thread.
class TMailVersand : public QObject {
    Q_OBJECT
public:
    explicit TMailVersand(QObject *parent = nullptr);
    ~TMailVersand() override;
    // False while a send is still under way.
    bool Starten(const TSmtpNachricht &n);
    bool Aktiv() const { return m_thread != nullptr; }

signals:
    void Fertig(bool ok, const QString &fehler);

private:
    QThread *m_thread = nullptr;
};
