/*
 * Builds the modal boxes for notices, questions, password and value entry, and answers dialog
 * requests with them. A request reaches THinweisFenster::zeigen, which has the matching box laid
 * out for its texts, plays a sound, centres the box and runs it; the button pressed gives the
 * result. The value box differs: WertEingeben configures it before the request, and it holds its
 * number as whole units of TEingabeSchritt. DialogeAnlegen must run before the boxes can appear,
 * and DialogeFreigeben withdraws the backend before it frees them.
 */
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- widths

namespace {
// A text wider than the threshold gets its own width plus a margin, a shorter one the standard
// width. The three numbers are for 100 % and scale with p: with p = 100 and 360/60/420, a text of
// 300 gives 420 and one of 400 gives 460.
int breite(int p, int w, int schwelle, int rand, int standard)
{
    if (p * schwelle / 100 < w)
        return w + p * rand / 100;
    return p * standard / 100;
}
} // namespace

int HinweisBreite(int p, int w) { return breite(p, w, 360, 60, 420); }
int HinweisJaBreite(int p, int w) { return breite(p, w, 320, 60, 380); }
int HinweisMultiBreite(int p, int w) { return breite(p, w, 400, 40, 420); }
int HinweisOkBreite(int p, int w) { return breite(p, w, 360, 60, 420); }
int HinweisKennwortBreite(int p, int w) { return breite(p, w, 360, 60, 380); }

// Centres on the free area of the widget's screen, without task bars. It uses the current width
// and height, so the box needs its final size before the call.
void BildschirmMitte(QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect r = s->availableGeometry();
    w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
}

// ---------------------------------------------------------------- base

THinweisBasis::THinweisBasis(QWidget *parent, int schliessenErgebnis)
    : QDialog(parent), m_schliessenErgebnis(schliessenErgebnis)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
}

