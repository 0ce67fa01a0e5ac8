// The editor's tools beyond text and placeholders: tables, pictures, links made while typing,
// the font boxes' checks, the page set-up and the state of the save commands.
#include "printing/richtext.h"
#include "foundation/prozessstart.h"
#include "printing/lineal.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Rows and columns of a new table; false when cancelled.
bool tabellengroesse(QWidget *eltern, int &zeilen, int &spalten)
{
    // The dialog lives on the stack and owns the boxes and buttons through its layout. zeilen and
    // spalten are written after Ok, so a cancelled dialog leaves the caller's values alone.
    QDialog d(eltern);
    d.setWindowTitle(QStringLiteral("Tabelle einfügen"));
    auto *f = new QFormLayout(&d);
    auto *z = new QSpinBox;
    z->setRange(1, 100);
    z->setValue(2);
    auto *s = new QSpinBox;
    s->setRange(1, 20);
    s->setValue(2);
    f->addRow(QStringLiteral("Zeilen:"), z);
    f->addRow(QStringLiteral("Spalten:"), s);
    auto *k = new QDialogButtonBox;
    k->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    k->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(k, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(k, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(k);
    if (ModalZeigen(&d) != QDialog::Accepted)
        return false;
    zeilen = z->value();
    spalten = s->value();
    return true;
}

} // namespace

void TRichtext::werkzeugeAnlegen(QMenu *einfuegen, QToolBar *leiste)
{
    const auto tabelle = [this] {
        int z = 0, s = 0;
        if (tabellengroesse(this, z, s))
            TabelleEinfuegen(z, s);
    };
    // The filter lists what the installed image plugins can read, joined with blanks, such as
    // "*.bmp *.png". A cancelled file dialog returns an empty name and nothing is inserted.
    const auto bild = [this] {
        QStringList filter;
        for (const QByteArray &f : QImageReader::supportedImageFormats())
            filter << QStringLiteral("*.") + QString::fromLatin1(f);
        const QString d = QFileDialog::getOpenFileName(this, QStringLiteral("Bild einfügen"), QString(),
                                                       QStringLiteral("Bilder (%1)").arg(filter.join(QLatin1Char(' '))));
        if (!d.isEmpty())
            BildEinfuegen(d);
    };
    einfuegen->addAction(QStringLiteral("Hyperlink..."), this, [this] { LinkBearbeiten(); });
    einfuegen->addAction(QStringLiteral("Tabelle..."), this, tabelle);
    einfuegen->addAction(QStringLiteral("Bild..."), this, bild);
    auto *tabellenknopf = new QToolButton;
    tabellenknopf->setText(QStringLiteral("Tabelle"));
    tabellenknopf->setToolTip(QStringLiteral("Tabelle einfügen"));
    connect(tabellenknopf, &QToolButton::clicked, this, tabelle);
    leiste->addWidget(tabellenknopf);

    // Typed text is not added to the lists. SchriftUebernehmen relies on this, as it accepts a
    // font by finding it in the box.
    CSchrift->setInsertPolicy(QComboBox::NoInsert);
    CGroesse->setInsertPolicy(QComboBox::NoInsert);
    connect(CSchrift, &QComboBox::textActivated, this, [this](const QString &t) { SchriftUebernehmen(t); });
    connect(CSchrift->lineEdit(), &QLineEdit::editingFinished, this, [this] { SchriftUebernehmen(CSchrift->lineEdit()->text()); });
    connect(CGroesse, &QComboBox::textActivated, this, [this](const QString &t) { GroesseUebernehmen(t); });
    connect(CGroesse->lineEdit(), &QLineEdit::editingFinished, this, [this] { GroesseUebernehmen(CGroesse->lineEdit()->text()); });

    // Key presses arrive at the editor itself but mouse events at its viewport, so eventFilter has
    // to be installed on both.
    Editor->installEventFilter(this);
    Editor->viewport()->installEventFilter(this);
}

bool TRichtext::LinkBearbeiten()
{
    // This is a copy of the editor's cursor, so selecting the word under the caret does not change
    // the selection the user sees. With neither a selection nor a word there is nothing to link
    // and the result is false.
    QTextCursor c = Editor->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    if (!c.hasSelection())
        return false;
    QString ziel = c.charFormat().anchorHref();
    if (KennwortEingeben(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Linkziel:")), false, ziel) != mrOk)
        return false;
    ziel = ziel.trimmed();
    QTextCharFormat f;
    f.setAnchor(!ziel.isEmpty());
    f.setAnchorHref(ziel);
    f.setFontUnderline(!ziel.isEmpty());
    if (ziel.isEmpty())
        f.clearForeground();
    else
        f.setForeground(QColor(Qt::blue));
    c.mergeCharFormat(f);
    if (ziel.isEmpty()) {
        // an emptied target takes the link's colour away as well
        QTextCharFormat ohne;
        // Merging carries over just the properties that are set, so a cleared foreground cannot
        // remove the blue. The normal text colour has to be written explicitly.
        ohne.setForeground(Editor->palette().text());
        c.mergeCharFormat(ohne);
    }
    return true;
}

void TRichtext::TabelleEinfuegen(int zeilen, int spalten)
{
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(3);
    tf.setCellSpacing(0);
    // the caret goes into the first cell
    QTextCursor c = Editor->textCursor();
    c.insertTable(zeilen, spalten, tf);
    // insertTable moved the copy c, not the editor's own caret, so the position is written back.
    Editor->setTextCursor(c);
}

bool TRichtext::BildEinfuegen(const QString &datei)
{
    const QImage img(datei);
    if (img.isNull()) {
        HinweisZeigen(QStringLiteral("Das Bild kann nicht gelesen werden !"), datei);
        return false;
    }
    const QUrl name = QUrl::fromLocalFile(datei);
    // The picture is registered under the same name the image format carries; the document finds
    // it by that name when it draws. The size is the picture's own in pixels, without fitting it
    // to the page.
    Editor->document()->addResource(QTextDocument::ImageResource, name, img);
    QTextImageFormat f;
    f.setName(name.toString());
    f.setWidth(img.width());
    f.setHeight(img.height());
    Editor->textCursor().insertImage(f);
    return true;
}

// Signals a refused font or size and counts it in Pieptoene.
void TRichtext::piepen()
{
    ++Pieptoene;
    QApplication::beep();
}

void TRichtext::LinealAusSeite()
{
    // The page layout is read in millimetres and the ruler gets a tenth of that, centimetres: a
    // page 210 mm wide with a left margin of 25 mm gives 21.0 and 2.5.
    const QPageLayout l = seite()->pageLayout();
    const QMarginsF r = l.margins(QPageLayout::Millimeter);
    Lineal->RaenderSetzen(r.left() / 10.0, r.right() / 10.0, l.fullRect(QPageLayout::Millimeter).width() / 10.0);
}

// Created on first use and kept until the destructor deletes it, so callers must not delete the
// returned printer.
QPrinter *TRichtext::seite()
{
    if (!m_seite)
        m_seite = new QPrinter(QPrinter::HighResolution);
    return m_seite;
}

// The search ignores case but wants the whole name. The format takes the list's spelling, so
// "arial" typed by hand becomes "Arial" if the box holds that. An unknown name changes nothing.
bool TRichtext::SchriftUebernehmen(const QString &name)
{
    if (CSchrift->findText(name, Qt::MatchFixedString) < 0) {
        piepen();
        return false;
    }
    QTextCharFormat cf;
    cf.setFontFamilies({CSchrift->itemText(CSchrift->findText(name, Qt::MatchFixedString))});
    Editor->mergeCurrentCharFormat(cf);
    Editor->setFocus();
    return true;
}

// Accepts whole numbers from 1 to 400 with blanks around them: " 12 " sets 12 points, while
// "10.5", an empty text or 0 beeps and leaves the format as it was.
bool TRichtext::GroesseUebernehmen(const QString &groesse)
{
    bool ok = false;
    const int s = groesse.trimmed().toInt(&ok);
    if (!ok || s < 1 || s > 400) {
        piepen();
        return false;
    }
    QTextCharFormat cf;
    cf.setFontPointSize(s);
    Editor->mergeCurrentCharFormat(cf);
    Editor->setFocus();
    return true;
}

bool TRichtext::LinkBilden() { return AdresseVerlinken(Editor, false); }

// Looks at the text of the current paragraph up to the caret and links an address that ends
// exactly there. The result is true when a new link was made. A selection, no match or an existing
// link leaves the text unchanged.
bool AdresseVerlinken(QTextEdit *editor, bool mailadressen)
{
    QTextCursor c = editor->textCursor();
    if (c.hasSelection())
        return false;
    const int ende = c.position();
    const QString block = c.block().text().left(ende - c.block().position());
    QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("((?:https?://|ftp://|www\\.)[^\\s,;<>\"]+)$"), QRegularExpression::CaseInsensitiveOption)
            .match(block);
    QString ziel;
    if (m.hasMatch()) {
        ziel = m.captured(1);
        if (ziel.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            ziel.prepend(QStringLiteral("http://"));
    } else if (mailadressen) {
        m = QRegularExpression(QStringLiteral("([\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+)$")).match(block);
        if (!m.hasMatch())
            return false;
        ziel = QStringLiteral("mailto:") + m.captured(1);
    } else {
        return false;
    }
    const QString adresse = m.captured(1);
    c.setPosition(ende - static_cast<int>(adresse.size()));
    c.setPosition(ende, QTextCursor::KeepAnchor);
    // An existing link keeps its target, which may differ from the text shown, when a separator is
    // typed behind it.
    if (c.charFormat().isAnchor())
        return false;
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(ziel);
    f.setFontUnderline(true);
    f.setForeground(QColor(Qt::blue));
    c.mergeCharFormat(f);
    // what is typed after the link is plain text again
    QTextCharFormat weiter = editor->currentCharFormat();
    weiter.setAnchor(false);
    weiter.setAnchorHref(QString());
    weiter.setFontUnderline(false);
    weiter.clearForeground();
    editor->setCurrentCharFormat(weiter);
    return true;
}

// Ends a print run that is still open, so its painter and letter copy are freed with the editor.
TRichtext::~TRichtext()
{
    SerienbriefBeenden();
    delete m_seite;
}

// The filter sees a separator key before the editor inserts it, so the caret still stands directly
// behind the address when LinkBilden looks. The event is passed on afterwards, and the key is
// typed as usual.
bool TRichtext::eventFilter(QObject *o, QEvent *e)
{
    if (o == Editor && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const int t = k->key();
        if (t == Qt::Key_Tab || t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Space || t == Qt::Key_Comma
            || t == Qt::Key_Semicolon)
            LinkBilden();
    } else if (o == Editor->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // a click on a link with Ctrl held opens it
        const auto *m = static_cast<QMouseEvent *>(e);
        // anchorAt expects viewport coordinates, which is what a mouse event sent to the viewport
        // delivers.
        const QString ziel = Editor->anchorAt(m->position().toPoint());
        if (!ziel.isEmpty() && (m->modifiers() & Qt::ControlModifier))
            DesktopOeffnen(QUrl(ziel));
    }
    return QMainWindow::eventFilter(o, e);
}
