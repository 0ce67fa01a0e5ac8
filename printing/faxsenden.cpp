#include "printing/faxsenden.h"

#include "data/settings/einstellungen.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QString a(const char *t) { return TextUebersetzen(QStringLiteral("Allgemein"), QString::fromUtf8(t)); }
QString h(const char *t) { return TextUebersetzen(QStringLiteral("Hinweis"), QString::fromUtf8(t)); }
} // namespace

TFaxSenden::TFaxSenden(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(a("Fax senden ?"));
    setToolTip(h("Deckblatt und Spielbericht senden"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    EFax = new QLineEdit;
    EFax->setMaxLength(20);
    EFax->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition)
        ->setToolTip(h("Fax versenden"));
    EAbsender = new QLineEdit;
    EAbsender->setMaxLength(50);
    EAbsender->setToolTip(h("Faxempfänger eintragen"));
    EDeckblatt = new QLineEdit;
    EDeckblatt->setMaxLength(100);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_FileIcon), QLineEdit::TrailingPosition);
    f->addRow(a("Faxnr.:"), EFax);
    f->addRow(a("Absender:"), EAbsender);
    f->addRow(a("Deckblatt:"), EDeckblatt);
    l->addLayout(f);
    auto *k = new QHBoxLayout;
    BtnOk = new QPushButton(a("Ok"));
    BtnOk->setToolTip(h("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(a("Abbrechen"));
    k->addStretch();
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    l->addLayout(k);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(new QAction(a("Hintergrundfarbe..."), this));
    HintergrundSetzen(this, ColorHinweis);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}
