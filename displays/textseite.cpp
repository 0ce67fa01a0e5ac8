// The rich-text and the picture page of the advert pages.
#include "displays/werbeseiten.h"
#include "foundation/ui/helpers_ui.h"
#include "displays/werkzeugbilder.h"

#include "displays/fensterhilfe.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/rtf/rtfleser.h"
#include "platform/rtf/rtfschreiber.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

namespace {

// Reads a seconds field. Text that is no whole number, an empty field included, counts as 20, the
// value SeiteLaden also uses for a NULL time: " 15 " gives 15, "abc" gives 20.
int zeitWert(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 20;
}

// Saves a page under the typed name: a new name is added, an existing one after the question.
bool seiteSpeichern(TNamenwahl *wahl, int art, const TWerbeseite &seite)
{
    const QString name = wahl->currentText().trimmed();
    if (name.isEmpty())
        return false;
    // The names are read afresh from the database, not from the box, so a page stored since the
    // box was filled also brings the question. Any answer but mrJa leaves the stored page
    // untouched.
    const bool vorhanden = Werbelisten().SeitenNamenLaden(art).contains(name);
    if (vorhanden && FrageJaNein(QStringLiteral("Vorhandene Konfiguration überschreiben !")) != mrJa)
        return false;
    // Starts as false and is set only from the result of SeiteSpeichern, so a save that does not
    // get that far counts as failed for the callers too.
    bool ok = false;
    AnzeigeSicher([&] { ok = Werbelisten().SeiteSpeichern(art, name, seite); });
    // Overwriting a page adds no second entry to the box; only a name it does not hold yet is
    // appended and made current.
    if (ok && wahl->findText(name) < 0) {
        wahl->addItem(name);
        wahl->setCurrentText(name);
    }
    return ok;
}

} // namespace

// ---------------------------------------------------------------- text page

