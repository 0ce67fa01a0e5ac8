/*
 * Builds the editor window with its menus, format bar and ruler, loads and saves its document, and
 * decides on closing what is to be kept. TextOeffnen resets the window and shows it; the caller
 * then sets Ziel, Schliessen and Empfaenger, which it would lose if it set them earlier.
 * Schliessen steers two things: the question closeEvent asks and the format DokumentSpeichern
 * writes. The close steps get their file name from speichernUnter, whose dialog can be swapped
 * through a function held at the top, and report back whether the window may go. Richtext() hands
 * out one shared window, so state left from the last use matters.
 */
#include "printing/richtext.h"
#include "foundation/dateischreiben.h"
#include "printing/lineal.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/cp1252.h"
#include "platform/rtf/rtfleser.h"
#include "platform/rtf/rtfschreiber.h"
#include "printing/platzhalter.h"
#include "printing/variablenauswahl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QToolBar>
#include <QToolButton>

namespace {

// Holder for the replacement dialog, returned by reference so that the setter can assign to it.
// Being a static inside the function, it is built on first use and is ready whenever the setter is
// called.
SpeicherdialogFunktion &speicherdialog()
{
    static SpeicherdialogFunktion f;
    return f;
}

// Same pattern for the callback that records the serial letter file. It starts empty, and calling
// an empty std::function throws, so callers test it first.
std::function<void(const QString &)> &serienbriefEinstellung()
{
    static std::function<void(const QString &)> f;
    return f;
}

// The save dialog of the close steps; the first extension of the filter goes to a name
// without one.
QString speichernUnter(QWidget *eltern, const QString &titel, const QString &ordner = Datenordner,
                       const QString &filter = QStringLiteral("RichView (*.rvf)"), const QString &vorschlag = QString())
{
    const QString t = TextNachGruppe(QStringLiteral("Laufzeit"), titel);
    // Only the name of the suggestion is used, its own folder is dropped: "x/liste.csv" with the
    // folder "y" starts the dialog at "y/liste.csv".
    const QString start = vorschlag.isEmpty() ? ordner : QDir(ordner).filePath(QFileInfo(vorschlag).fileName());
    // An installed function replaces the system dialog entirely; it gets the translated title and
    // no parent widget.
    QString datei = speicherdialog() ? speicherdialog()(t, start, filter)
                                     : QFileDialog::getSaveFileName(eltern, t, start, filter);
    // An empty name means the dialog was cancelled and must stay empty, or the callers would take
    // a bare ".rvf" for a file to write.
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty()) {
        // In "RichView (*.rvf)" the "(*." stands at 9 and the ")" at 15, so 15 - 9 - 3 = 3
        // characters are taken from 12: "rvf". The first brackets must hold a single pattern. With
        // several filters the first one counts, whichever was picked in the dialog.
        const int a = filter.indexOf(QStringLiteral("(*."));
        datei += QLatin1Char('.') + filter.mid(a + 3, filter.indexOf(QLatin1Char(')'), a) - a - 3);
    }
    return datei;
}

// Both pointers refer to string literals, so copies held by the menu actions stay valid. The texts
// are read as UTF-8, which "Straße" depends on.
struct TFeld {
    const char *titel;
    const char *platzhalter;
};
// The placeholders must be spelled exactly as in BriefFelder, because the replacement is
// case-sensitive; a differing one would be printed as it stands.
const TFeld Adressfelder[] = {{"Adressnummer", "<Adresse.Adressnr>"}, {"Anrede", "<Adresse.Anrede>"},
                              {"Titel", "<Adresse.Titel>"},         {"Vorname", "<Adresse.Vorname>"},
                              {"Name", "<Adresse.Name>"},           {"Straße", "<Adresse.Strasse>"},
                              {"Plz", "<Adresse.Plz>"},             {"Ort", "<Adresse.Ort>"},
                              {"Postfach", "<Adresse.Postfach>"},   {"Land", "<Adresse.Land>"},
                              {"Telefon", "<Adresse.Tel>"},         {"Mobil", "<Adresse.Mobil>"},
                              {"Fax", "<Adresse.Fax>"},             {"eMail", "<Adresse.eMail>"}};
