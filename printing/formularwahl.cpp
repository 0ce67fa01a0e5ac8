/*
 * Builds and fills the form selection rows that several dialogs share. FormularzeilenBauen creates
 * the controls and hands them to the caller, who then passes the boxes to the two filling
 * functions. These do not block signals, so slots already connected to a box run while it is
 * filled.
 */
#include "printing/formularwahl.h"

#include "foundation/ui/werte.h"
#include "printing/druckformular.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QWidget *FeldMitKnopf(QWidget *feld, QPushButton *knopf)
{
    // The layout makes both widgets children of w. Callers may append more through w->layout(), as
    // the import field window does.
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(feld, 1);
    l->addWidget(knopf);
    return w;
}

void FormularzeilenBauen(QFormLayout *f, const QList<QPair<QString, QWidget *>> &mitte, TFormularzeilen z)
{
    // z is a copy, but its members are references, so these assignments set the caller's own
    // pointers.
    z.Gruppe = new QComboBox;
    z.Gruppe->setObjectName(QStringLiteral("CFormulargruppe"));
    z.Gruppe->setToolTip(QStringLiteral("Formulargruppe im Wettkampf"));
    z.Gruppen = new QPushButton(QStringLiteral("..."));
    z.Gruppen->setToolTip(QStringLiteral("Formulargruppen verwalten"));
    f->addRow(QStringLiteral("Formulargruppe:"), FeldMitKnopf(z.Gruppe, z.Gruppen));
    for (const auto &[titel, feld] : mitte)
        f->addRow(titel, feld);
    z.Formular = new QComboBox;
    z.Formular->setObjectName(QStringLiteral("EFormular"));
    z.Formular->setEditable(true);
    // chosen from the list or the catalogue, not typed
    z.Formular->lineEdit()->setReadOnly(true);
    z.Formular->setToolTip(QStringLiteral("Formular bearbeiten"));
    z.Katalog = new QPushButton(QStringLiteral("..."));
    z.Katalog->setToolTip(QStringLiteral("Ausgabeformulare"));
    f->addRow(QStringLiteral("Formular:"), FeldMitKnopf(z.Formular, z.Katalog));
    z.Gestalten = new QPushButton(QStringLiteral("Formular gestalten..."));
    z.Gestalten->setToolTip(QStringLiteral("Formular gestalten"));
    f->addRow(QString(), z.Gestalten);
}

void FormulargruppenFuellen(QComboBox *box, const QString &gruppe)
{
    box->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), box);
    // A group missing from the list is appended so that it can be selected.
    if (!gruppe.isEmpty() && box->findText(gruppe) < 0)
        box->addItem(gruppe);
    box->setCurrentIndex(box->findText(gruppe));
}

void FormulardateienFuellen(QComboBox *box, const QSqlDatabase &db, const QString &gruppe, const QString &art,
                            const QString &kanal)
{
    box->clear();
    for (const TFormularZeile &z : TDruckformular::FormulareLaden(db, gruppe, kanal))
        if (z.Formularart == art && !z.Datei.isEmpty() && box->findText(z.Datei) < 0)
            box->addItem(z.Datei);
    // An editable box, as built above, shows this file even if the list lacks it.
    box->setCurrentText(TDruckformular::DateiSuchen(db, gruppe, art, kanal));
}