TTextSeite::TTextSeite(int art, bool loeschfrageMitWirklich, QWidget *parent)
    : QWidget(parent), Art(art), m_wirklich(loeschfrageMitWirklich)
{
    // Builds the rows from top to bottom and connects the signals last, because the lambdas reach
    // the widgets through the members set here. The page is the Qt parent of what it creates, so
    // nothing is deleted by hand.
    auto *haupt = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Textseite:"), this));
    CText = new TNamenwahl(this);
    kopf->addWidget(CText);
    BtnTextNeu = AnzeigeWerkzeug(this, TWerkzeugbild::Speichern, QStringLiteral("Textseite speichern"));
    BtnTextLoeschen = AnzeigeWerkzeug(this, TWerkzeugbild::Loeschen, QStringLiteral("Textseite löschen"));
    kopf->addWidget(BtnTextNeu);
    kopf->addWidget(BtnTextLoeschen);
    kopf->addStretch();
    haupt->addLayout(kopf);

    auto *leiste = new QHBoxLayout;
    BtnFett = AnzeigeWerkzeug(this, TWerkzeugbild::Fett, QStringLiteral("Fett"));
    BtnKursiv = AnzeigeWerkzeug(this, TWerkzeugbild::Kursiv, QStringLiteral("Kursiv"));
    BtnUnterstrichen = AnzeigeWerkzeug(this, TWerkzeugbild::Unterstrichen, QStringLiteral("Unterstrichen"));
    BtnFarbe = AnzeigeWerkzeug(this, TWerkzeugbild::Textfarbe, QStringLiteral("Ändern der Farbe für den markierten Text"));
    BtnHintergrund = AnzeigeWerkzeug(this, TWerkzeugbild::Hintergrundfarbe, QStringLiteral("Ändert die Hintergrundfarbe des markierten Texts"));
    BtnAbsatzfarbe = AnzeigeWerkzeug(this, TWerkzeugbild::Absatzfarbe, QStringLiteral("Absatzfarbe"));
    BtnEinzugMehr = AnzeigeWerkzeug(this, TWerkzeugbild::EinzugMehr, QStringLiteral("Einzug vergrößern"));
    BtnEinzugWeniger = AnzeigeWerkzeug(this, TWerkzeugbild::EinzugWeniger, QStringLiteral("Einzug verkleinern"));
    BtnEinfuegen = AnzeigeWerkzeug(this, TWerkzeugbild::Einfuegen, QStringLiteral("Einfügen"));
    BtnBild = AnzeigeWerkzeug(this, TWerkzeugbild::Bild, QStringLiteral("Bild einfügen"));
    // Checkable, so that clicked hands over the new state and the buttons can show the format at
    // the cursor.
    for (QToolButton *b : {BtnFett, BtnKursiv, BtnUnterstrichen})
        b->setCheckable(true);
    CSchrift = new QFontComboBox(this);
    CGroesse = new QComboBox(this);
    // Sizes missing from the list can be typed; SchriftAnwenden checks the entry before using it.
    CGroesse->setEditable(true);
    CGroesse->lineEdit()->setMaxLength(3);
    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 60})
        CGroesse->addItem(QString::number(g));
    leiste->addWidget(CSchrift);
    leiste->addWidget(CGroesse);
    for (QToolButton *b : {BtnFett, BtnKursiv, BtnUnterstrichen, BtnFarbe, BtnHintergrund, BtnAbsatzfarbe,
                           BtnEinzugMehr, BtnEinzugWeniger, BtnEinfuegen, BtnBild})
        leiste->addWidget(b);
    leiste->addStretch();
    haupt->addLayout(leiste);

    Editor = new QTextEdit(this);
    Editor->setAcceptRichText(true);
    haupt->addWidget(Editor, 1);

    auto *unten = new QHBoxLayout;
    EZeit = AnzeigezeitZeile(this, unten);
    unten->addStretch();
    BtnAnzeigen = AnzeigeKnopf(this, QStringLiteral("Anzeigen"));
    BtnHilfe = AnzeigeKnopf(this, QStringLiteral("Hilfe"));
    unten->addWidget(BtnAnzeigen);
    unten->addWidget(BtnHilfe);
    haupt->addLayout(unten);

    // Applies one character property to the selection, or to the text typed next when nothing is
    // selected. The format starts empty and is merged, so properties that f does not set keep
    // their values: bold on a selection of mixed colours leaves the colours alone. The focus then
    // goes back to the editor.
    auto zeichen = [this](const std::function<void(QTextCharFormat &)> &f) {
        QTextCharFormat fmt;
        f(fmt);
        Editor->mergeCurrentCharFormat(fmt);
        Editor->setFocus();
    };
    connect(BtnFett, &QToolButton::clicked, this, [zeichen](bool an) {
        zeichen([an](QTextCharFormat &f) { f.setFontWeight(an ? QFont::Bold : QFont::Normal); });
    });
    connect(BtnKursiv, &QToolButton::clicked, this, [zeichen](bool an) { zeichen([an](QTextCharFormat &f) { f.setFontItalic(an); }); });
    connect(BtnUnterstrichen, &QToolButton::clicked, this,
            [zeichen](bool an) { zeichen([an](QTextCharFormat &f) { f.setFontUnderline(an); }); });
    connect(BtnFarbe, &QToolButton::clicked, this, [this, zeichen] {
        // A cancelled colour dialog returns an invalid colour, which leaves the text as it is.
        const QColor c = QColorDialog::getColor(Editor->textColor(), this);
        if (c.isValid())
            zeichen([c](QTextCharFormat &f) { f.setForeground(c); });
    });
    connect(BtnHintergrund, &QToolButton::clicked, this, [this, zeichen] {
        const QColor c = QColorDialog::getColor(Qt::white, this);
        if (c.isValid())
            zeichen([c](QTextCharFormat &f) { f.setBackground(c); });
    });
    connect(BtnAbsatzfarbe, &QToolButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(Qt::white, this);
        if (!c.isValid())
            return;
        // Works on whole paragraphs: a block format reaches each paragraph touched by the
        // selection, even if only part of it is marked. Merging keeps the indent and alignment.
        QTextBlockFormat b;
        b.setBackground(c);
        Editor->textCursor().mergeBlockFormat(b);
    });
    // Moves the indent by one step up or down and stops at 0, so "Einzug verkleinern" on a
    // paragraph without indent changes nothing.
    auto einzug = [this](int schritt) {
        QTextCursor c = Editor->textCursor();
        QTextBlockFormat b = c.blockFormat();
        b.setIndent(std::max(0, b.indent() + schritt));
        c.setBlockFormat(b);
    };
    connect(BtnEinzugMehr, &QToolButton::clicked, this, [einzug] { einzug(1); });
    connect(BtnEinzugWeniger, &QToolButton::clicked, this, [einzug] { einzug(-1); });
    connect(BtnEinfuegen, &QToolButton::clicked, Editor, &QTextEdit::paste);
    connect(BtnBild, &QToolButton::clicked, this, [this] {
        const QString datei = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                           QStringLiteral("Bilder (*.jpg *.jpeg *.bmp *.png)"));
        // A cancelled dialog gives an empty file name and thus a null image, so cancelling and an
        // unreadable file both end at the check below.
        const QImage bild(datei);
        if (bild.isNull())
            return;
        // The picture needs a name of its own in the document. The number of formats serves for
        // this: inserting a picture adds a format with a new name, so the next count is higher.
        const QUrl url(QStringLiteral("bild%1").arg(Editor->document()->allFormats().size()));
        // The text holds only the name of the picture; the pixels must be registered under that
        // name for the editor to find and draw them.
        Editor->document()->addResource(QTextDocument::ImageResource, url, bild);
        QTextImageFormat f;
        f.setName(url.toString());
        Editor->textCursor().insertImage(f);
    });
    // The activated signal comes only from a choice by the user, so setting the boxes from code
    // does not format any text.
    connect(CSchrift, &QFontComboBox::activated, this, [this] { SchriftAnwenden(); });
    connect(CGroesse, &QComboBox::activated, this, [this] { SchriftAnwenden(); });
    connect(CGroesse->lineEdit(), &QLineEdit::returnPressed, this, [this] { SchriftAnwenden(); });
    // The way back from text to toolbar: when the cursor reaches text of another format, the boxes
    // and buttons follow it. The buttons are safe from a loop because setChecked does not emit
    // clicked, the signal that formats the text.
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat &f) {
        const QSignalBlocker s1(CSchrift), s2(CGroesse);
        if (!f.fontFamilies().toStringList().isEmpty())
            CSchrift->setCurrentFont(QFont(f.fontFamilies().toStringList().first()));
        // A format without a point size reports 0 and leaves the last size standing. Fractions are
        // cut off for display, so 10.5 shows as 10.
        if (f.fontPointSize() > 0)
            CGroesse->setEditText(QString::number(static_cast<int>(f.fontPointSize())));
        BtnFett->setChecked(f.fontWeight() >= QFont::Bold);
        BtnKursiv->setChecked(f.fontItalic());
        BtnUnterstrichen->setChecked(f.fontUnderline());
    });
    // Filling or clearing the editor from code also raises textChanged; m_laedt marks those
    // phases, so that only edits by the user set Geaendert.
    connect(Editor, &QTextEdit::textChanged, this, [this] {
        if (!m_laedt)
            Geaendert = true;
    });
    // AenderungSpeichernFragen takes the target name from the box, so it has to run while the box
    // still names the edited page, before another one is chosen.
    CText->VorDemOeffnen = [this] { AenderungSpeichernFragen(); };
    connect(CText, &QComboBox::activated, this, [this](int i) { TextWaehlen(CText->itemText(i)); });
    connect(BtnTextNeu, &QToolButton::clicked, this, [this] { SpeichernClick(); });
    connect(BtnTextLoeschen, &QToolButton::clicked, this, [this] { LoeschenClick(); });
    connect(BtnAnzeigen, &QPushButton::clicked, this, [this] {
        Sekunden();
        // AnzeigenAktion is set from outside and may be empty, in which case nothing is displayed.
        if (AnzeigenAktion)
            AnzeigenAktion();
    });
    connect(BtnHilfe, &QPushButton::clicked, this, [] {
        HilfedateiOeffnen(QStringLiteral("Hilfe_Textwerbung.pdf"));
    });
}