// The entries from "Steuernummer" to "BIC" have no counterpart in BriefFelder, so Druckfassung
// leaves these placeholders in the text.
const TFeld Absenderfelder[] = {{"Name1", "<Absender.Name1>"},     {"Name2", "<Absender.Name2>"},
                                {"Straße", "<Absender.Strasse>"},  {"Plz", "<Absender.Plz>"},
                                {"Ort", "<Absender.Ort>"},         {"Postfach", "<Absender.Postfach>"},
                                {"Land", "<Absender.Land>"},       {"Telefon", "<Absender.Tel>"},
                                {"Fax", "<Absender.Fax>"},         {"eMail", "<Absender.eMail>"},
                                {"Web", "<Absender.Web>"},         {"Steuernummer", "<Absender.Steuernr>"},
                                {"USt-ID", "<Absender.UStID>"},    {"Bank", "<Absender.Bank>"},
                                {"Kontonummer", "<Absender.Kontonr>"}, {"BLZ", "<Absender.BLZ>"},
                                {"IBAN", "<Absender.IBAN>"},       {"BIC", "<Absender.BIC>"}};

} // namespace

// Passing an empty function brings the system dialog back.
void RichtextSpeicherdialogSetzen(SpeicherdialogFunktion f) { speicherdialog() = std::move(f); }
QString SpeicherdialogZeigen(const QString &titel, const QString &ordner, const QString &filter, const QString &vorschlag)
{
    return speichernUnter(nullptr, titel, ordner, filter, vorschlag);
}
void SerienbriefDateiSetzen(const QString &datei)
{
    // The program's own value is set first, so the callback already sees the new file in
    // Serienbrief.
    Serienbrief = datei;
    if (serienbriefEinstellung())
        serienbriefEinstellung()(datei);
}
void SerienbriefEinstellungSetzen(std::function<void(const QString &)> f) { serienbriefEinstellung() = std::move(f); }