void THinweisBasis::Einrichten()
{
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    skalieren(UiUmgebung().HinweisSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void THinweisBasis::skalieren(int p)
{
    if (p <= 100 || m_skaliert)
        return;   // once: a second set-up must not grow the box again
    m_skaliert = true;
    QFont f = font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * p / 100.0);
    setFont(f);
    if (!m_festeGeometrie)
        return;   // the sizing boxes lay themselves out for the percent when they open
    // The fixed layout is made for 100 %, so the window and its direct children grow alike: at 150
    // a width of 260 becomes 390 and an x of 16 becomes 24.
    setFixedSize(size() * p / 100);
    for (QWidget *c : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        c->setGeometry(c->x() * p / 100, c->y() * p / 100, c->width() * p / 100, c->height() * p / 100);
}

int THinweisBasis::prozent() const
{
    return qMax(100, UiUmgebung().HinweisSize);
}

// Escape and the window's close button both end here, so each box reports its own result for being
// closed instead of QDialog::Rejected.
void THinweisBasis::reject()
{
    done(m_schliessenErgebnis);
}

void THinweisBasis::keyPressEvent(QKeyEvent *e)
{
    // QDialog needs Escape and the Enter keys to close the box and to press the default button.
    // Other keys are offered to FunktionstasteWeitergeben first and stop there if it returns true.
    if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter
        && FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

QPushButton *THinweisBasis::knopf(const QString &text, int ergebnis)
{
    auto *b = new QPushButton(text, this);
    // Otherwise a focused button would make itself the default, and Enter would no longer follow
    // the setDefault choice of the box.
    b->setAutoDefault(false);
    connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    connect(b, &QPushButton::clicked, this, [this, ergebnis] { done(ergebnis); });
    return b;
}

// ---------------------------------------------------------------- layout helpers

int THinweisBasis::textBreite(const QLabel *l)
{
    int b = 0;
    for (const QString &zeile : l->text().split(u'\n'))
        b = qMax(b, l->fontMetrics().horizontalAdvance(zeile));
    return b;
}

void THinweisBasis::knoepfeSetzen(int w, int y, std::initializer_list<QWidget *> k, int pz)
{
    const int kb = KnopfB * pz / 100, kh = KnopfH * pz / 100, ab = Abstand * pz / 100;
    // n buttons have n - 1 gaps between them. With kb = 80, ab = 10 and w = 300, two buttons take
    // 170, start at 65 and 155 and leave 65 on the right.
    const int gesamt = static_cast<int>(k.size()) * kb + (static_cast<int>(k.size()) - 1) * ab;
    int x = (w - gesamt) / 2;
    for (QWidget *b : k) {
        b->setGeometry(x, y, kb, kh);
        x += kb + ab;
    }
}

int THinweisBasis::titelBreite() const
{
    return TitelleistenBreite(this);
}

void THinweisBasis::zentrieren(QLabel *l, int w, int y, int pz)
{
    // The size hint can exceed the measured text by the label's margins, so the larger one is
    // used. The height is for one line.
    const int lb = qMax(textBreite(l), l->sizeHint().width());
    l->setGeometry((w - lb) / 2, y, lb, l->fontMetrics().height() + 2 * pz / 100);
}

// ---------------------------------------------------------------- THinweis

THinweis::THinweis(QWidget *parent) : THinweisBasis(parent, mrOk)
{
    setWindowTitle(QStringLiteral("Achtung"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    LText1 = new QLabel(this);
    LText2 = new QLabel(this);
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnOk->setDefault(true);
    Vorbereiten(QString(), QString());
}

void THinweis::Vorbereiten(const QString &zeile1, const QString &zeile2)
{
    const int p = prozent();
    LText1->setText(zeile1);
    LText2->setText(zeile2);
    const int w = HinweisBreite(p, qMax(textBreite(LText1), textBreite(LText2)));
    // A line takes the font height plus 4. A zeile2 with two line breaks makes LText2 three such
    // lines high, and the button row and the box edge move down with it.
    const int zh = LText1->fontMetrics().height() + 4;
    zentrieren(LText1, w, 16 * p / 100, p);
    // The second line may hold several (one list entry a line); the box grows by them.
    LText2->setGeometry(LText1->x(), LText1->y() + zh, textBreite(LText2),
                        zh * static_cast<int>(zeile2.count(u'\n') + 1));
    const int y = LText2->y() + LText2->height() + 14 * p / 100;
    knoepfeSetzen(w, y, {BtnOk}, p);
    setFixedSize(w, y + (KnopfH + 14) * p / 100);
    BtnOk->setFocus();
}

// ---------------------------------------------------------------- THinweisJa

THinweisJa::THinweisJa(QWidget *parent) : THinweisBasis(parent, mrAbbruch)
{
    setWindowTitle(QStringLiteral("Achtung !"));
    setToolTip(QStringLiteral("Programm wartet auf Bestätigung"));
    LText1 = new QLabel(this);
    LText2 = new QLabel(this);
    BtnJa = knopf(QStringLiteral("Ja"), mrJa);
    BtnNein = knopf(QStringLiteral("Nein"), mrNein);
    // Enter declines unless a caller changes the default; Vorbereiten gives the focus to whichever
    // of the two is the default.
    BtnNein->setDefault(true);
    Vorbereiten(QString(), QString());
}

void THinweisJa::Vorbereiten(const QString &zeile1, const QString &zeile2)
{
    const int p = prozent();
    LText1->setText(zeile1);
    LText2->setText(zeile2);
    const int w = HinweisJaBreite(p, qMax(textBreite(LText1), textBreite(LText2)));
    const int zh = LText1->fontMetrics().height() + 4;
    zentrieren(LText1, w, 16 * p / 100, p);
    LText2->setGeometry(LText1->x(), LText1->y() + zh, textBreite(LText2), zh);
    const int y = LText2->y() + zh + 14 * p / 100;
    knoepfeSetzen(w, y, {BtnJa, BtnNein}, p);
    setFixedSize(w, y + (KnopfH + 14) * p / 100);
    (BtnJa->isDefault() ? BtnJa : BtnNein)->setFocus();
}

// ---------------------------------------------------------------- THinweisMulti

THinweisMulti::THinweisMulti(QWidget *parent) : THinweisBasis(parent, mrAbbruch)
{
    setWindowTitle(QStringLiteral("Achtung !"));
    LText = new QLabel(QStringLiteral("speichern ?"), this);
    BtnJa = knopf(QStringLiteral("Ja"), mrJa);
    BtnJa->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnNein = knopf(QStringLiteral("Nein"), mrNein);
    BtnNein->setToolTip(QStringLiteral("Änderungen verwerfen"));
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbruch);
    BtnJa->setDefault(true);
    Vorbereiten(LText->text());
}

void THinweisMulti::Vorbereiten(const QString &text)
{
    const int p = prozent();
    LText->setText(text);
    const int lb = textBreite(LText);
    // Three buttons, two gaps and 16 on either side: the box must hold this row even when the text
    // is short.
    const int knoepfe = (3 * KnopfB + 2 * Abstand + 2 * 16) * p / 100;
    const int w = std::max({HinweisMultiBreite(p, lb), lb + 20, knoepfe});
    zentrieren(LText, w, 18 * p / 100, p);
    const int y = LText->y() + LText->height() + 18 * p / 100;
    knoepfeSetzen(w, y, {BtnJa, BtnNein, BtnAbbrechen}, p);
    setFixedSize(w, y + (KnopfH + 14) * p / 100);
    BtnJa->setFocus();
}

// ---------------------------------------------------------------- THinweisOk

THinweisOk::THinweisOk(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    setWindowTitle(QStringLiteral("Achtung !"));
    LText = new QLabel(this);
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbrechen);
    BtnOk->setDefault(true);
    Vorbereiten(QString());
}

void THinweisOk::Vorbereiten(const QString &text, const QString &knopf)
{
    const int p = prozent();
    LText->setText(text);
    // The box is reused, so an empty caption has to put "Ok" back after a call that named the
    // button differently.
    BtnOk->setText(knopf.isEmpty() ? QStringLiteral("Ok") : knopf);
    const int w = HinweisOkBreite(p, textBreite(LText));
    zentrieren(LText, w, 18 * p / 100, p);
    const int y = LText->y() + LText->height() + 18 * p / 100;
    knoepfeSetzen(w, y, {BtnOk, BtnAbbrechen}, p);
    setFixedSize(w, y + (KnopfH + 14) * p / 100);
    BtnOk->setFocus();
}

// ---------------------------------------------------------------- THinweisKennwort

THinweisKennwort::THinweisKennwort(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    setWindowTitle(QStringLiteral("Achtung !"));
    LText = new QLabel(this);
    LKennwort = new QLabel(QStringLiteral("Kennwort:"), this);
    EKennwort = new QLineEdit(this);
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbrechen);
    BtnOk->setDefault(true);
    Vorbereiten(QString(), false);
}

void THinweisKennwort::Vorbereiten(const QString &prompt, bool maskiert)
{
    const int p = prozent();
    LText->setText(prompt);
    // An entry left from an earlier call must not appear in the new question.
    EKennwort->clear();
    // The field masks with the system's own substitute character; the entered text stays
    // only in the field and is handed to the caller.
    EKennwort->setEchoMode(maskiert ? QLineEdit::Password : QLineEdit::Normal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(EKennwort->font().pointSize());
    EKennwort->setFont(f);
    const int w = HinweisKennwortBreite(p, textBreite(LText));
    zentrieren(LText, w, 16 * p / 100, p);
    const int y1 = LText->y() + LText->height() + 10 * p / 100;
    const int lw = textBreite(LKennwort);
    const int luecke = lw > 0 ? 8 : 0;   // a prompt without field label centres the field alone
    const int ew = 180 * p / 100;
    // Label, gap and field are centred as one group. With w = 380 at 100 % and a label 60 wide,
    // the group takes 60 + 8 + 180 = 248 and starts at 66, the field at 134.
    const int x = (w - (lw + luecke + ew)) / 2;
    LKennwort->setGeometry(x, y1 + 3, lw, LKennwort->fontMetrics().height());
    EKennwort->setGeometry(x + lw + luecke, y1, ew, 22 * p / 100);
    const int y = y1 + 22 * p / 100 + 14 * p / 100;
    knoepfeSetzen(w, y, {BtnOk, BtnAbbrechen}, p);
    setFixedSize(w, y + (KnopfH + 14) * p / 100);
    BtnOk->setFocus();
}

QString THinweisKennwort::Text() const
{
    return EKennwort->text();
}

// ---------------------------------------------------------------- input box stepping

qint64 TEingabeSchritt::skala() const
{
    // Units per whole number: 10 for no decimals or one, 100 for two. Counting in whole units
    // keeps repeated steps free of the rounding drift of double.
    qint64 s = 1;
    for (int i = 0; i < qMax(1, m_stellen); ++i)
        s *= 10;
    return s;
}

void TEingabeSchritt::FormatSetzen(const QString &format)
{
    const qsizetype punkt = format.indexOf(u'.');
    // Counts only 0 and # directly after the point: "0.0#" gives 2, "0" gives 0. The count sets
    // the scale, so steps and values must be converted after this call.
    m_stellen = 0;
    if (punkt >= 0)
        for (qsizetype i = punkt + 1; i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i)
            ++m_stellen;
}

void TEingabeSchritt::SchrittSetzen(float schritt)
{
    // Rounding to whole units removes the float error: 0.1f at scale 10 becomes 1. A step finer
    // than one unit is rounded as well, 0.25 at scale 10 to 3.
    m_schritt = std::llround(static_cast<double>(schritt) * static_cast<double>(skala()));
}

qint64 TEingabeSchritt::Einheiten(double wert) const
{
    return std::llround(wert * static_cast<double>(skala()));
}

double TEingabeSchritt::Wert(qint64 einheiten) const
{
    return static_cast<double>(einheiten) / static_cast<double>(skala());
}

qint64 TEingabeSchritt::Hoch(qint64 wert) const
{
    qint64 v = wert + m_schritt;
    if (v < 0)
        v = 0;
    // In mode 2 the decimal part runs only up to one half; a sum beyond it gets 0.4 more. At scale
    // 10 with step 1, 15 goes to 16 and then to 20, so 1,5 is followed by 2,0. Exactly one half
    // stays.
    if (m_modus == 2 && v % skala() * 2 > skala())
        v += skala() * 4 / 10;
    return v;
}

qint64 TEingabeSchritt::Runter(qint64 wert) const
{
    qint64 v = wert - m_schritt;
    if (v < 0)
        return 0;
    // The mirror of Hoch: at scale 10 with step 1, 20 goes to 19 and then to 15, so 2,0 is
    // followed by 1,5.
    if (m_modus == 2 && v % skala() * 2 > skala())
        v -= skala() * 4 / 10;
    return v;
}

qint64 TEingabeSchritt::Eingetippt(qint64 wert) const
{
    // In mode 2 a decimal part above one half is dropped, not carried over: at scale 10, 17
    // becomes 10. Negative values pass unchanged.
    if (m_modus == 2 && wert >= 0 && wert % skala() * 2 > skala())
        return wert - wert % skala();
    return wert;
}

QString TEingabeSchritt::Text(qint64 wert) const
{
    const qint64 s = skala();
    const bool neg = wert < 0;
    const qint64 a = neg ? -wert : wert;
    QString t = QString::number(a / s);
    // Without decimals the tenths still held in the units are cut off, so 19 at scale 10 shows as
    // "1". With two decimals the padding keeps the zero: 205 at scale 100 gives "2,05".
    if (m_stellen > 0) {
        QString nach = QString::number(a % s).rightJustified(qMax(1, m_stellen), u'0');
        t += u',' + nach.left(m_stellen);
    }
    return neg ? u'-' + t : t;
}

bool TEingabeSchritt::Lesen(const QString &text, qint64 &wert) const
{
    QString t = text.trimmed();
    // Comma and point both serve as decimal sign, so thousands separators are refused: "1.234,5"
    // turns into "1.234.5", which is no number.
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    wert = Einheiten(d);
    return true;
}

// ---------------------------------------------------------------- TEingabefenster

TEingabefenster::TEingabefenster(QWidget *parent) : THinweisBasis(parent, mrAbbrechen)
{
    m_festeGeometrie = true;
    setWindowTitle(QStringLiteral("Eingabefenster"));
    LEingabe = new QLabel(QStringLiteral("Eingabe"), this);
    EWert = new QLineEdit(this);
    EWert->setAlignment(Qt::AlignRight);
    EZeit = new QTimeEdit(this);
    EZeit->setDisplayFormat(QStringLiteral("HH:mm"));
    EZeit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    BtnHoch = new QToolButton(this);
    BtnHoch->setArrowType(Qt::UpArrow);
    BtnRunter = new QToolButton(this);
    BtnRunter->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {BtnHoch, BtnRunter}) {
        b->setAutoRepeat(true);   // holding repeats every 300 ms
        b->setAutoRepeatDelay(300);
        b->setAutoRepeatInterval(300);
    }
    BtnOk = knopf(QStringLiteral("Ok"), mrOk);
    BtnAbbrechen = knopf(QStringLiteral("Abbrechen"), mrAbbrechen);
    BtnOk->setDefault(true);

    const int w = 260;
    LEingabe->setGeometry(16, 18, 80, 20);
    // Text field and time field share one place, because Konfigurieren shows just one of them.
    EWert->setGeometry(100, 16, 100, 24);
    EZeit->setGeometry(100, 16, 100, 24);
    BtnHoch->setGeometry(204, 16, 22, 12);
    BtnRunter->setGeometry(204, 28, 22, 12);
    knoepfeSetzen(w, 56, {BtnOk, BtnAbbrechen}, 100);
    setFixedSize(w, 56 + KnopfH + 14);

    connect(BtnHoch, &QToolButton::clicked, this, &TEingabefenster::BtnHochClick);
    connect(BtnRunter, &QToolButton::clicked, this, &TEingabefenster::BtnRunterClick);
    connect(EWert, &QLineEdit::editingFinished, this, &TEingabefenster::EWertFertig);
    Konfigurieren(QStringLiteral("Eingabe"), false, QStringLiteral("0"), 1.0f, 0);
}

void TEingabefenster::Einrichten()
{
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    skalieren(UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TEingabefenster::Konfigurieren(const QString &eingabe, bool zeit, const QString &format, float schritt,
                                    int modus)
{
    LEingabe->setText(eingabe);
    EWert->setVisible(!zeit);
    EZeit->setVisible(zeit);
    // The format goes first because the step is converted with its scale. m_wert keeps its unit
    // count and is read under the new scale, 25 as 2,5 or as 0,25, so callers set the value after
    // this call.
    Schritt.FormatSetzen(format);
    Schritt.SchrittSetzen(schritt);
    Schritt.ModusSetzen(modus);
    WertSetzen(Schritt.Wert(m_wert));
}

void TEingabefenster::WertSetzen(double wert)
{
    m_wert = Schritt.Eingetippt(Schritt.Einheiten(wert));
    EWert->setText(Schritt.Text(m_wert));
}

double TEingabefenster::Wert() const
{
    return Schritt.Wert(m_wert);
}

void TEingabefenster::ZeitSetzen(int minuten)
{
    // The limit keeps the QTime valid, which has no 24:00: 1500 becomes 23:59, while 605 gives
    // 10:05.
    minuten = qBound(0, minuten, 23 * 60 + 59);
    EZeit->setTime(QTime(minuten / 60, minuten % 60));
}

QString TEingabefenster::Text() const
{
    // isVisibleTo tells which field is in use even while the dialog is hidden. isVisible would be
    // false by then, since zeigen reads the text after the box has closed.
    return EZeit->isVisibleTo(this) ? EZeit->time().toString(QStringLiteral("HH:mm")) : Schritt.Text(m_wert);
}

// A time or number that cannot be read leaves the old value in place.
void TEingabefenster::TextSetzen(const QString &text)
{
    if (EZeit->isVisibleTo(this)) {
        const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
        if (t.isValid())
            ZeitSetzen(t.hour() * 60 + t.minute());
        return;
    }
    qint64 v = 0;
    if (Schritt.Lesen(text, v)) {
        m_wert = Schritt.Eingetippt(v);
        EWert->setText(Schritt.Text(m_wert));
    }
}

int TEingabefenster::Zeit() const
{
    const QTime t = EZeit->time();
    return t.hour() * 60 + t.minute();
}

void TEingabefenster::EWertFertig()
{
    qint64 v = 0;
    if (Schritt.Lesen(EWert->text(), v))
        m_wert = Schritt.Eingetippt(v);
    EWert->setText(Schritt.Text(m_wert));   // an unreadable entry shows the last value again
}

void TEingabefenster::BtnHochClick()
{
    if (EZeit->isVisibleTo(this)) {
        ZeitSetzen(TEingabeSchritt::ZeitHoch(Zeit()));
        return;
    }
    // Clicking a tool button does not take the focus from the field, so editingFinished may not
    // have fired yet; the typed text is taken over first and the step starts from it.
    EWertFertig();
    m_wert = Schritt.Hoch(m_wert);
    EWert->setText(Schritt.Text(m_wert));
}

void TEingabefenster::BtnRunterClick()
{
    if (EZeit->isVisibleTo(this)) {
        ZeitSetzen(TEingabeSchritt::ZeitRunter(Zeit()));
        return;
    }
    EWertFertig();
    m_wert = Schritt.Runter(m_wert);
    EWert->setText(Schritt.Text(m_wert));
}

// ---------------------------------------------------------------- backend and instances

THinweis *Hinweis = nullptr;
THinweisJa *HinweisJa = nullptr;
THinweisMulti *HinweisMulti = nullptr;
THinweisOk *HinweisOk = nullptr;
THinweisKennwort *HinweisKennwort = nullptr;
TEingabefenster *Eingabefenster = nullptr;

namespace {
THinweisFenster *g_fenster = nullptr;

int modal(QDialog *d)
{
    BildschirmMitte(d);
    return d->exec();
}
} // namespace

THinweisFenster::THinweisFenster() = default;
THinweisFenster::~THinweisFenster() = default;

bool THinweisFenster::hinweisSichtbar() const
{
    return Hinweis && Hinweis->isVisible();
}

// Only the two entry boxes write text: the password box whatever the result, the value box only on
// Ok. A box that does not exist yields the standard result of its kind, except that a missing
// notice counts as Ok.
int THinweisFenster::zeigen(const DialogAnfrage &a, QString &text)
{
    auto &u = UiUmgebung();
    switch (a.art) {
    case DialogAnfrage::Hinweis:
        if (!Hinweis)
            return mrOk;
        Hinweis->Vorbereiten(a.zeile1, a.zeile2);
        // a caller's caption for this notice only; the box keeps its own (perhaps translated) one
        if (!Hinweis->property("eigenerTitel").isValid())
            Hinweis->setProperty("eigenerTitel", Hinweis->windowTitle());
        // The box's caption was stored before a caller's one could replace it, so a later notice
        // with an empty titel brings it back.
        Hinweis->setWindowTitle(a.titel.isEmpty() ? Hinweis->property("eigenerTitel").toString() : a.titel);
        KlangSpielen(u.SoundHinweis);
        modal(Hinweis);
        return mrOk;
    case DialogAnfrage::FrageJaNein:
        if (!HinweisJa)
            break;
        HinweisJa->Vorbereiten(a.zeile1, a.zeile2);
        KlangSpielen(u.SoundFrage);
        return modal(HinweisJa);
    case DialogAnfrage::Meldung:
        if (!HinweisMulti)
            break;
        HinweisMulti->Vorbereiten(a.zeile1);
        KlangSpielen(u.SoundFrage);
        return modal(HinweisMulti);
    case DialogAnfrage::OkAbbrechen:
        if (!HinweisOk)
            break;
        HinweisOk->Vorbereiten(a.zeile1, a.knopf);
        KlangSpielen(u.SoundFrage);
        return modal(HinweisOk);
    case DialogAnfrage::Kennwort: {
        if (!HinweisKennwort)
            break;
        HinweisKennwort->Vorbereiten(a.zeile1, a.maskiert);
        KlangSpielen(u.SoundFrage);
        const int r = modal(HinweisKennwort);
        text = HinweisKennwort->Text();
        HinweisKennwort->EKennwort->clear();   // the entry does not stay in the box
        return r;
    }
    case DialogAnfrage::Eingabe: {
        if (!Eingabefenster)
            break;
        // No layout step here, as WertEingeben has already configured the box and set its value.
        KlangSpielen(u.SoundFrage);
        const int r = modal(Eingabefenster);
        if (r == mrOk)
            text = Eingabefenster->Text();
        return r;
    }
    }
    return DialogStandardErgebnis(a.art);
}

int WertEingeben(const QString &eingabe, bool zeit, const QString &format, float schritt, int modus,
                 QString &wert, const QString &hinweis)
{
    if (Eingabefenster) {
        // TextSetzen depends on the scale and on which field is shown, so it has to follow
        // Konfigurieren.
        Eingabefenster->Konfigurieren(eingabe, zeit, format, schritt, modus);
        Eingabefenster->TextSetzen(wert);
        Eingabefenster->EWert->setToolTip(hinweis);
        Eingabefenster->EZeit->setToolTip(hinweis);
    }
    DialogBackend *b = DialogBackendAktuell();
    if (!b)
        return DialogStandardErgebnis(DialogAnfrage::Eingabe);
    DialogAnfrage a;
    a.art = DialogAnfrage::Eingabe;
    a.zeile1 = eingabe;
    a.zeile2 = wert;
    // The backend works on a copy, so wert changes only when the result is mrOk.
    QString text = wert;
    const int r = b->zeigen(a, text);
    if (r == mrOk)
        wert = text;
    return r;
}

void DialogeAnlegen()
{
    if (g_fenster)
        return;
    // The boxes are made before the backend is set, so the first request already finds them. A
    // second call stops at the check above.
    BoxenAnlegen(Hinweis, HinweisJa, HinweisMulti, HinweisOk, HinweisKennwort, Eingabefenster);
    g_fenster = new THinweisFenster;
    DialogBackendSetzen(g_fenster);
    DialogUebersetzerSetzen([](const QString &text, const QString &gruppe) { return TextUebersetzen(gruppe, text); });
}

void DialogeFreigeben()
{
    if (!g_fenster)
        return;
    // A backend that someone else has set since then stays. The removal comes before the deletes
    // so that no later request reaches a freed object.
    if (DialogBackendAktuell() == g_fenster)
        DialogBackendSetzen(nullptr);
    DialogUebersetzerSetzen(nullptr);
    delete g_fenster;
    g_fenster = nullptr;
    BoxenFreigeben(Hinweis, HinweisJa, HinweisMulti, HinweisOk, HinweisKennwort, Eingabefenster);
}
