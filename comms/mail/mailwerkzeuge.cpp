/*
 * Builds a tool row for a text editor and keeps both in step. Input from the font and size boxes
 * goes through SchriftUebernehmen and GroesseUebernehmen, which check it and merge one property
 * into the editor's format; the way back runs through StilFolgen when the format at the caret
 * changes. An event filter on the editor and its viewport adds links while typing and opens them
 * on a click. The editor is only borrowed and must exist when the constructor runs.
 */
#include "comms/mail/mailwerkzeuge.h"
#include "foundation/prozessstart.h"
#include "foundation/dateischreiben.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

TMailWerkzeuge::TMailWerkzeuge(QTextEdit *editor, QWidget *parent) : QWidget(parent), m_editor(editor)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    CSchrift = new QFontComboBox;
    CSchrift->setEditable(true);
    // Typed names must not join the list, or an unknown font would pass the lookup in
    // SchriftUebernehmen the next time.
    CSchrift->setInsertPolicy(QComboBox::NoInsert);
    CGroesse = new QComboBox;
    CGroesse->setEditable(true);
    CGroesse->setInsertPolicy(QComboBox::NoInsert);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 30, 36, 42, 54, 60})
        CGroesse->addItem(QString::number(s));
    CGroesse->lineEdit()->setMaxLength(3);
    // The buttons have no parent at first; the layout hands them to this widget when they are
    // added. The sound hangs on pressed, so it comes before a clicked handler runs.
    const auto knopf = [this, l](const QString &text) {
        auto *b = new QToolButton;
        b->setText(text);
        l->addWidget(b);
        connect(b, &QToolButton::pressed, this, [] { KlickSpielen(); });
        return b;
    };
    l->addWidget(CSchrift);
    l->addWidget(CGroesse);
    BtnFormularfeld = knopf(QStringLiteral("Formularfeld einfügen"));
    BtnSpeichernUnter = knopf(QStringLiteral("Speichern Unter..."));
    BtnHintergrund = knopf(QStringLiteral("Hintergrundfarbe..."));
    BtnEmailDrucken = knopf(QStringLiteral("eMail Drucken"));
    BtnSeiteEinrichten = knopf(QStringLiteral("Seite einrichten"));
    l->addStretch();

    connect(CSchrift, qOverload<int>(&QComboBox::activated), this, [this](int i) { SchriftUebernehmen(CSchrift->itemText(i)); });
    // editingFinished comes with Enter and also when the box loses focus, so typed text is checked
    // and applied on leaving the box too.
    connect(CSchrift->lineEdit(), &QLineEdit::editingFinished, this, [this] { SchriftUebernehmen(CSchrift->currentText()); });
    connect(CGroesse, qOverload<int>(&QComboBox::activated), this, [this](int i) { GroesseUebernehmen(CGroesse->itemText(i)); });
    connect(CGroesse->lineEdit(), &QLineEdit::editingFinished, this, [this] { GroesseUebernehmen(CGroesse->currentText()); });
    // Keys arrive at the editor itself, mouse events at its viewport, so the filter is needed on
    // both.
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &TMailWerkzeuge::StilFolgen);
    connect(BtnFormularfeld, &QToolButton::clicked, this, &TMailWerkzeuge::FormularfeldClick);
    connect(BtnSpeichernUnter, &QToolButton::clicked, this, &TMailWerkzeuge::SpeichernUnterClick);
    connect(BtnHintergrund, &QToolButton::clicked, this, &TMailWerkzeuge::HintergrundfarbeClick);
}

void TMailWerkzeuge::piepen()
{
    ++Pieptoene;
    QApplication::beep();
}

bool TMailWerkzeuge::SchriftUebernehmen(const QString &name)
{
    // MatchFixedString ignores case, so "arial" finds "Arial"; the list's spelling is what goes
    // into the format.
    const int i = CSchrift->findText(name.trimmed(), Qt::MatchFixedString);
    if (i < 0) {
        piepen();
        return false;
    }
    QTextCharFormat cf;
    cf.setFontFamilies({CSchrift->itemText(i)});
    m_editor->mergeCurrentCharFormat(cf);
    return true;
}