// Refills the name box from the database and opens the first page. With no page stored only the
// name is emptied and the editor keeps its text, which LoeschenClick relies on clearing itself.
// Geaendert ends up false either way.
void TTextSeite::Vorbereiten()
{
    m_laedt = true;
    CText->clear();
    CText->addItems(Werbelisten().SeitenNamenLaden(Art));
    m_laedt = false;
    if (CText->count() > 0)
        TextWaehlen(CText->itemText(0));
    else
        CText->setEditText(QString());
    Geaendert = false;
}

// Replaces the editor's content with the stored page. When no such page is found the editor stays
// empty and the time field keeps its value.
void TTextSeite::TextWaehlen(const QString &name)
{
    m_laedt = true;
    Editor->clear();
    // Setting the text from code does not emit activated, so this does not call TextWaehlen again.
    CText->setCurrentText(name);
    TWerbeseite s;
    if (Werbelisten().SeiteLaden(Art, name, s)) {
        // SpeichernClick turns the RTF bytes into a string with fromLatin1; toLatin1 is the exact
        // reverse, one character per byte.
        if (!s.Text.isEmpty())
            RtfLesen(s.Text.toLatin1(), *Editor->document());
        EZeit->setText(QString::number(s.Werbezeit));
    }
    m_laedt = false;
    Geaendert = false;
}

