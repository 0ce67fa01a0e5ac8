/*
 * Builds the mail options page and links its widgets to the global mail settings. Three tick boxes
 * stand for a single choice of mailer: the click handlers keep them exclusive, and Felder turns
 * them into a number from 0 to 2, or -1 for none. Freigeben lets the account fields follow the
 * authentication box. The test message is sent with the values WerteLesen returns at that moment,
 * not with the globals.
 */
#include "app/options/seiten/email.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"
#include "comms/mail/emailadressen.h"
#include "printing/variablenauswahl.h"

#include <QAction>
#include <QFormLayout>
#include <QPushButton>
#include <QStyle>

using namespace seitenbau;

TSeiteEmail::TSeiteEmail(TEmailFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(13, QStringLiteral("PanelEmail"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Mailer");
    ui.CBDirekt = check(f, "Varnix Versand");
    ui.CBDirektMapi = check(f, "Standardmailer");
    ui.CBMapi = check(f, "Standardmailer mit Dialog");
    ui.CBEmailSave = check(f, "Mail speichern");
    ui.EEmailHost = edit(f, "Mail Server:");
    ui.EEmailPort = zahlEdit(f, "Port:", 5);
    ui.LEmailStandard = knopf(f, "Standard", "Standardport verwenden");
    ui.CBEmailAuthent = check(f, "Postausgangsserver mit Authentifizierung");
    ui.CBEmailSSLVerschl = check(f, "SSL Verschlüsselung");
    ui.EEmailKontoname = edit(f, "Kontoname:");
    ui.EEmailKennung = kennwortEdit(f, "Kennwort:");
    f = gruppe(l, "Mail");
    ui.EEmailVon = edit(f, "Name:");
    ui.EEmailAbsender = edit(f, "Absender:");
    ui.EEmailAn = edit(f, "Adresse:");
    ui.EEmailAn->setToolTip(QStringLiteral("email Adressliste"));
    // the address book drops down and gives the chosen entry's name
    QAction *aufklappen = ui.EEmailAn->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    // Only the arrow opens the address book, so the field can still be typed in freely.
    connect(aufklappen, &QAction::triggered, this, [this] { EEmailAdresseInitPopup(); });
    ui.EEmailBetreff = edit(f, "Standardbetreff:");
    ui.BtnEmailBetreffVariablen = knopf(f, "Platzhalter einfügen...", "Variablenauswahl");
    connect(ui.BtnEmailBetreffVariablen, &QPushButton::clicked, this, [this] { VariablenauswahlFuerEdit(ui.EEmailBetreff); });
    ui.BtnTestnachricht = knopf(f, "Testnachricht", "Nachricht mit den Einstellungen senden");
    l->addStretch();
    // Makes the boxes act like radio buttons: the clicked one is ticked and the others are
    // cleared. A click on the ticked box ticks it again, so the user cannot clear all three.
    // setChecked does not emit clicked, so the handler does not start itself again.
    for (QCheckBox *c : {ui.CBDirekt, ui.CBDirektMapi, ui.CBMapi})
        connect(c, &QCheckBox::clicked, this, [this, c] {
            for (QCheckBox *o : {ui.CBDirekt, ui.CBDirektMapi, ui.CBMapi})
                o->setChecked(o == c);
        });
    // Changes only the edit; the setting follows through the EmailPort row.
    connect(ui.LEmailStandard, &QPushButton::clicked, this, [this] { ui.EEmailPort->setText(QStringLiteral("25")); });
    // toggled also fires when loading changes the tick, so the account fields follow a stored
    // value as well as a click.
    connect(ui.CBEmailAuthent, &QCheckBox::toggled, this, [this] { Freigeben(); });
    connect(ui.BtnTestnachricht, &QPushButton::clicked, this, [this] { BtnTestnachrichtClick(); });
}

void TSeiteEmail::Felder(TFeldtabelle &t, TEmailFelder &ui, TOptionenWerte &w)
{
    // The ticked mailer of three, -1 none.
    t.eigen(
        w.EmailStandard,
        umgerechnet([] { return EmailStandard >= 0 && EmailStandard <= 2 ? EmailStandard : -1; },
                    [](int n) {
                        // With no box ticked the number is -1 and the setting keeps its value.
                        // Reading works the other way round: a stored 5 becomes -1, and no box is
                        // ticked.
                        if (n >= 0 && n <= 2)
                            EmailStandard = n;
                    }),
        [&ui](int n) {
            // A value of -1 matches none of the comparisons and so clears all three boxes.
            ui.CBDirekt->setChecked(n == 0);
            ui.CBDirektMapi->setChecked(n == 1);
            ui.CBMapi->setChecked(n == 2);
        },
        [&ui] { return ui.CBDirekt->isChecked() ? 0 : ui.CBDirektMapi->isChecked() ? 1 : ui.CBMapi->isChecked() ? 2 : -1; });
    t.haken(ui.CBEmailSave, w.EmailSave, EmailSave);
    t.text(ui.EEmailHost, w.EmailHost, EmailHost);
    t.zahl(ui.EEmailPort, w.EmailPort, EmailPort);
    t.haken(ui.CBEmailAuthent, w.EmailAuthent, EmailAuthent);
    t.haken(ui.CBEmailSSLVerschl, w.EmailSSL, EmailSSLVerschl);
    t.text(ui.EEmailKontoname, w.EmailKontoname, EmailKontoname);
    t.text(ui.EEmailKennung, w.EmailKennung, EmailKennung);
    // This row and the next three also carry a group and a key through Verein, unlike the server
    // and account rows above. The key is the name of the setting.
    t.text(ui.EEmailVon, w.EmailVon, VorwEmailVon).Verein("email", "VorwEmailVon");
    t.text(ui.EEmailAbsender, w.EmailAbsender, VorwEmailAbsender).Verein("email", "VorwEmailAbsender");
    t.text(ui.EEmailAn, w.EmailAn, VorwEmailAn).Verein("email", "VorwEmailAn");
    t.text(ui.EEmailBetreff, w.EmailBetreff, VorwEmailBetreff).Verein("email", "VorwEmailBetreff");
}

void TSeiteEmail::Freigeben()
{
    // The fields are only disabled, not cleared, so the account name and password are still there
    // when the box is ticked again.
    ui.EEmailKontoname->setEnabled(ui.CBEmailAuthent->isChecked());
    ui.EEmailKennung->setEnabled(ui.CBEmailAuthent->isChecked());
}

void TSeiteEmail::BtnTestnachrichtClick()
{
    // TestnachrichtSenden gives the reason for a failure in fehler, which becomes the text of the
    // notice. After a success this method shows nothing.
    QString fehler;
    if (!TestnachrichtSenden(m_rahmen.WerteLesen(), QString(), fehler))
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Testnachricht wurde nicht gesendet:")), fehler);
}

void TSeiteEmail::EEmailAdresseInitPopup() { AdressbuchNameWaehlen(ui.EEmailAn); }