TRichtext::TRichtext(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Schreiben"));
    resize(900, 700);
    // Created before everything else: the ruler, the edit actions and the signal connections below
    // all take this pointer.
    Editor = new QTextEdit;
    Editor->setAcceptRichText(true);
    auto *mitte = new QWidget;
    auto *ml = new QVBoxLayout(mitte);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(0);
    Lineal = new TLineal(Editor);
    ml->addWidget(Lineal);
    ml->addWidget(Editor, 1);
    setCentralWidget(mitte);
    LinealAusSeite();
    // The first call creates the status bar; the return value is not needed.
    statusBar();

    QMenu *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    // Forgetting the file name makes the next "Speichern" ask for one. Ziel and Schliessen stay,
    // so closing still runs the step the caller chose.
    datei->addAction(QStringLiteral("Neu"), this, [this] {
        Editor->clear();
        m_datei.clear();
        titelSetzen();
    });
    datei->addAction(QStringLiteral("Öffnen..."), this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, QStringLiteral("Öffnen"), Datenordner,
                                                       QStringLiteral("RichView (*.rvf);;HTML-Dokument (*.html)"));
        if (!d.isEmpty())
            DokumentLaden(d);
    });
    // Without a file name this acts like "Speichern unter..."; a cancelled dialog gives an empty
    // name and nothing is written.
    ASpeichern = datei->addAction(QStringLiteral("Speichern"), this, [this] {
        const QString d = m_datei.isEmpty() ? speichernUnter(this, QStringLiteral("Speichern unter")) : m_datei;
        if (!d.isEmpty())
            DokumentSpeichern(d);
    });
    ASpeichernUnter = datei->addAction(QStringLiteral("Speichern unter..."), this, [this] {
        const QString d = speichernUnter(this, QStringLiteral("Speichern unter"));
        if (!d.isEmpty())
            DokumentSpeichern(d);
    });
    datei->addSeparator();
    datei->addAction(QStringLiteral("HTML öffnen..."), this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, QStringLiteral("HTML öffnen"), QString(),
                                                       QStringLiteral("HTML-Dokument (*.html)"));
        if (!d.isEmpty())
            DokumentLaden(d);
    });
    datei->addAction(QStringLiteral("HTML speichern..."), this, [this] {
        // The dialog starts at the HTML file last opened or saved.
        QString d = QFileDialog::getSaveFileName(this, QStringLiteral("HTML speichern"), HtmlDatei,
                                                 QStringLiteral("HTML-Dokument (*.html)"));
        if (d.isEmpty())
            return;
        if (QFileInfo(d).suffix().isEmpty())
            d += QStringLiteral(".html");
        QString fehler;
        // Written directly and not through DokumentSpeichern, so m_datei and the modified mark
        // stay as they were: this is an export, and closing still treats the document as changed.
        // HtmlDatei moves on only after a successful write.
        if (!DateiSchreiben(d, Editor->toHtml().toUtf8(), &fehler))
            HinweisZeigen(QStringLiteral("Die Datei kann nicht gespeichert werden !"), fehler);
        else
            HtmlDatei = d;
    });
    datei->addSeparator();
    datei->addAction(QStringLiteral("Seite einrichten..."), this, [this] {
        QPageSetupDialog d(seite(), this);
        // A cancelled dialog leaves the ruler alone; an accepted one may have changed the margins
        // it shows.
        if (ModalZeigen(&d) == QDialog::Accepted)
            LinealAusSeite();
    });
    datei->addAction(QStringLiteral("Drucken..."), this, [this] {
        QPrintDialog d(seite(), this);
        // The temporary copy lives until the end of the statement, which is long enough for
        // print() to finish with it.
        if (ModalZeigen(&d) == QDialog::Accepted)
            Druckfassung()->print(d.printer());
    });
    datei->addAction(QStringLiteral("Druckvorschau..."), this, [this] {
        QPrintPreviewDialog d(seite(), this);
        // The preview asks for painting again when its settings change, so a fresh filled copy is
        // made for each request.
        connect(&d, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *pr) { Druckfassung()->print(pr); });
        ModalZeigen(&d);
    });
    datei->addSeparator();
    // Goes through closeEvent like the window's own close button, so the close steps run and may
    // refuse.
    datei->addAction(QStringLiteral("Schließen"), this, [this] { close(); });

    QMenu *bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addAction(QStringLiteral("Rückgängig"), Editor, &QTextEdit::undo);
    bearbeiten->addAction(QStringLiteral("Wiederholen"), Editor, &QTextEdit::redo);
    bearbeiten->addSeparator();
    bearbeiten->addAction(QStringLiteral("Ausschneiden"), Editor, &QTextEdit::cut);
    bearbeiten->addAction(QStringLiteral("Kopieren"), Editor, &QTextEdit::copy);
    bearbeiten->addAction(QStringLiteral("Einfügen"), Editor, &QTextEdit::paste);

    // the placeholder menus of the tool button and of "Einfügen"
    auto *felder = new QMenu(QStringLiteral("Formularfeld"), this);
    QMenu *formular = felder->addMenu(QStringLiteral("&Formularfeld"));
    formular->addAction(QStringLiteral("Datum"), this, [this] { PlatzhalterEinfuegen(QStringLiteral("<Datum>")); });
    QMenu *adresse = felder->addMenu(QStringLiteral("A&dressfeld"));
    // Each action holds its own copy of the entry. The German title is only the caption; what goes
    // into the text is the placeholder.
    for (const TFeld &f : Adressfelder)
        adresse->addAction(QString::fromUtf8(f.titel), this, [this, f] { PlatzhalterEinfuegen(QString::fromUtf8(f.platzhalter)); });
    QMenu *absender = felder->addMenu(QStringLiteral("A&bsenderfeld"));
    for (const TFeld &f : Absenderfelder)
        absender->addAction(QString::fromUtf8(f.titel), this, [this, f] { PlatzhalterEinfuegen(QString::fromUtf8(f.platzhalter)); });
    QMenu *einfuegen = menuBar()->addMenu(QStringLiteral("&Einfügen"));
    QMenu *feld = einfuegen->addMenu(QStringLiteral("Formularfeld"));
    feld->addAction(QStringLiteral("Datum"), this, [this] { PlatzhalterEinfuegen(QStringLiteral("<Datum>")); });
    // the address block of a letter head: "Name1" the first name, "Name2" the name
    QMenu *anschrift = einfuegen->addMenu(QStringLiteral("Anschriftsfeld"));
    // This list is a temporary that is gone after the loop, so the actions must capture the entry
    // by value; a reference would dangle.
    for (const TFeld &f : {TFeld{"Anrede", "<Adresse.Anrede>"}, TFeld{"Name1", "<Adresse.Vorname>"}, TFeld{"Name2", "<Adresse.Name>"},
                           TFeld{"Straße", "<Adresse.Strasse>"}, TFeld{"Plz", "<Adresse.Plz>"}, TFeld{"Ort", "<Adresse.Ort>"},
                           TFeld{"Postfach", "<Adresse.Postfach>"}, TFeld{"Land", "<Adresse.Land>"}})
        anschrift->addAction(QString::fromUtf8(f.titel), this, [this, f] { PlatzhalterEinfuegen(QString::fromUtf8(f.platzhalter)); });
    QMenu *sender = einfuegen->addMenu(QStringLiteral("Absenderfeld"));
    for (const TFeld &f : Absenderfelder) {
        const QString t = QString::fromUtf8(f.titel);
        // Gives "Name1" the caption "Firmenname1", while "Ort" stays "Ort"; the placeholder is the
        // same as in the tool button's menu.
        sender->addAction(t.startsWith(QLatin1String("Name")) ? QStringLiteral("Firmen") + t.toLower() : t, this,
                          [this, f] { PlatzhalterEinfuegen(QString::fromUtf8(f.platzhalter)); });
    }
    einfuegen->addSeparator();

    QToolBar *leiste = addToolBar(QStringLiteral("Format"));
    CSchrift = new QFontComboBox;
    CSchrift->setCurrentFont(QFont(QStringLiteral("Arial")));
    leiste->addWidget(CSchrift);
    CGroesse = new QComboBox;
    CGroesse->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        CGroesse->addItem(QString::number(s));
    CGroesse->setCurrentText(QStringLiteral("10"));
    leiste->addWidget(CGroesse);
    // Starts from an empty format in which f sets a single property, so merging changes that one
    // and keeps font, size and the rest of the selection. The focus goes back to the text so that
    // typing can continue. The handlers below copy this lambda because it is local to the
    // constructor.
    const auto format = [this](const std::function<void(QTextCharFormat &)> &f) {
        QTextCharFormat cf;
        f(cf);
        Editor->mergeCurrentCharFormat(cf);
        Editor->setFocus();
    };
    QAction *fett = leiste->addAction(QStringLiteral("F"));
    fett->setToolTip(QStringLiteral("Fett"));
    connect(fett, &QAction::triggered, this, [this, format] {
        // The new state is worked out from the caret's format at the click. Any weight other than
        // Bold, a half-bold one included, becomes Bold first; only Bold goes back to Normal.
        const bool an = Editor->fontWeight() != QFont::Bold;
        format([an](QTextCharFormat &cf) { cf.setFontWeight(an ? QFont::Bold : QFont::Normal); });
    });
    QAction *kursiv = leiste->addAction(QStringLiteral("K"));
    kursiv->setToolTip(QStringLiteral("Kursiv"));
    connect(kursiv, &QAction::triggered, this, [this, format] {
        const bool an = !Editor->fontItalic();
        format([an](QTextCharFormat &cf) { cf.setFontItalic(an); });
    });
    QAction *unter = leiste->addAction(QStringLiteral("U"));
    unter->setToolTip(QStringLiteral("Unterstrichen"));
    connect(unter, &QAction::triggered, this, [this, format] {
        const bool an = !Editor->fontUnderline();
        format([an](QTextCharFormat &cf) { cf.setFontUnderline(an); });
    });
    leiste->addSeparator();
    leiste->addAction(QStringLiteral("Links"), this, [this] { Editor->setAlignment(Qt::AlignLeft); });
    leiste->addAction(QStringLiteral("Zentriert"), this, [this] { Editor->setAlignment(Qt::AlignHCenter); });
    leiste->addAction(QStringLiteral("Rechts"), this, [this] { Editor->setAlignment(Qt::AlignRight); });
    leiste->addAction(QStringLiteral("Blocksatz"), this, [this] { Editor->setAlignment(Qt::AlignJustify); });
    leiste->addSeparator();
    auto *feldknopf = new QToolButton;
    feldknopf->setText(QStringLiteral("Formularfeld"));
    feldknopf->setToolTip(QStringLiteral("Formularfeld einfügen"));
    feldknopf->setMenu(felder);
    // One click opens the menu at once; the button has no action of its own.
    feldknopf->setPopupMode(QToolButton::InstantPopup);
    leiste->addWidget(feldknopf);

    // the font boxes follow the caret without applying anything
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat &cf) {
        // Setting the boxes would otherwise send their change signals, as if the user had chosen a
        // font. Both blockers last until the handler ends.
        const QSignalBlocker a(CSchrift), b(CGroesse);
        if (!cf.fontFamilies().toStringList().isEmpty())
            CSchrift->setCurrentFont(QFont(cf.fontFamilies().toStringList().first()));
        // A format without a point size reports 0, and the box then keeps its last entry.
        // Fractions are cut off for display: 10.5 shows as "10".
        if (cf.fontPointSize() > 0)
            CGroesse->setCurrentText(QString::number(static_cast<int>(cf.fontPointSize())));
    });
    // Sent only when the modified state flips, not on each keystroke. It is tied to this document
    // object, which clear() and setHtml() keep; giving the editor another document would cut the
    // connection.
    connect(Editor->document(), &QTextDocument::modificationChanged, this, [this] { titelSetzen(); });
    werkzeugeAnlegen(einfuegen, leiste);
}