QString TTextSeite::Sekunden() { return AnzeigezeitSekunden(EZeit); }

// Family and size are applied together: choosing only a new size also gives a selection of mixed
// fonts the family shown in CSchrift.
void TTextSeite::SchriftAnwenden()
{
    bool ok = false;
    const int g = CGroesse->currentText().toInt(&ok);
    // Letters, an empty field, 0 and negative sizes only beep; the text keeps its format.
    if (!ok || g <= 0) {
        QApplication::beep();
        return;
    }
    QTextCharFormat f;
    f.setFontFamilies({CSchrift->currentFont().family()});
    f.setFontPointSize(g);
    Editor->mergeCurrentCharFormat(f);
}

void TTextSeite::SpeichernClick()
{
    const QByteArray rtf = RtfSchreiben(*Editor->document());
    // A missing name, a declined overwrite or a failed save ends here, with Geaendert still set,
    // so the question about unsaved changes can come later.
    if (!seiteSpeichern(CText, Art, {QString::fromLatin1(rtf), zeitWert(EZeit->text())}))
        return;
    // The copy as a file is optional and is written only after the page is in the database.
    if (!Kopiedatei.isEmpty())
        RtfDateiSchreiben(*Editor->document(), Kopiedatei);
    Geaendert = false;
}

// Asks, deletes and reloads the list. The text of the question depends on the flag given to the
// constructor.
void TTextSeite::LoeschenClick()
{
    const QString name = CText->currentText().trimmed();
    if (name.isEmpty())
        return;
    const QString frage = QStringLiteral("Konfiguration für ") + name +
                          (m_wirklich ? QStringLiteral(" wirklich löschen ?") : QStringLiteral(" löschen ?"));
    if (FrageJaNein(frage) != mrJa)
        return;
    AnzeigeSicher([&] { Werbelisten().SeiteLoeschen(Art, name); });
    Vorbereiten();
    // After the last page is gone Vorbereiten leaves the editor alone, so the deleted text is
    // removed here, under m_laedt so that it does not count as an edit.
    if (CText->count() == 0) {
        m_laedt = true;
        Editor->clear();
        m_laedt = false;
    }
}

