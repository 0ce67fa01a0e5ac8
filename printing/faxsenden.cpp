#include "printing/faxsenden.h"

#include "data/settings/einstellungen.h"
#include "foundation/ui/uiumgebung.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFaxSenden::TFaxSenden(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fax senden ?"));
    setToolTip(QStringLiteral("Deckblatt und Spielbericht senden"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    EFax = new QLineEdit;
    EFax->setMaxLength(20);
    EFax->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition)
        ->setToolTip(QStringLiteral("Fax versenden"));
    EAbsender = new QLineEdit;
    EAbsender->setMaxLength(50);
    EAbsender->setToolTip(QStringLiteral("Faxempfänger eintragen"));
    EDeckblatt = new QLineEdit;
    EDeckblatt->setMaxLength(100);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    EDeckblatt->addAction(style()->standardIcon(QStyle::SP_FileIcon), QLineEdit::TrailingPosition);
    f->addRow(QStringLiteral("Faxnr.:"), EFax);
    f->addRow(QStringLiteral("Absender:"), EAbsender);
    f->addRow(QStringLiteral("Deckblatt:"), EDeckblatt);
    l->addLayout(f);
    auto *k = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    k->addStretch();
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    l->addLayout(k);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(new QAction(QStringLiteral("Hintergrundfarbe..."), this));
    HintergrundSetzen(this, ColorHinweis);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}