bool TMailWerkzeuge::GroesseUebernehmen(const QString &groesse)
{
    static const QRegularExpression zahl(QStringLiteral("^\\d{1,3}$"));
    const QString t = groesse.trimmed();
    // The pattern alone would let "0" and "000" through; "012" passes and becomes 12.
    if (!zahl.match(t).hasMatch() || t.toInt() < 1) {
        piepen();
        return false;
    }
    QTextCharFormat cf;
    cf.setFontPointSize(t.toInt());
    m_editor->mergeCurrentCharFormat(cf);
    return true;
}

void TMailWerkzeuge::StilFolgen()
{
    const QTextCharFormat cf = m_editor->currentCharFormat();
    // Keeps the boxes from signalling while code, not the user, changes their text.
    const QSignalBlocker a(CSchrift), b(CGroesse);
    const QStringList familien = cf.fontFamilies().toStringList();
    if (!familien.isEmpty())
        CSchrift->setEditText(familien.first());
    // A format without a point size reports 0 and leaves the box as it was; 10.5 is shown as 11.
    if (cf.fontPointSize() > 0)
        CGroesse->setEditText(QString::number(qRound(cf.fontPointSize())));
}

bool TMailWerkzeuge::SpeichernUnterClick()
{
    const QString titel = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Mailtext speichern"));
    const QString filter = QStringLiteral("Richedit Format (*.rvf)");
    // The dialog's own overwrite question is off because the suffix is added later: "brief"
    // becomes "brief.rvf", and that final name is the one to check.
    QString datei = DateiWaehlen ? DateiWaehlen(titel, FormularDir, filter)
                                 : QFileDialog::getSaveFileName(this, titel, FormularDir, filter, nullptr,
                                                                QFileDialog::DontConfirmOverwrite);
    if (datei.isEmpty())
        return false;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".rvf");
    if (QFileInfo::exists(datei) &&
        FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Datei überschreiben ?"))) != mrJa)
        return false;
    QString fehler;
    if (!DateiSchreiben(datei, m_editor->toHtml().toUtf8(), &fehler)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Datei konnte nicht gespeichert werden !")),
                      fehler);
        return false;
    }
    return true;
}

void TMailWerkzeuge::HintergrundfarbeClick() { HintergrundfarbeWaehlen(window(), ColorEmail, QStringLiteral("ColorEmail")); }

void TMailWerkzeuge::FormularfeldClick()
{
    TVariablenauswahl &v = Variablenauswahl();
    v.ZieleLoeschen();
    v.ZielRichText = m_editor;
    v.show();
    v.raise();
}

bool TMailWerkzeuge::eventFilter(QObject *o, QEvent *e)
{
    // the type first: while the editor is taken down its viewport is not to be asked for
    if (e->type() == QEvent::KeyPress && o == m_editor) {
        // This runs before the editor handles the key, so the caret still stands right behind the
        // address; the key itself is then passed on.
        const int t = static_cast<QKeyEvent *>(e)->key();
        if (t == Qt::Key_Tab || t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Space || t == Qt::Key_Comma
            || t == Qt::Key_Semicolon)
            AdresseVerlinken(m_editor, true);
    } else if (e->type() == QEvent::MouseButtonRelease && o == m_editor->viewport()) {
        const QString ziel = m_editor->anchorAt(static_cast<QMouseEvent *>(e)->position().toPoint());
        // A drag that ends on a link leaves a selection and is not taken as a click.
        if (!ziel.isEmpty() && !m_editor->textCursor().hasSelection()) {
            if (LinkOeffnen)
                LinkOeffnen(ziel);
            else
                DesktopOeffnen(QUrl(ziel));
        }
    }
    return QWidget::eventFilter(o, e);
}