// Offers to save edits before they are replaced. Without changes, or without a name to save under,
// nothing is asked. Unlike SpeichernClick it does not ask a second time about overwriting, since
// the question already names the page.
void TTextSeite::AenderungSpeichernFragen()
{
    if (!Geaendert || CText->currentText().trimmed().isEmpty())
        return;
    if (FrageJaNein(QStringLiteral("Konfiguration für ") + CText->currentText().trimmed() + QStringLiteral(" speichern ?")) == mrJa) {
        const QByteArray rtf = RtfSchreiben(*Editor->document());
        AnzeigeSicher([&] { Werbelisten().SeiteSpeichern(Art, CText->currentText(), {QString::fromLatin1(rtf), zeitWert(EZeit->text())}); });
        if (!Kopiedatei.isEmpty())
            RtfDateiSchreiben(*Editor->document(), Kopiedatei);
    }
    // A no drops the mark as well, so the same edits are not asked about twice.
    Geaendert = false;
}

// ---------------------------------------------------------------- picture page

TBildSeite::TBildSeite(int art, QWidget *parent) : QWidget(parent), Art(art)
{
    auto *haupt = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Bildseite:"), this));
    CBild = new TNamenwahl(this);
    kopf->addWidget(CBild);
    BtnBildNeu = AnzeigeWerkzeug(this, TWerkzeugbild::Speichern, QStringLiteral("Bildseite speichern"));
    BtnBildLoeschen = AnzeigeWerkzeug(this, TWerkzeugbild::Loeschen, QStringLiteral("Bildseite löschen"));
    BtnBildLaden = AnzeigeWerkzeug(this, QStringLiteral("Bild laden"), QStringLiteral("Bild laden"));
    kopf->addWidget(BtnBildNeu);
    kopf->addWidget(BtnBildLoeschen);
    kopf->addWidget(BtnBildLaden);
    kopf->addStretch();
    haupt->addLayout(kopf);
    Bild = new QLabel(this);
    Bild->setAlignment(Qt::AlignCenter);
    // Pictures are scaled to the current size of this label, which the minimum keeps from falling
    // below 320 x 240.
    Bild->setMinimumSize(320, 240);
    Bild->setFrameShape(QFrame::StyledPanel);
    // Without this policy the label would not emit customContextMenuRequested, and the menu
    // connected below would not open.
    Bild->setContextMenuPolicy(Qt::CustomContextMenu);
    haupt->addWidget(Bild, 1);
    auto *unten = new QHBoxLayout;
    EZeit = AnzeigezeitZeile(this, unten);
    unten->addStretch();
    BtnAnzeigen = AnzeigeKnopf(this, QStringLiteral("Anzeigen"));
    unten->addWidget(BtnAnzeigen);
    haupt->addLayout(unten);

    connect(CBild, &QComboBox::activated, this, [this](int i) { BildWaehlen(CBild->itemText(i)); });
    connect(BtnBildNeu, &QToolButton::clicked, this, [this] { SpeichernClick(); });
    connect(BtnBildLoeschen, &QToolButton::clicked, this, [this] { LoeschenClick(); });
    connect(BtnBildLaden, &QToolButton::clicked, this, [this] { BildLadenClick(); });
    connect(BtnAnzeigen, &QPushButton::clicked, this, [this] {
        Sekunden();
        if (AnzeigenAktion)
            AnzeigenAktion();
    });
    connect(Bild, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        QAction *vorschau = m.addAction(QStringLiteral("Vorschau"));
        QAction *laden = m.addAction(QStringLiteral("Bild laden..."));
        // Dismissing the menu returns a null action, which matches neither entry. The position
        // arrives relative to the label and is turned into screen coordinates first.
        QAction *a = m.exec(Bild->mapToGlobal(p));
        // The preview starts the picture file itself, with its folder as working directory;
        // without a path the entry does nothing.
        if (a == vorschau && !Bildpfad.isEmpty())
            ProgrammStarten(Bildpfad, QFileInfo(Bildpfad).absolutePath(), QString(), 1);
        else if (a == laden)
            BildLadenClick();
    });
}

