/*
 * Shows the security question, checks the typed answer and then opens the fields for a new
 * password. Each show event starts again with closed fields and freshly read settings. The wait
 * after wrong answers is kept in AntwortSperre(), outside the dialog, so closing and reopening the
 * window does not shorten it. TimerSperreGo brings button, notice and timer into line with that
 * wait.
 */
#include "app/setup/kennwortabfrage.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/setup/kennwortabfragelogik.h"
#include "app/setup/setupui.h"

#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QTimer>

using namespace setupui;

TKennwortabfrage::TKennwortabfrage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TKennwortabfrage"));
    setWindowTitle(QStringLiteral("Kennwort"));
    auto *g = new QGridLayout(this);
    LGedaechtnisfrage = new QLabel(QStringLiteral("Gedächtnisfrage:"), this);
    EGedaechtnisfrage = feld(this, 50);
    EGedaechtnisfrage->setEchoMode(QLineEdit::Password);
    EGedaechtnisfrage->setReadOnly(true);
    LAntwort = new QLabel(QStringLiteral("Antwort:"), this);
    EAntwort = feld(this, 50);
    // Limits the answer to unaccented letters and digits, without blanks. The field is the
    // validator's parent and deletes it.
    EAntwort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), EAntwort));
    BtnKennwortLesen = knopf(this, QStringLiteral("?"), QStringLiteral("Kennwort lesen"));
    LNeu = new QLabel(QStringLiteral("neues Kennwort:"), this);
    LWiederholen = new QLabel(QStringLiteral("wiederholen:"), this);
    ENeuesKennwort = feld(this, 10);
    ENeuesKennwortWiederholen = feld(this, 10);
    for (QLineEdit *e : {ENeuesKennwort, ENeuesKennwortWiederholen}) {
        e->setEchoMode(QLineEdit::Password);
        // At most ten letters or digits; an empty field also passes here, so the check on saving
        // still has to deal with it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), e));
    }
    BtnKennwortSetzen = knopf(this, QStringLiteral("Kennwort speichern"));
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"));
    BtnSchliessen->setDefault(true);
    LWarten = new QLabel(this);
    g->addWidget(LGedaechtnisfrage, 0, 0);
    g->addWidget(EGedaechtnisfrage, 0, 1, 1, 2);
    g->addWidget(LAntwort, 1, 0);
    g->addWidget(EAntwort, 1, 1);
    g->addWidget(BtnKennwortLesen, 1, 2);
    g->addWidget(LWarten, 2, 0, 1, 3);
    g->addWidget(LNeu, 3, 0);
    g->addWidget(ENeuesKennwort, 3, 1, 1, 2);
    g->addWidget(LWiederholen, 4, 0);
    g->addWidget(ENeuesKennwortWiederholen, 4, 1, 1, 2);
    g->addWidget(BtnKennwortSetzen, 5, 1);
    g->addWidget(BtnSchliessen, 5, 2);
    TimerSperre = new QTimer(this);
    // Ticks once a second because the notice counts down in seconds.
    TimerSperre->setInterval(1000);

    connect(BtnKennwortLesen, &QPushButton::clicked, this, &TKennwortabfrage::BtnKennwortLesenClick);
    connect(BtnKennwortSetzen, &QPushButton::clicked, this, &TKennwortabfrage::BtnKennwortSetzenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(TimerSperre, &QTimer::timeout, this, &TKennwortabfrage::TimerSperreGo);
    for (QPushButton *b : {BtnKennwortLesen, BtnKennwortSetzen, BtnSchliessen})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    HintergrundSetzen(this, ColorHinweis);
    FensterSkalieren(this, DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TKennwortabfrage::showEvent(QShowEvent *e)
{
    // Runs before the base class handles the event, so fields opened in an earlier showing are
    // closed again.
    FormActivate();
    QDialog::showEvent(e);
}

// Empties both password fields whether it opens or closes them, so no typed password remains for
// the next use.
void TKennwortabfrage::neuSichtbar(bool an)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LNeu, LWiederholen, ENeuesKennwort, ENeuesKennwortWiederholen,
                                                      BtnKennwortSetzen}) {
        w->setVisible(an);
        w->setEnabled(an);
    }
    ENeuesKennwort->clear();
    ENeuesKennwortWiederholen->clear();
}

void TKennwortabfrage::FormActivate()
{
    neuSichtbar(false);
    EinstellungenNeuLesen({{QStringLiteral("Sicherheit"), {QStringLiteral("Frage"), QStringLiteral("Antwort")}}});
    EGedaechtnisfrage->setText(Frage);
    // Later checks compare with this copy, which stays the same until the next show event.
    m_antwort = SicherheitAntwort;
    // A wait from an earlier showing may still be running, so button and countdown must be right
    // from the start.
    TimerSperreGo();
}

void TKennwortabfrage::TimerSperreGo()
{
    const qint64 rest = AntwortSperre().RestMs();
    BtnKennwortLesen->setEnabled(rest == 0);
    // Rounds up to full seconds: 29001 ms shows 30 and 1 ms shows 1, so the notice never says 0
    // while the button is still disabled.
    LWarten->setText(rest == 0 ? QString()
                               : TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Bitte %1 Sekunden warten !"))
                                     .arg((rest + 999) / 1000));
    // The timer is started only when idle, because starting a running QTimer begins its interval
    // anew.
    if (rest == 0)
        TimerSperre->stop();
    else if (!TimerSperre->isActive())
        TimerSperre->start();
}

void TKennwortabfrage::BtnKennwortLesenClick()
{
    // An empty answer returns before the check and so does not count as a wrong one.
    if (EAntwort->text().isEmpty())
        return;
    if (AntwortSperre().Pruefen(EAntwort->text(), m_antwort) == TAntwortSperre::Richtig) {
        neuSichtbar(true);
        ENeuesKennwort->setFocus();
    }
    // Needed after a wrong answer too: the third one starts the wait, and this call disables the
    // button at once.
    TimerSperreGo();
}

void TKennwortabfrage::BtnKennwortSetzenClick()
{
    try {
        // The lambda is called only after the two entries have passed the check. What it throws
        // passes through AdminKennwortSetzen to the catch below.
        const QString fehler = AdminKennwortSetzen(ENeuesKennwort->text(), ENeuesKennwortWiederholen->text(),
                                                   [](const QString &neu) {
                                                       if (!Datenbank)
                                                           return;
                                                       auto d = Datenbank->Serverdienst();
                                                       d->Verbinden();
                                                       d->KennwortAendern(DatenbankBenutzer, neu);
                                                       d->Trennen();
                                                   });
        // After a rejected entry the fields stay open with their text, so it can be corrected
        // without answering again.
        if (!fehler.isEmpty()) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), fehler));
            return;
        }
        // DatenbankPasswort already holds the new password here, and the database object's
        // settings are brought up to it.
        if (Datenbank) {
            TServerEinstellungen e = Datenbank->Einstellungen();
            e.Kennwort = DatenbankPasswort;
            Datenbank->EinstellungenSetzen(e);
        }
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Kennwort konnte nicht geändert werden !")), f.Text());
    }
    // Reached after success and after a database error alike; another attempt then needs the
    // answer again.
    neuSichtbar(false);
}
