/*
 * Creates the edits, boxes, buttons and caption rows from which dialog pages are put together, and
 * takes a player photo from the file choice to JPEG bytes and onto a label. The factories return
 * widgets without a parent; they get an owner when a layout installed on a widget takes them in.
 */
#include "club/feldbau.h"
#include "foundation/ui/uebersetzung.h"

#include "competitions/common/speicherhilfe.h"
#include "data/settings/ableitungen.h"
#include "foundation/state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace feldbau {

QString FotoNichtLesbar() { return QStringLiteral("Das gespeicherte Bild kann nicht angezeigt werden."); }

QLineEdit *Zeile(const char *name, int laenge)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (laenge > 0)
        e->setMaxLength(laenge);
    return e;
}

QComboBox *Auswahl(const char *name, int laenge)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(laenge);
    return c;
}

QToolButton *Knopf(const char *name, const char *hinweis)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("…"));
    b->setToolTip(QString::fromUtf8(hinweis));
    return b;
}

QCheckBox *Haken(const char *name, const char *text)
{
    auto *c = new QCheckBox(QString::fromUtf8(text));
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel *Reihe(QGridLayout *g, const char *text, std::initializer_list<QWidget *> w)
{
    // An empty QGridLayout already reports one row, so the first caption lands in row 1, the next
    // in row 2, and row 0 stays empty.
    const int r = g->rowCount();
    auto *l = new QLabel(QString::fromUtf8(text));
    g->addWidget(l, r, 0);
    auto *h = new QHBoxLayout;
    for (QWidget *x : w)
        h->addWidget(x);
    g->addLayout(h, r, 1);
    return l;
}

void Setzen(QComboBox *c, const QString &text)
{
    // A text outside the list gives index -1, which empties the edit; the text therefore has to be
    // set after the index.
    c->setCurrentIndex(c->findText(text));
    c->setEditText(text);
}

void ListenschriftSetzen(QTableWidget *g)
{
    ListenschriftSetzen(g, TabelleFont);
}

void ListenschriftSetzen(QTableWidget *g, const TFontDef &schrift)
{
    if (schrift.Name.isEmpty())
        return;
    g->setFont(SchriftNachQFont(schrift));
    g->horizontalHeader()->setFont(g->font());
    g->verticalHeader()->setFont(g->font());
}

QByteArray FotoWaehlen(QWidget *eltern, const TFotoWahl &waehlen)
{
    static QString letzterFilter;
    const QString filter = QStringLiteral("Bitmap (*.bmp);;JPEG Grafik (*.jpg)");
    QString gewaehlt = letzterFilter.isEmpty() ? QStringLiteral("Bitmap (*.bmp)") : letzterFilter;
    const QString ordner = QDir(Programmordner).filePath(QStringLiteral("Bitmaps"));
    const QString datei = waehlen ? waehlen(ordner, filter, gewaehlt)
                                  : QFileDialog::getOpenFileName(eltern, QStringLiteral("Spielerfoto"), ordner, filter, &gewaehlt);
    QFile f(datei);
    if (datei.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    // Remembered once the file has been opened, so a cancelled dialog keeps the earlier filter.
    letzterFilter = gewaehlt;
    return speicherhilfe::FotoAlsJpeg(f.readAll());
}

bool FotoZeigen(QLabel *l, const QByteArray &bild)
{
    QImage b;
    if (bild.isEmpty() || !b.loadFromData(bild) || b.isNull()) {
        l->clear();
        if (!bild.isEmpty()) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignCenter);
            l->setText(TextUebersetzen(QStringLiteral("Laufzeit"), FotoNichtLesbar()));
        }
        return false;
    }
    // The label needs its final size by now: a picture of 400 x 200 in a label of 100 x 100 is
    // shown as 100 x 50.
    l->setPixmap(QPixmap::fromImage(b).scaled(l->size(), Qt::KeepAspectRatio));
    return true;
}

void MemoBegrenzen(QPlainTextEdit *m, int laenge)
{
    // setPlainText raises textChanged again, but the nested call finds the text at the limit and
    // stops. With a limit of 100, a paste that makes 105 characters keeps the first 100; the
    // cursor, which setPlainText moves to the start, goes back to the end.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, laenge] {
        if (m->toPlainText().size() > laenge) {
            m->setPlainText(m->toPlainText().left(laenge));
            m->moveCursor(QTextCursor::End);
        }
    });
}

} // namespace feldbau
