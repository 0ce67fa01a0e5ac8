/*
 * Turns a mail request and the global mail settings into an SMTP message, prepares the HTML body
 * with its pictures, and sends in the background. TMailVersand holds at most one worker: m_thread
 * is set in Starten and cleared by a call queued back to the object's own thread, which then emits
 * Fertig. Since m_thread has no lock, Starten and Aktiv belong on that thread.
 */
#include "comms/mail/mailversand.h"
#include "foundation/dateischreiben.h"

#include "data/settings/einstellungen.h"
#include "foundation/state.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

QString SmtpZertifikate;

TSmtpNachricht SmtpNachrichtAusAuftrag(const TEmailAuftrag &a)
{
    TSmtpNachricht n;
    n.Host = EmailHost;
    n.Port = EmailPort > 0 ? EmailPort : 25;
    n.Ssl = EmailSSLVerschl;
    n.Authent = EmailAuthent;
    n.Benutzer = EmailKontoname;
    n.Kennwort = EmailKennung;
    n.Absender = a.Absenderadresse;
    n.AbsenderName = a.Absendername;
    n.Antwort = a.Absenderadresse;
    n.Empfaenger = a.An;
    n.Cc = a.CC;
    n.Bcc = a.BCC;
    n.Betreff = a.Betreff;
    n.HtmlText = a.Nachricht.join(QLatin1Char('\n'));
    n.Inhaltstyp = a.Inhaltstyp;
    n.Anhaenge = a.Anhaenge;
    n.CaDatei = SmtpZertifikate;
    return n;
}

QString HtmlMitBildern(const QTextDocument &dokument, const QString &ordner, const QString &titel, QStringList &bilder)
{
    bilder.clear();
    QScopedPointer<QTextDocument> kopie(dokument.clone());
    kopie->setMetaInformation(QTextDocument::DocumentTitle, titel);
    struct TStelle {
        int pos, laenge;
        QTextImageFormat format;
    };
    // Positions are collected first because setting a format while walking would change the
    // fragments under the iterator. Reformatting leaves the text length alone, so they stay valid.
    QList<TStelle> stellen;
    for (QTextBlock b = kopie->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                stellen.append({it.fragment().position(), it.fragment().length(),
                                it.fragment().charFormat().toImageFormat()});
    QHash<QString, QString> namen;
    for (TStelle &s : stellen) {
        const QString alt = s.format.name();
        if (!namen.contains(alt)) {
            QImage img = dokument.resource(QTextDocument::ImageResource, QUrl(alt)).value<QImage>();
            if (img.isNull())
                img.load(alt);
            // Numbered by the pictures written so far: if the second of three fails, the third
            // becomes Pic2.jpg. A failed one is remembered with an empty name and keeps its old
            // reference.
            const QString neu = QStringLiteral("Pic%1.jpg").arg(bilder.size() + 1);
            const QString pfad = QDir(ordner).filePath(neu);
            QFile::remove(pfad);
            if (!BildSchreiben(img, pfad, "JPG")) {
                namen.insert(alt, QString());
                continue;
            }
            bilder << pfad;
            namen.insert(alt, neu);
        }
        if (namen.value(alt).isEmpty())
            continue;
        QTextCursor c(kopie.data());
        c.setPosition(s.pos);
        c.setPosition(s.pos + s.laenge, QTextCursor::KeepAnchor);
        s.format.setName(namen.value(alt));
        c.setCharFormat(s.format);
    }
    return kopie->toHtml();
}

TMailVersand::TMailVersand(QObject *parent) : QObject(parent) {}

TMailVersand::~TMailVersand()
{
    // A running send still uses this object, so destruction blocks until SmtpSenden has returned.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool TMailVersand::Starten(const TSmtpNachricht &n)
{
    if (m_thread)
        return false;
    m_thread = QThread::create([this, n] {
        QString fehler;
        const bool ok = SmtpSenden(n, fehler);
        QMetaObject::invokeMethod(this, [this, ok, fehler] {
            // The worker may still be finishing after posting this call, and deleting a running
            // QThread aborts the program. Clearing m_thread before Fertig lets a connected slot
            // start the next send at once.
            if (m_thread) {
                m_thread->wait();
                delete m_thread;
                m_thread = nullptr;
            }
            emit Fertig(ok, fehler);
        }, Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}
