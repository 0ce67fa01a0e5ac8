/*
 * Moves values between settings and controls for the options pages, and holds the helpers that
 * build their form rows. Zeigen and Lesen both run the page's single table of rows through
 * Abgleichen; the direction given to TFeldtabelle tells them apart. The combo box functions keep a
 * stored value that the list has no entry for, so showing and reading a page does not lose it.
 * TZeile extends a row: Feld collects its control, and the Verein functions pass its text on.
 */
#include "app/options/seiten/seite.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "data/db/clubeinstellungen.h"
#include "app/options/optionenaktionen.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void TextWaehlen(QComboBox *c, const QString &text)
{
    // findText gives -1 for an unknown text, which leaves nothing chosen; an empty text may end
    // that way.
    c->setCurrentIndex(c->findText(text));
    if (c->currentIndex() >= 0 || text.isEmpty())
        return;
    if (c->isEditable()) {
        c->setEditText(text);
    } else {
        // a stored value the list no longer offers stays chosen, so OK keeps it
        c->addItem(text);
        c->setCurrentIndex(c->count() - 1);
    }
}

namespace {
const char *const UngezeigterIndex = "varnixUngezeigterIndex";
}

void IndexZeigen(QComboBox *c, int index)
{
    c->setCurrentIndex(index);
    // Qt turns an index outside the list into -1, so the real number is kept in a property: with 5
    // entries, 7 shows no choice and IndexLesen still returns 7. An empty QVariant removes what an
    // earlier call left.
    c->setProperty(UngezeigterIndex, index < 0 || index >= c->count() ? QVariant(index) : QVariant());
}

int IndexLesen(const QComboBox *c)
{
    const QVariant behalten = c->property(UngezeigterIndex);
    // Once the user picks an entry, currentIndex is 0 or more and wins over the kept number.
    return c->currentIndex() < 0 && behalten.isValid() ? behalten.toInt() : c->currentIndex();
}

TOptionenSeite::TOptionenSeite(int nummer, const QString &name, IOptionenRahmen &rahmen)
    : Nummer(nummer), m_rahmen(rahmen)
{
    setObjectName(name);
}

void TOptionenSeite::Zeigen(const TOptionenWerte &w)
{
    // vorZeigen may change the values, so it works on a copy; nachZeigen gets the caller's
    // unchanged ones.
    TOptionenWerte k = w;
    vorZeigen(k);
    TFeldtabelle t(ERichtung::Zeigen);
    Abgleichen(t, k);
    nachZeigen(w);
}

void TOptionenSeite::Lesen(TOptionenWerte &w)
{
    TFeldtabelle t(ERichtung::Lesen);
    Abgleichen(t, w);
}

namespace seitenbau {

QString T(const char *text) { return TextNachGruppe(QStringLiteral("Optionen"), QString::fromUtf8(text)); }

QVBoxLayout *spalte(QWidget *seite) { return new QVBoxLayout(seite); }

QFormLayout *gruppe(QVBoxLayout *l, const char *titel)
{
    auto *g = new QGroupBox(QString::fromUtf8(titel));
    auto *f = new QFormLayout(g);
    l->addWidget(g);
    return f;
}

QCheckBox *check(QFormLayout *f, const char *text)
{
    auto *c = new QCheckBox(QString::fromUtf8(text));
    f->addRow(c);
    return c;
}

QLineEdit *edit(QFormLayout *f, const char *label, int max)
{
    auto *e = new QLineEdit;
    if (max > 0)
        e->setMaxLength(max);
    f->addRow(QString::fromUtf8(label), e);
    return e;
}

QLineEdit *zahlEdit(QFormLayout *f, const char *label, int stellen)
{
    QLineEdit *e = edit(f, label, stellen);
    e->setMaximumWidth(80);
    return e;
}

QLineEdit *kennwortEdit(QFormLayout *f, const char *label, bool zeichenPruefen)
{
    QLineEdit *e = edit(f, label);
    e->setEchoMode(QLineEdit::Password);
    if (!zeichenPruefen)
        return e;
    // Runs when the user leaves the field or presses Enter, not when code sets the text. With e as
    // the context object the connection ends with the field.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (!KennwortZeichenZulaessig(e->text())) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Passwort ist nicht korrekt !")));
            e->clear();
        }
    });
    return e;
}

QComboBox *combo(QFormLayout *f, const char *label, const QStringList &items, bool editierbar)
{
    auto *c = new QComboBox;
    c->addItems(items);
    c->setEditable(editierbar);
    f->addRow(QString::fromUtf8(label), c);
    return c;
}

QPushButton *knopf(QFormLayout *f, const char *text, const char *hinweis)
{
    auto *b = new QPushButton(QString::fromUtf8(text));
    if (hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    f->addRow(b);
    return b;
}

QStringList nummern(int von, int bis, const QString &vor)
{
    // Both ends count: 1 to 3 with "COM" gives COM1, COM2, COM3, and von above bis gives an empty
    // list.
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << vor + QString::number(i);
    return l;
}

void hinweisNichtVerfuegbar(QFormLayout *f)
{
    auto *l = new QLabel(QString::fromUtf8(NichtVerfuegbar));
    l->setWordWrap(true);
    f->addRow(l);
}

void pfadHinweis(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) { e->setToolTip(t); });
}

void dateiWaehlen(QWidget *eltern, QLineEdit *e, const QString &filter, const QString &start)
{
    const QString d = QFileDialog::getOpenFileName(eltern, QStringLiteral("Datei öffnen"),
                                                   e->text().isEmpty() ? start : e->text(), filter);
    if (!d.isEmpty())
        e->setText(d);
}

void ordnerWaehlen(QWidget *eltern, QLineEdit *e, const QString &vorgabe)
{
    const QString start = e->text().isEmpty() ? vorgabe : e->text();
    const QString o = QFileDialog::getExistingDirectory(eltern, QStringLiteral("Pfad suchen"), start);
    if (!o.isEmpty())
        e->setText(o);
}

QString beschriftung(QFormLayout *f, QWidget *feld)
{
    // The field's row must have a label that ends in its colon, since the last character is cut
    // without a look at it: "Port:" gives "Port".
    return f->labelForField(feld)->property("text").toString().chopped(1);
}

void neuBeschriften(QComboBox *c, const QStringList &items)
{
    // clear drops the choice, so its position is saved first; the new items must therefore come in
    // the old order.
    const int i = c->currentIndex();
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(i);
}

}  // namespace seitenbau

QString VereinsText(bool wert)
{
    return KonfigText(wert);
}

TZeile &TZeile::Feld(QWidget *steuer)
{
    // Without a window steuer is null and nothing is collected; returning the row lets further
    // calls be chained.
    if (m_t.Steuerelemente && steuer)
        m_t.Steuerelemente->push_back(steuer);
    return *this;
}

void TZeile::Verein(const char *art, const char *name)
{
    if (m_t.Richtung == ERichtung::Verein && m_t.VereinSchreiben)
        m_t.VereinSchreiben(QString::fromLatin1(art), QString::fromLatin1(name), m_text);
}

void TZeile::VereinVerschleiert(const char *art, const char *name)
{
    if (m_t.Richtung == ERichtung::Verein && m_t.VereinSchreiben)
        m_t.VereinSchreiben(QString::fromLatin1(art), QString::fromLatin1(name), KennwortVerschleiern(m_text));
}