void TRichtext::titelSetzen()
{
    // The file name wins over the caption given to TextOeffnen; a changed "brief.rvf" shows as
    // "brief.rvf (*)".
    QString t = m_datei.isEmpty() ? m_titel : QFileInfo(m_datei).fileName();
    if (Editor->document()->isModified())
        t += QStringLiteral(" (*)");
    setWindowTitle(t);
}

void TRichtext::TextOeffnen(const QString &datei, const QString &titel)
{
    // The window is shared, so whatever the last caller set must go first: a left-over Ziel would
    // receive the wrong file name, and a left-over Empfaenger would fill the next letter with the
    // wrong address.
    Ziel = nullptr;
    Schliessen = TSchliessen::Keine;
    WordDokument = false;
    Empfaenger.reset();
    Editor->clear();
    m_datei.clear();
    m_titel = titel;
    {
        // Resets the boxes without signalling a choice of font; the inner block ends the blocking
        // right after.
        const QSignalBlocker a(CSchrift), b(CGroesse);
        CSchrift->setCurrentFont(QFont(QStringLiteral("Arial")));
        CGroesse->setCurrentText(QStringLiteral("10"));
    }
    // an HTML text is kept through "HTML speichern..." only
    ASpeichern->setEnabled(titel != QLatin1String("HTML-Text"));
    ASpeichernUnter->setEnabled(titel != QLatin1String("HTML-Text"));
    const QString ext = QFileInfo(datei).suffix().toUpper();
    // The suffix decides here, in any case of letters: "brief.RVF" is loaded, "brief.rtf" gives an
    // empty document even though DokumentLaden could read its content.
    if (!datei.isEmpty() && QFileInfo(datei).isFile() && (ext == QLatin1String("RVF") || ext == QLatin1String("HTML")))
        DokumentLaden(datei);
    // Filling or clearing the editor is not a change by the user; closeEvent relies on this mark
    // to tell an untouched document.
    Editor->document()->setModified(false);
    titelSetzen();
    // Shown first and then raised, so that a window already open behind others comes to the front
    // as well.
    show();
    raise();
}

