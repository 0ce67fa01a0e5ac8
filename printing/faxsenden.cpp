/*
 * Builds a dialog of three text fields and two buttons in its constructor; the buttons merely end
 * it with accept or reject, and the entries stay readable in the public fields.
 */
#include "printing/faxsenden.h"

#include "data/settings/einstellungen.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/drucktexte.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using drucktexte::hinweis;
using drucktexte::allgemein;
} // namespace

TFaxSenden::TFaxSenden(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(allgemein("Fax senden ?"));
    setToolTip(hinweis("Deckblatt und Spielbericht senden"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    // The fields are created without a parent. Once their layouts are part of the dialog's layout
    // they belong to the dialog, which deletes them.
    EFax = new QLineEdit;
    // The limit also holds for text set by code: setText() cuts off whatever goes beyond it.
    EFax->setMaxLength(20);
    EFax->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition)
        ->setToolTip(hinweis("Fax versenden"));
    EAbsender = new QLineEdit;
    EAbsender->setMaxLength(50);
    EAbsender->setToolTip(hinweis("Faxempfänger eintragen"));
    EDeckblatt = new QLineEdit;
    EDeckblatt->setMaxLength(100);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_FileIcon), QLineEdit::TrailingPosition);
    f->addRow(allgemein("Faxnr.:"), EFax);
    f->addRow(allgemein("Absender:"), EAbsender);
    f->addRow(allgemein("Deckblatt:"), EDeckblatt);
    l->addLayout(f);
    auto *k = new QHBoxLayout;
    BtnOk = new QPushButton(allgemein("Ok"));
    BtnOk->setToolTip(hinweis("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(allgemein("Abbrechen"));
    k->addStretch();
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    l->addLayout(k);
    // With this policy Qt builds the context menu from the widget's own actions, so the action
    // added next becomes its entry.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(new QAction(allgemein("Hintergrundfarbe..."), this));
    HintergrundSetzen(this, ColorHinweis);
    // Scaling comes after all widgets are in place; a size of 100 or less leaves the dialog as it
    // is.
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}
