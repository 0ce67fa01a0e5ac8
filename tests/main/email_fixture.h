/*
 * Runs the program's mail window against a local SMTP server and temporary databases, without a
 * user. The window opens through the same commands as in the program; a hook receives the modal
 * dialog in place of its normal run, fills it in and returns its result. Accounts, server, sender
 * and database are program-wide variables that SetUp() sets and TearDown() clears. A test calls
 * server() before it sends, and installs its hook before the command that opens the window.
 */
#pragma once
// The mail tests' fixture: the main window over a fresh database with the mail ports, SMTP
// settings for a local server, and a main data list for serial runs.
#include "main_fixture.h"

#include "app/main/extrasbefehle.h"
#include "app/main/mailverdrahtung.h"
#include "comms/mail/emailadressen.h"
#include "comms/mail/emailliste.h"
#include "comms/mail/emailsenden.h"
#include "comms/mail/mailarchiv.h"
#include "comms/mail/mailarchivansicht.h"
#include "comms/mail/mailliste.h"
#include "comms/mail/mailwerkzeuge.h"
#include "platform/report/berichtdesigner.h"
#include "printing/variablenauswahl.h"
#include "platform/report/berichtdruck.h"
#include "comms/mail/mailversand.h"
#include "competitions/common/listendialog.h"
#include "foundation/clock.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/log/protokoll.h"
#include "support/competitions/datenliste_ersatz.h"
#include "support/comms/smtpserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QFontComboBox>
#include <QPrinter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTest>
#include <QTextEdit>

// The main data list of a serial run: one ticked row per name, numbered "001", ...; the
// selected row's record has NUMMER, NAME and EMAIL (name in small letters @example.org).
struct TSerienliste : TDatenlisteErsatz {
    // The callbacks set here capture this, so the object must stay where it is and outlive the run
    // that uses it.
    explicit TSerienliste(const QStringList &namen) : Namen(namen), Sicht(static_cast<int>(namen.size()), 1)
    {
        for (int r = 0; r < Namen.size(); ++r) {
            auto *haken = new QStandardItem;
            haken->setCheckable(true);
            haken->setCheckState(Qt::Checked);
            Sicht.setItem(r, 0, haken);
        }
        sicht = &Sicht;
        waehlen = [this](int z) { Gewaehlt = z; };
        // Builds the record anew from the row selected last, so waehlen has to come first. Row 1
        // gives the number 002: the position plus one, padded with zeros to three digits. With no
        // row selected, value() yields an empty name instead of failing.
        gewaehlt = [this] {
            QSqlRecord satz;
            for (const char *f : {"NUMMER", "NAME", "EMAIL"})
                satz.append(QSqlField(QLatin1String(f), QMetaType(QMetaType::QString)));
            satz.setValue(0, QStringLiteral("%1").arg(Gewaehlt + 1, 3, 10, QLatin1Char('0')));
            satz.setValue(1, Namen.value(Gewaehlt));
            satz.setValue(2, Namen.value(Gewaehlt).toLower() + QStringLiteral("@example.org"));
            return satz;
        };
    }
    QStringList Namen;
    QStandardItemModel Sicht;
    int Gewaehlt = -1;
};

class EmailTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        // The databases come before the main window, so that the window is already created over
        // them. The address book row Vorstand is in place by then as well.
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE) VALUES ('Vorstand', 'vorstand@example.org')"));
        HauptfensterTest::SetUp();
        MailPortsInstallieren();
        ExtrasBefehleRegistrieren();
        TempDir = m_temp.path();
        EmailStandard = 0;
        EmailSave = true;
        EmailSSLVerschl = true;
        EmailAuthent = true;
        EmailKontoname = QStringLiteral("verein");
        EmailKennung = QStringLiteral("ge heim");
        VorwEmailAbsender = QStringLiteral("verein@example.org");
    }
    void TearDown() override
    {
        // The hook goes first, as its function may refer to variables of the finished test. The
        // windows go next, while their database still exists; the database pointer is cleared
        // before the databases themselves are destroyed.
        ModalAusfuehrenSetzen(nullptr);
        // These functions hand out shared windows by reference. Deleting them keeps texts, modes
        // and attachments of one test out of the next.
        delete &EmailSenden();
        delete &EmailAdressen();
        delete &EmailListe();
        BriefAdresse = {};
        HauptfensterTest::TearDown();
        Datenbank = nullptr;
        m_dbs.reset();
        EmailHost.clear();
        EmailKontoname.clear();
        EmailKennung.clear();
        VorwEmailAbsender.clear();
        SmtpZertifikate.clear();
        EmailSave = EmailSSLVerschl = EmailAuthent = false;
    }
    // The server picks its port and certificate, so it has to be running before this call. Its
    // certificate file is named to the mail code, which could not accept the TLS connection
    // otherwise.
    void server(const TSmtpServer &s)
    {
        EmailHost = QStringLiteral("127.0.0.1");
        EmailPort = s.Port();
        SmtpZertifikate = s.ZertifikatDatei();
    }
    // "eMail..." with `ausfuellen` run on the shown window; waits until the window closed.
    void senden(const std::function<void(TEmailSenden &)> &ausfuellen)
    {
        fensterPruefen<TEmailSenden>([&](TEmailSenden *f) {
            f->show();
            ausfuellen(*f);
            // Sending goes on after the click has returned, driven by the event loop. Waiting here
            // keeps the hook from returning while the mail is still under way; after 30 seconds
            // the test fails instead of hanging.
            EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, 30000));
            return f->result();
        });
        Main->Ausfuehren(QStringLiteral("MEmailSenden"));
    }
    // The next modal window goes to `pruefen` (never null) instead of being shown; its answer
    // is the dialog's result.
    template <class F>
    void fensterPruefen(const std::function<int(F *)> &pruefen)
    {
        // Stays in force for later dialogs until it is replaced or cleared. The function is
        // copied, but variables it refers to must still exist when a dialog opens.
        ModalAusfuehrenSetzen([pruefen](QDialog *d) {
            auto *f = qobject_cast<F *>(d);
            EXPECT_NE(f, nullptr);
            return f ? pruefen(f) : 0;
        });
    }
    // Gives -1 when the query fails, so that a failure is not taken for an empty archive.
    int mailZeilen()
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM MAIL"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    QTemporaryDir m_temp;
};