bool TRichtext::DokumentLaden(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        HinweisZeigen(QStringLiteral("Die Datei kann nicht gelesen werden !"), datei);
        return false;
    }
    const QByteArray inhalt = f.readAll();
    // The content decides, not the suffix: a ".rvf" that begins with "{\rtf" goes through the RTF
    // reader, and whatever else is found is taken as HTML in UTF-8.
    if (inhalt.startsWith("{\\rtf")) {
        const RtfErgebnis e = RtfLesen(inhalt, *Editor->document());
        // Returns before the names are touched, so a file that could not be read does not become
        // the target of "Speichern".
        if (!e.ok) {
            HinweisZeigen(e.fehler, datei);
            return false;
        }
    } else {
        Editor->setHtml(QString::fromUtf8(inhalt));
    }
    // An HTML file is remembered in HtmlDatei alone and m_datei keeps its value, so loading a page
    // does not make it the file that "Speichern" writes to.
    if (QFileInfo(datei).suffix().toUpper() == QLatin1String("HTML"))
        HtmlDatei = datei;
    else
        m_datei = datei;
    Editor->document()->setModified(false);
    titelSetzen();
    return true;
}

bool TRichtext::DokumentSpeichern(const QString &datei)
{
    // The format follows Schliessen, not the suffix of the file: Mailtext writes RTF,
    // Exportvorlage plain text with each line end turned from LF into CR LF, and the other values
    // HTML in UTF-8, also under ".rvf".
    if (Schliessen == TSchliessen::Mailtext) {
        QString fehler;
        if (!RtfDateiSchreiben(*Editor->document(), datei, &fehler)) {
            HinweisZeigen(fehler, datei);
            return false;
        }
    } else {
        // a text template stays plain Windows-1252 text
        const QByteArray inhalt = Schliessen == TSchliessen::Exportvorlage
                                      ? cp1252::encode(Editor->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")))
                                      : Editor->toHtml().toUtf8();
        QString fehler;
        if (!DateiSchreiben(datei, inhalt, &fehler)) {
            HinweisZeigen(QStringLiteral("Die Datei kann nicht gespeichert werden !"), fehler);
            return false;
        }
    }
    // Reached only after a successful write. After a failure the old name and the modified mark
    // remain, so the title keeps its " (*)" and the text can be saved elsewhere.
    m_datei = datei;
    Editor->document()->setModified(false);
    titelSetzen();
    return true;
}

std::unique_ptr<QTextDocument> TRichtext::Druckfassung() const
{
    // Works on a clone, so the editor keeps its placeholders and the letter can be printed again
    // for another address. The clone has no parent; the returned pointer is its only owner.
    std::unique_ptr<QTextDocument> d(Editor->document()->clone());
    // Without a recipient the placeholders are printed as they were typed.
    if (Empfaenger)
        DokumentAlleBriefFelderErsetzen(*d, *Empfaenger);
    return d;
}

void TRichtext::PlatzhalterEinfuegen(const QString &platzhalter)
{
    // The cursor is a copy, but it edits the same document. Selected text is replaced, and the
    // placeholder takes the character format at the caret.
    Editor->textCursor().insertText(platzhalter);
}

bool TRichtext::vorlageUebernehmen(bool zielDirekt, const QString &ordner, const QString &filter, const QString &vorschlag)
{
    // True means that the window may close, not that something was saved: "no" and a cancelled
    // dialog both give true, and only a failed write gives false.
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Vorlage übernehmen ?"))) != mrJa)
        return true;
    // A target field that already names a file is overwritten without a dialog. Ziel is a QPointer
    // and turns null when the field is destroyed, hence the test before each use.
    if (zielDirekt && Ziel && !Ziel->text().isEmpty())
        return DokumentSpeichern(Ziel->text());
    const QString datei = speichernUnter(this, QStringLiteral("Vorlage speichern"), ordner, filter, vorschlag);
    if (datei.isEmpty())
        return true;
    if (!DokumentSpeichern(datei))
        return false;
    // Set after the write, so the field does not name a file that could not be saved.
    if (Ziel)
        Ziel->setText(datei);
    return true;
}

// The only close step that passes zielDirekt, so a file named in the target field is reused here.
bool TRichtext::VorlageSchliessen() { return vorlageUebernehmen(true, Datenordner, QStringLiteral("RichView (*.rvf)"), QString()); }

// Kept apart from vorlageUebernehmen because the file name must go somewhere even without a target
// field: then it becomes the program's serial letter file. True and false mean the same as there.
bool TRichtext::SerienbriefSchliessen()
{
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Serienbrief übernehmen ?"))) != mrJa)
        return true;
    const QString datei = speichernUnter(this, QStringLiteral("Serienbrief speichern"));
    if (datei.isEmpty())
        return true;
    if (!DokumentSpeichern(datei))
        return false;
    if (Ziel)
        Ziel->setText(datei);
    else
        SerienbriefDateiSetzen(datei);
    return true;
}

// Asks for a name even when the target field holds one. A name without an extension gets ".rtf"
// from the filter, which fits what DokumentSpeichern writes for Mailtext.
bool TRichtext::MailtextSchliessen() { return vorlageUebernehmen(false, Datenordner, QStringLiteral("Mailtext (*.rtf)"), QString()); }

// The name of the loaded file is suggested, but always inside FormularDir. A name without an
// extension gets ".csv", the first in the filter.
bool TRichtext::ExportvorlageSchliessen()
{
    // an unchanged template closes without a question
    return !Editor->document()->isModified()
           || vorlageUebernehmen(false, FormularDir, QStringLiteral("csv-Datei (*.csv);;Textdatei (*.txt)"), m_datei);
}

void TRichtext::closeEvent(QCloseEvent *e)
{
    // the picker typed into this document: it gets its parent back and closes with it
    if (WordDokument)
        if (TVariablenauswahl *v = VariablenauswahlOffen())
            v->ElternZurueck();
    // Also the answer for TSchliessen::Keine, which matches none of the branches: such a window
    // closes without a question. Serienbrief and Mailtext ask even when nothing was changed,
    // unless the window stands in for the word processor.
    bool ok = true;
    // in place of the word processor only a changed document is offered for keeping
    if (WordDokument && !Editor->document()->isModified())
        ok = true;
    else if (Schliessen == TSchliessen::Vorlage)
        ok = !Editor->document()->isModified() || VorlageSchliessen();   // nothing to keep in an untouched one
    else if (Schliessen == TSchliessen::Serienbrief)
        ok = SerienbriefSchliessen();
    else if (Schliessen == TSchliessen::Mailtext)
        ok = MailtextSchliessen();
    else if (Schliessen == TSchliessen::Exportvorlage)
        ok = ExportvorlageSchliessen();
    // a document that could not be saved keeps the window open, so nothing is lost
    if (!ok) {
        // Ignoring the event is what makes Qt leave the window open; the text and its modified
        // mark are still there for another try.
        e->ignore();
        return;
    }
    e->accept();
}

namespace {
// The QPointer becomes null by itself when the window is destroyed, so neither function below can
// hand out a dangling pointer.
QPointer<TRichtext> &richtextInstanz()
{
    static QPointer<TRichtext> r;
    return r;
}
} // namespace

TRichtext &Richtext()
{
    // Must be a reference: the new window has to land in the static holder, or each call would
    // create another one.
    QPointer<TRichtext> &r = richtextInstanz();
    if (!r)
        r = new TRichtext;
    return *r;
}

TRichtext *RichtextOffen()
{
    // Looks without creating. A closed window may still exist but hidden, and it counts as not
    // open, so callers do not type into a document nobody sees.
    TRichtext *r = richtextInstanz();
    return r && r->isVisible() ? r : nullptr;
}
