/*
 * Builds the input widgets of the set-up windows, each created with a parent that owns it, so
 * callers hold plain pointers and delete nothing.
 */
#pragma once
// Small builders shared by the set-up windows: labelled rows, lists and check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QWidget>

namespace setupui {

// Starts with nothing chosen: index -1 overrides the first entry that addItems selects on its own,
// and listenText reads it as empty.
inline QComboBox *liste(QWidget *p, const QStringList &eintraege, bool frei = false)
{
    auto *c = new QComboBox(p);
    c->addItems(eintraege);
    c->setEditable(frei);
    c->setCurrentIndex(-1);
    return c;
}

// Both ends are included: "Bahn ", 1, 3 gives "Bahn 1", "Bahn 2", "Bahn 3"; an end below the start
// gives an empty list.
inline QStringList nummeriert(const QString &vor, int von, int bis)
{
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << vor + QString::number(i);
    return l;
}

inline QLineEdit *feld(QWidget *p, int max = 0, const QString &hinweis = QString())
{
    auto *e = new QLineEdit(p);
    // With max 0 the line edit keeps Qt's own length limit.
    if (max > 0)
        e->setMaxLength(max);
    e->setToolTip(hinweis);
    return e;
}

inline QCheckBox *box(QWidget *p, const QString &text, const QString &hinweis = QString())
{
    auto *c = new QCheckBox(text, p);
    c->setToolTip(hinweis);
    return c;
}

inline QPushButton *knopf(QWidget *p, const QString &text, const QString &hinweis = QString())
{
    auto *b = new QPushButton(text, p);
    b->setToolTip(hinweis);
    return b;
}

// A field with a small button at its right.
inline QWidget *mitKnopf(QWidget *p, QWidget *feld, QPushButton *knopf)
{
    auto *w = new QWidget(p);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(feld, 1);
    l->addWidget(knopf);
    return w;
}

// Digits only, at most n.
inline QValidator *ziffern(QObject *p, int n)
{
    // The validator matches the whole text: n = 3 accepts "" and "123" but refuses "1234" and
    // "12a".
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(n)), p);
}

inline QString listenText(const QComboBox *c) { return c->currentIndex() >= 0 ? c->currentText() : QString(); }

} // namespace setupui
