/*
 * Builds the password form and handles its two buttons, one saving a password with its question
 * and answer, the other checking an answer. No value passes through the field table, so what is
 * typed here takes effect only through a button.
 */
#include "app/options/seiten/sicherheit.h"

#include "foundation/dialoghook.h"
#include "app/options/optionenaktionen.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteSicherheit::TSeiteSicherheit(TSicherheitFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(30, QStringLiteral("PanelSicherheit"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Sicherheit");
    ui.EPasswort = kennwortEdit(f, "Administratorkennwort:");
    ui.EWiederholen = kennwortEdit(f, "wiederholen:");
    ui.EPasswort->setMaxLength(10);
    ui.EWiederholen->setMaxLength(10);
    ui.EFrage = edit(f, "Gedächtnisfrage:", 50);
    // The check for characters is turned off here, so the answer may hold ones that the password
    // fields refuse.
    ui.EAntwort = kennwortEdit(f, "Antwort:", false);
    ui.EAntwort->setMaxLength(30);
    ui.BtnKennwortSpeichern = knopf(f, "Kennwort speichern", "Kennwort speichern");
    ui.BtnKennwortLesen = knopf(f, "Kennwort lesen", "Kennwort lesen");
    ui.LKennwort = new QLabel(QStringLiteral("Kennwort"));
    ui.LPassHint = new QLabel(QStringLiteral("Passwörter stimmen nicht überein !"));
    f->addRow(ui.LKennwort);
    f->addRow(ui.LPassHint);
    l->addStretch();
    connect(ui.BtnKennwortSpeichern, &QPushButton::clicked, this, [this] { BtnKennwortSpeichernClick(); });
    connect(ui.BtnKennwortLesen, &QPushButton::clicked, this, [this] { BtnKennwortLesenClick(); });
}

void TSeiteSicherheit::Aktivieren()
{
    // Stays hidden until BtnKennwortLesenClick finds the answer right.
    ui.LKennwort->hide();
}

void TSeiteSicherheit::Gezeigt()
{
    ui.LPassHint->hide();
}

void TSeiteSicherheit::BtnKennwortSpeichernClick()
{
    const QString fehler = AdminKennwortPruefen(ui.EPasswort->text(), ui.EWiederholen->text(), ui.EFrage->text(),
                                                ui.EAntwort->text());
    // An empty text means that the check passed; otherwise it is the notice to show, and nothing
    // is saved.
    if (!fehler.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), fehler));
        return;
    }
    AdminKennwortSpeichern(ui.EPasswort->text(), ui.EFrage->text(), ui.EAntwort->text(), ServerKennwortAendern);
}

void TSeiteSicherheit::BtnKennwortLesenClick()
{
    // Taken away first, so the result of an earlier click does not stand while the new answer is
    // checked.
    ui.LKennwort->hide();
    QString frage;
    const bool richtig = SicherheitsantwortPruefen(ui.EAntwort->text(), frage);
    // The question from the check replaces what the field held, even when the answer is wrong.
    ui.EFrage->setText(frage);
    ui.LKennwort->setVisible(richtig);
}
