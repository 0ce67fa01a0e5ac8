/*
 * Looks up a caller in the table ADRESSEN and shows the result in a dialog. AnruferSuchen fills a
 * TAnrufer, from which the TAnruf constructor takes the two read-only fields; an empty
 * Adressnummer in it disables the button that accepts the dialog. The window position is read in
 * the constructor and written back in done, both through the section "Anruf" of the settings file.
 */
#include "comms/telefon/anruf.h"

#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "foundation/inifile.h"
#include "foundation/state.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

TAnrufer AnruferSuchen(const QString &gemeldet)
{
    TAnrufer a;
    // The query compares the number as a whole: a reported "891234" is searched as "0891234", so
    // an address stored as "089 1234" is not found.
    a.Nummer = QLatin1Char('0') + gemeldet;
    // Without a database or the table the caller still comes back, with the number alone.
    if (!Datenbank || !Datenbank->TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return a;
    try {
        QSqlQuery q = SqlVorbereiten(*Datenbank, QStringLiteral("SELECT NUMMER, VORNAME, NAME FROM ADRESSEN "
                                                                "WHERE TEL = :n OR MOBIL = :n ORDER BY NUMMER"));
        q.bindValue(QStringLiteral(":n"), a.Nummer);
        SqlAusfuehren(q, QStringLiteral("Die Adressen konnten nicht gelesen werden"));
        if (q.next()) {
            a.Adressnummer = q.value(0).toString();
            // Trimming drops the joining space when the first name or the name is empty.
            a.Name = (q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString()).trimmed();
        }
    } catch (const std::exception &) {
        // a call is shown without a name when the addresses cannot be read
    }
    return a;
}

TAnruf::TAnruf(const TAnrufer &anrufer, QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Anruf"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    v->addLayout(f);
    ENummer = new QLineEdit(anrufer.Nummer);
    EName = new QLineEdit(anrufer.Name);
    for (QLineEdit *e : {ENummer, EName})
        e->setReadOnly(true);
    f->addRow(QStringLiteral("Nummer:"), ENummer);
    f->addRow(QStringLiteral("Name:"), EName);
    auto *h = new QHBoxLayout;
    v->addLayout(h);
    BtnAufrufen = new QPushButton(QStringLiteral("&Aufrufen"));
    BtnAufrufen->setToolTip(QStringLiteral("Adresse aufrufen"));
    BtnAufrufen->setDefault(true);
    BtnAufrufen->setEnabled(!anrufer.Adressnummer.isEmpty());
    BtnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    h->addStretch();
    h->addWidget(BtnAufrufen);
    h->addWidget(BtnAbbrechen);
    connect(BtnAufrufen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    const IniFile ini(Einstellungsdatei);
    if (ini.hasKey(QStringLiteral("Anruf"), QStringLiteral("Left")))
        move(ini.readInt(QStringLiteral("Anruf"), QStringLiteral("Left")), ini.readInt(QStringLiteral("Anruf"), QStringLiteral("Top")));
}

// Both buttons and closing the window end up here. The position is saved ahead of the base call,
// which hides the dialog.
void TAnruf::done(int ergebnis)
{
    if (!Einstellungsdatei.isEmpty()) {
        IniFile ini(Einstellungsdatei);
        ini.writeInt(QStringLiteral("Anruf"), QStringLiteral("Left"), x());
        ini.writeInt(QStringLiteral("Anruf"), QStringLiteral("Top"), y());
        ini.save();
    }
    QDialog::done(ergebnis);
}