// Label, image and path are emptied before a page is chosen, so that nothing of a deleted page
// remains when the list is empty.
void TBildSeite::Vorbereiten()
{
    CBild->clear();
    CBild->addItems(Werbelisten().SeitenNamenLaden(Art));
    Bild->clear();
    Bilddaten = QImage();
    Bildpfad.clear();
    if (CBild->count() > 0)
        BildWaehlen(CBild->itemText(0));
    else
        CBild->setEditText(QString());
}

void TBildSeite::BildWaehlen(const QString &name)
{
    CBild->setCurrentText(name);
    TWerbeseite s;
    if (!Werbelisten().SeiteLaden(Art, name, s))
        return;
    EZeit->setText(QString::number(s.Werbezeit));
    // A picture page keeps the path of its file in Text, where a text page keeps RTF.
    Bildpfad = s.Text;
    // If the file has gone, the preview is empty but Bildpfad keeps the stored path, so saving the
    // page again does not lose it.
    Bilddaten = QFileInfo::exists(Bildpfad) ? QImage(Bildpfad) : QImage();
    // KeepAspectRatio fits the picture inside the label: 1600 x 900 in a label of 320 x 240
    // becomes 320 x 180. Bilddaten keeps the full size.
    if (Bilddaten.isNull())
        Bild->clear();
    else
        Bild->setPixmap(QPixmap::fromImage(Bilddaten.scaled(Bild->size(), Qt::KeepAspectRatio)));
}

// Saves only the path and the time. The picture file is not copied into the database, so it must
// stay where it is for BildWaehlen to show it again.
void TBildSeite::SpeichernClick() { seiteSpeichern(CBild, Art, {Bildpfad, zeitWert(EZeit->text())}); }

void TBildSeite::LoeschenClick()
{
    const QString name = CBild->currentText().trimmed();
    // The empty name is tested first, so the question appears only when there is something to
    // delete.
    if (name.isEmpty() ||
        FrageJaNein(QStringLiteral("Konfiguration für ") + name + QStringLiteral(" wirklich löschen ?")) != mrJa)
        return;
    AnzeigeSicher([&] { Werbelisten().SeiteLoeschen(Art, name); });
    Vorbereiten();
}

// Takes a picture file into the page without storing it; the database changes only with
// SpeichernClick. Path, image, folder and name are set after the picture has been read, so a
// failure leaves the former picture in place.
bool TBildSeite::BildLaden(const QString &datei)
{
    QImageReader leser(datei);
    QImage b = leser.read();
    if (b.isNull()) {
        HinweisZeigen(QStringLiteral("Das Bild %1 kann nicht gelesen werden !").arg(QDir::toNativeSeparators(datei)),
                      leser.errorString());
        return false;
    }
    if (b.hasAlphaChannel())
        b = b.convertToFormat(QImage::Format_RGB32);   // the page is sent as JPEG
    Bildpfad = datei;
    Bilddaten = b;
    // Remembered as the starting folder for the next file dialog.
    Bilderordner = QFileInfo(datei).absolutePath();
    // Suggests the file name without its last extension as page name: "logo.neu.jpg" gives
    // "logo.neu".
    CBild->setEditText(QFileInfo(datei).completeBaseName());
    Bild->setPixmap(QPixmap::fromImage(Bilddaten.scaled(Bild->size(), Qt::KeepAspectRatio)));
    return true;
}

void TBildSeite::BildLadenClick()
{
    const QString datei = QFileDialog::getOpenFileName(this, QString(), Bilderordner,
                                                       QStringLiteral("Bitmap (*.bmp);;JPEG Grafik (*.jpg)"));
    // An empty name means that the dialog was cancelled.
    if (!datei.isEmpty())
        BildLaden(datei);
}

QString TBildSeite::Sekunden() { return AnzeigezeitSekunden(EZeit); }
