/*
 * Lays out captioned controls in a grid, packs a control together with its button, and builds a
 * read-only filter line whose two embedded actions are handed back for the caller to connect.
 */
#include "competitions/common/kopfraster.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

TKopfRaster::TKopfRaster(QWidget *seite) : Gitter(new QGridLayout(seite)) {}

void TKopfRaster::Feld(int zeile, int spalte, const char *titel, QWidget *w)
{
    // Each logical column takes two grid columns: spalte 1 puts the caption in grid column 2 and
    // the control in 3.
    Gitter->addWidget(new QLabel(QString::fromUtf8(titel)), zeile, spalte * 2);
    Gitter->addWidget(w, zeile, spalte * 2 + 1);
}

QWidget *TKopfRaster::MitKnopf(QWidget *w, QToolButton *knopf)
{
    auto *box = new QWidget;
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(w, 1);
    h->addWidget(knopf);
    return box;
}

QLineEdit *FilterfeldBauen(QWidget *stil, QAction *&loeschen, QAction *&anwenden)
{
    // Created without a parent, so the caller has to place it; both actions belong to the field
    // and are deleted with it.
    auto *e = new QLineEdit;
    e->setReadOnly(true);
    e->setToolTip(QStringLiteral("Filter anwenden"));
    loeschen = e->addAction(stil->style()->standardIcon(QStyle::SP_DialogResetButton), QLineEdit::TrailingPosition);
    loeschen->setToolTip(QStringLiteral("Filter löschen"));
    anwenden = e->addAction(stil->style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition);
    anwenden->setToolTip(QStringLiteral("Filter anwenden"));
    return e;
}
