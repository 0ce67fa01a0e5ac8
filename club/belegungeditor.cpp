// The booking window's editor page: the fields, reading and writing a booking, the checks,
// saving and the time buttons.
#include "club/adressbuch.h"
#include "club/belegung.h"
#include "club/feldbau.h"
#include "competitions/common/datenlistebindung.h"
#include "data/db/datenbank.h"
#include "data/db/schema.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/werte.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
QString hinweis(const char *text) { return TextNachGruppe(kHinweis, QString::fromUtf8(text)); }

int stellen() { return StellenBelegungsnr > 0 ? StellenBelegungsnr : 3; }

QDateEdit *datumsfeld(const char *name)
{
    auto *d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

// A time "hh:mm" that takes a typed digit at the cursor, over the digit there, the way a masked
// field does (a plain time edit drops a digit that would make the text longer).
class TZeitfeld : public QTimeEdit {
protected:
    // A single digit without Ctrl or Alt is handled here and goes no further, even if
    // ueberschreiben turns it down; arrow keys, deletion and shortcuts still reach QTimeEdit.
    void keyPressEvent(QKeyEvent *e) override
    {
        const QString t = e->text();
        if (t.size() == 1 && t.at(0).isDigit() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ueberschreiben(t.at(0));
            e->accept();
            return;
        }
        QTimeEdit::keyPressEvent(e);
    }

private:
    // Works on the fixed text "hh:mm", where positions 0 and 1 are the hour, 2 the colon, 3 and 4
    // the minute. The typed digit replaces one character, the result is parsed again, and only a
    // valid time reaches the field. Typing 1, 8, 3, 0 from the start over 00:00 gives 10:00,
    // 18:00, 18:30 and 18:30.
    void ueberschreiben(QChar ziffer)
    {
        QLineEdit *le = lineEdit();
        int pos = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        if (pos == 2)
            pos = 3;   // the colon: the first minute digit
        if (pos > 4)
            return;
        const QString format = QStringLiteral("hh:mm");
        QString text = time().toString(format);
        text[pos] = ziffer;
        QTime neu = QTime::fromString(text, format);
        if (!neu.isValid() && (pos == 0 || pos == 3)) {
            text[pos + 1] = QLatin1Char('0');   // "2" over "15" gives "20", not the invalid "25"
            neu = QTime::fromString(text, format);
        }
        // The zero does not rescue each case: 7 over the first minute digit gives minute 70, and 5
        // over the 3 in 23 gives hour 25. Time and cursor then stay as they were.
        if (!neu.isValid())
            return;
        setTime(neu);
        le->deselect();
        // setTime rewrites the text of the field, so the cursor is placed after it. From the
        // second hour digit it jumps over the colon to 3, otherwise it moves one place on.
        le->setCursorPosition(pos == 1 ? 3 : pos + 1);
    }
};

QTimeEdit *zeitfeld(const char *name)
{
    auto *t = new TZeitfeld;
    t->setObjectName(QString::fromLatin1(name));
    t->setDisplayFormat(QStringLiteral("hh:mm"));
    t->setWrapping(true);
    return t;
}

void ziffern(QLineEdit *e, int anzahl)
{
    e->setMaxLength(anzahl);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(anzahl)), e));
}

} // namespace

// Builds the page in one pass: first the address part, then the panel for the booking's times and
// lanes, then the remaining signal connections. The salutations are filled in before their signal
// is connected, and the closing BelegungLeeren sets the start values under m_laden, so that a new
// page does not count as changed.
void TBelegung::editorSeiteBauen()
{
    QScrollArea *scroll = SeiteHinzufuegen(QStringLiteral("Bahnbelegung - Belegungsliste"), QStringLiteral("Bahnbelegung"),
                                           QStringLiteral("Belegungsliste"), -1);
    scroll->setObjectName(QStringLiteral("ScrollBelegungsliste"));
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    using feldbau::Zeile;
    EBelegungsnr = Zeile("EBelegungsnr", 0);
    ziffern(EBelegungsnr, stellen());
    EKurzname = Zeile("EKurzname", 30);
    EAdressnr = Zeile("EAdressnr", 0);
    ziffern(EAdressnr, StellenAdressnr > 0 ? StellenAdressnr : 3);
    EAdressgruppe = Zeile("EAdressgruppe", 30);
    EAdressgruppe->setReadOnly(true);
    BtnAdressgruppe = feldbau::Knopf("BtnAdressgruppe", "");
    BtnAdressgruppe->setArrowType(Qt::DownArrow);
    LAdressgruppeBez = new QLabel;
    LAdressgruppeBez->setObjectName(QStringLiteral("LAdressgruppeBez"));
    CAnrede = feldbau::Auswahl("CAnrede", 20);
    ETitel = Zeile("ETitel", 20);
    EVorname = Zeile("EVorname", 30);
    EName = Zeile("EName", 30);
    EStrasse = Zeile("EStrasse", 50);
    EPlz = Zeile("EPlz", 15);
    EOrt = Zeile("EOrt", 30);
    ETel = Zeile("ETel", 20);
    EMobil = Zeile("EMobil", 20);
    EFax = Zeile("EFax", 20);
    EEmail = Zeile("EEmail", 50);
    MemoBemerkung = new QPlainTextEdit;
    MemoBemerkung->setObjectName(QStringLiteral("MemoBemerkung"));
    feldbau::MemoBegrenzen(MemoBemerkung, Spaltenbreite(QStringLiteral("BAHNBELEGUNG"), QStringLiteral("BEMERKUNG")));
    CBEinmalig = feldbau::Haken("CBEinmalig", "einmalige Belegung");
    BtnBelegung = feldbau::Knopf("BtnBelegung", "Bahnbelegung festlegen");
    BtnBelegung->setText(QStringLiteral("Belegung"));
    BtnBelegungsplan = feldbau::Knopf("BtnBelegungsplan", "Belegungsplan");
    EBelegungFilter = feldbau::Knopf("EBelegungFilter", "Filter anwenden");
    EBelegungFilter->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnBelegungsnrSuchen = feldbau::Knopf("BtnBelegungsnrSuchen", "Adresse suchen");
    BtnKurznameSuchen = feldbau::Knopf("BtnKurznameSuchen", "Adresse suchen");
    BtnAdressnrSuchen = feldbau::Knopf("BtnAdressnrSuchen", "Adresse suchen");
    for (QToolButton *b : {BtnBelegungsnrSuchen, BtnKurznameSuchen, BtnAdressnrSuchen})
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    EKurznameErzeugen = feldbau::Knopf("EKurznameErzeugen", "Kurzname erzeugen");
    EKurznameErzeugen->setText(QStringLiteral("..."));
    EAnrede = feldbau::Knopf("EAnrede", "Anreden verwalten");
    EAnrede->setArrowType(Qt::DownArrow);
    feldbau::Reihe(g, "Belegungsnr.:", {EBelegungsnr, BtnBelegungsnrSuchen});
    feldbau::Reihe(g, "Kurzname:", {EKurzname, BtnKurznameSuchen, EKurznameErzeugen});
    feldbau::Reihe(g, "Adressnr.:", {EAdressnr, BtnAdressnrSuchen});
    feldbau::Reihe(g, "Adressgruppe:", {EAdressgruppe, BtnAdressgruppe, LAdressgruppeBez});
    feldbau::Reihe(g, "Anrede:", {CAnrede, EAnrede});
    feldbau::Reihe(g, "Titel:", {ETitel});
    feldbau::Reihe(g, "Vorname:", {EVorname});
    feldbau::Reihe(g, "Name:", {EName});
    feldbau::Reihe(g, "Straße:", {EStrasse});
    feldbau::Reihe(g, "Plz und Ort:", {EPlz, EOrt});
    feldbau::Reihe(g, "Telefon:", {ETel});
    feldbau::Reihe(g, "Mobil:", {EMobil});
    feldbau::Reihe(g, "Fax:", {EFax});
    feldbau::Reihe(g, "eMail:", {EEmail});
    feldbau::Reihe(g, "Bemerkung:", {MemoBemerkung, EBelegungFilter});
    feldbau::Reihe(g, "", {CBEinmalig, BtnBelegung, BtnBelegungsplan});

    PanelBelegung = new QFrame;
    PanelBelegung->setObjectName(QStringLiteral("PanelBelegung"));
    PanelBelegung->setFrameShape(QFrame::StyledPanel);
    auto *p = new QGridLayout(PanelBelegung);
    EDatum = datumsfeld("EDatum");
    EAbDatum = datumsfeld("EAbDatum");
    EVon = zeitfeld("EVon");
    EBis = zeitfeld("EBis");
    EVonBtnUp = feldbau::Knopf("EVonBtnUp", "");
    EVonBtnDown = feldbau::Knopf("EVonBtnDown", "");
    EBisBtnUp = feldbau::Knopf("EBisBtnUp", "");
    EBisBtnDown = feldbau::Knopf("EBisBtnDown", "");
    // The buttons are numbered 1 to 4: start up, start down, end up, end down. An odd number means
    // plus. ZeitSchritt relies on the same numbering, so the order of this list and the tests
    // there belong together.
    int taste = 1;
    for (QToolButton *b : {EVonBtnUp, EVonBtnDown, EBisBtnUp, EBisBtnDown}) {
        b->setText(taste % 2 ? QStringLiteral("+") : QStringLiteral("-"));
        // The first step is made at once on pressing, before the timer starts. m_zeitTaste keeps
        // the number of the held button until release sets it back to 0, which ZeitSchritt
        // ignores. The number is captured by value, since the counter runs on.
        connect(b, &QToolButton::pressed, this, [this, taste] {
            m_zeitTaste = taste;
            ZeitSchritt(taste);
            m_zeitTimer.start();
        });
        connect(b, &QToolButton::released, this, [this] {
            m_zeitTimer.stop();
            m_zeitTaste = 0;
        });
        ++taste;
    }
    auto *wochentage = new QWidget;
    wochentage->setObjectName(QStringLiteral("PanelWochentag"));
    auto *wl = new QHBoxLayout(wochentage);
    const char *namen[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int t = 1; t <= 7; ++t) {
        auto *c = new QCheckBox(QString::fromLatin1(namen[t - 1]));
        c->setObjectName(QStringLiteral("CBTag%1").arg(t));
        Wochentage[static_cast<size_t>(t - 1)] = c;
        wl->addWidget(c);
        // clicked comes from the user, not from setChecked. WochentagGeklickt and BelegungLeeren
        // can therefore uncheck boxes without starting this handler again.
        connect(c, &QCheckBox::clicked, this, [this, t] { WochentagGeklickt(t); });
    }
    CZeitspanne = new QComboBox;
    CZeitspanne->setObjectName(QStringLiteral("CZeitspanne"));
    CZeitspanne->addItems({QStringLiteral("jede Woche"), QStringLiteral("jede 2.Woche"), QStringLiteral("jede 3. Woche"),
                           QStringLiteral("jede 4. Woche")});
    auto *bahnen = new QWidget;
    bahnen->setObjectName(QStringLiteral("PanelBahn"));
    auto *bl = new QGridLayout(bahnen);
    for (int k = 1; k <= BelegungBahnen; ++k) {
        auto *c = new QCheckBox(QStringLiteral("Bahn %1").arg(k));
        c->setObjectName(QStringLiteral("CBBahn%1").arg(k));
        Bahnen[static_cast<size_t>(k - 1)] = c;
        // Four lanes to a row: lane 6 goes to row 1, column 1, both counted from 0.
        bl->addWidget(c, (k - 1) / 4, (k - 1) % 4);
        connect(c, &QCheckBox::toggled, this, &TBelegung::geaendert);
    }
    CBAutomatisch = feldbau::Haken("CBAutomatisch", "Bahnen automatisch schalten");
    feldbau::Reihe(p, "Datum:", {EDatum});
    feldbau::Reihe(p, "von", {EVon, EVonBtnUp, EVonBtnDown});
    feldbau::Reihe(p, "bis", {EBis, EBisBtnUp, EBisBtnDown});
    feldbau::Reihe(p, "an jedem", {wochentage});
    feldbau::Reihe(p, "", {CZeitspanne});
    feldbau::Reihe(p, "ab", {EAbDatum});
    feldbau::Reihe(p, "auf Bahn", {bahnen});
    feldbau::Reihe(p, "", {CBAutomatisch});
    PanelBelegung->hide();
    // beside the address, so the editor with the booking open stands whole in the first layout
    const int zeilen = g->rowCount();
    const int spalte = g->columnCount();
    g->addWidget(PanelBelegung, 0, spalte, zeilen, 1, Qt::AlignTop);
    g->setRowStretch(zeilen, 1);
    g->setColumnStretch(spalte + 1, 1);
    scroll->setWidget(seite);
    scroll->setWidgetResizable(true);

    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Anrede"), CAnrede);
    // textEdited reports typing only, so a setText while loading does not arrive here. The signals
    // used for the other widgets below also fire for values set in code, which is why geaendert
    // has to look at m_laden.
    for (QLineEdit *e : {EBelegungsnr, EKurzname, EAdressnr, ETitel, EVorname, EName, EStrasse, EPlz, EOrt, ETel, EMobil,
                         EFax, EEmail})
        connect(e, &QLineEdit::textEdited, this, &TBelegung::geaendert);
    connect(MemoBemerkung, &QPlainTextEdit::textChanged, this, &TBelegung::geaendert);
    connect(CAnrede, &QComboBox::currentTextChanged, this, &TBelegung::geaendert);
    connect(CZeitspanne, &QComboBox::currentIndexChanged, this, &TBelegung::geaendert);
    connect(CBAutomatisch, &QCheckBox::toggled, this, &TBelegung::geaendert);
    for (QTimeEdit *t : {EVon, EBis})
        connect(t, &QTimeEdit::timeChanged, this, &TBelegung::geaendert);
    connect(EDatum, &QDateEdit::dateChanged, this, &TBelegung::geaendert);
    connect(EAbDatum, &QDateEdit::dateChanged, this, &TBelegung::AbDatumGeaendert);
    connect(CBEinmalig, &QCheckBox::toggled, this, [this] {
        EinmaligGeaendert();
        geaendert();
    });
    connect(BtnBelegung, &QToolButton::clicked, this, [this] { PanelBelegung->setVisible(!PanelBelegung->isVisible()); });
    connect(BtnBelegungsplan, &QToolButton::clicked, this, [] { BelegungFensterZeigen(1); });
    connect(EBelegungFilter, &QToolButton::clicked, this, &TBelegung::FilterKlick);
    connect(BtnAdressgruppe, &QToolButton::clicked, this, &TBelegung::AdressgruppeWaehlen);
    connect(BtnBelegungsnrSuchen, &QToolButton::clicked, this, [this] { Suchen(EBelegungsnr); });
    connect(BtnKurznameSuchen, &QToolButton::clicked, this, [this] { Suchen(EKurzname); });
    connect(BtnAdressnrSuchen, &QToolButton::clicked, this, [this] { Suchen(EAdressnr); });
    connect(EKurznameErzeugen, &QToolButton::clicked, this, &TBelegung::KurznameErzeugen);
    connect(EAnrede, &QToolButton::clicked, this, &TBelegung::AnredenZeigen);
    // a non-empty number is padded with leading zeros to its digits
    connect(EBelegungsnr, &QLineEdit::editingFinished, this, [this] {
        if (!EBelegungsnr->text().isEmpty()) {
            EBelegungsnr->setText(EBelegungsnr->text().rightJustified(stellen(), QLatin1Char('0')));
            geaendert();
        }
    });
    connect(EAdressnr, &QLineEdit::editingFinished, this, [this] {
        if (!EAdressnr->text().isEmpty())
            EAdressnr->setText(EAdressnr->text().rightJustified(StellenAdressnr > 0 ? StellenAdressnr : 3, QLatin1Char('0')));
    });
    ZeilenzielSetzen({EBelegungsnr, EAdressnr});
    connect(EAdressgruppe, &QLineEdit::textChanged, this, &TBelegung::gruppeBezeichnungZeigen);
    for (QWidget *w : {static_cast<QWidget *>(EAdressnr), static_cast<QWidget *>(EAdressgruppe),
                       static_cast<QWidget *>(EBelegungsnr)})
        w->installEventFilter(this);
    BelegungLeeren();
}

// While m_laden is set the code itself is filling the fields, so Geaendert stays as it was and no
// question about saving follows.
void TBelegung::geaendert()
{
    if (!m_laden)
        Geaendert = true;
}

// Resets the fields to those of an empty booking. It ends with m_laden false whatever it was
// before, so a caller that goes on filling fields has to set the flag again, as BelegungLesen
// does. Geaendert and m_kurzname are left to the caller.
void TBelegung::BelegungLeeren()
{
    m_laden = true;
    for (QLineEdit *e : {EBelegungsnr, EKurzname, EAdressnr, EAdressgruppe, ETitel, EVorname, EName, EStrasse, EPlz, EOrt,
                         ETel, EMobil, EFax, EEmail})
        e->clear();
    MemoBemerkung->clear();
    CAnrede->setCurrentIndex(-1);
    // If the index is already -1, setting it again changes nothing, and text typed freely into an
    // editable box would stay. The text is therefore cleared as well.
    CAnrede->setEditText(QString());
    CZeitspanne->setCurrentIndex(-1);
    CBEinmalig->setChecked(false);
    CBAutomatisch->setChecked(false);
    EDatum->setDate(Uhr::heute());
    EAbDatum->setDate(Uhr::heute());
    EVon->setTime(QTime(0, 0));
    EBis->setTime(QTime(0, 0));
    for (QCheckBox *c : Wochentage)
        c->setChecked(false);
    for (QCheckBox *c : Bahnen)
        c->setChecked(false);
    m_laden = false;
}

// Starts a new booking. SpeichernWeiter is switched off, so the next save stays with this record
// instead of moving on through NaechsteMarkierung. The suggested number is set after the reset,
// which would otherwise clear it.
void TBelegung::BelegungNeu()
{
    if (AdressbuchRahmen.Installiert())
        AdressbuchRahmen->SpeichernWeiterSetzen(false);
    BelegungLeeren();
    if (m_db) {
        try {
            EBelegungsnr->setText(m_db->NaechsteNummer(QStringLiteral("BAHNBELEGUNG"), stellen()));
        } catch (const TDatenbankFehler &) {
            // the number is asked for again when the booking is saved
        }
    }
    m_kurzname.clear();
    Geaendert = false;
}

TBelegungZeile TBelegung::BelegungSchreiben() const
{
    TBelegungZeile b;
    b.Nummer = EBelegungsnr->text();
    b.Kurzname = EKurzname->text();
    const std::pair<const char *, QString> texte[] = {
        {"ADRESSNR", EAdressnr->text()}, {"ADRESSGRUPPE", EAdressgruppe->text()}, {"ANREDE", CAnrede->currentText()},
        {"TITEL", ETitel->text()},       {"VORNAME", EVorname->text()},          {"NAME", EName->text()},
        {"STRASSE", EStrasse->text()},   {"PLZ", EPlz->text()},                  {"ORT", EOrt->text()},
        {"TEL", ETel->text()},           {"MOBIL", EMobil->text()},              {"FAX", EFax->text()},
        {"EMAIL", EEmail->text()},       {"BEMERKUNG", MemoBemerkung->toPlainText()}};
    for (const auto &[spalte, wert] : texte)
        b.Texte.insert(QString::fromLatin1(spalte), wert);
    // Lane 1 is bit 0: lanes 1 and 3 give 1 + 4 = 5, and lane 16 gives 32768, the highest bit a
    // quint16 holds.
    for (int k = 0; k < BelegungBahnen; ++k)
        if (Bahnen[static_cast<size_t>(k)]->isChecked())
            b.Bahn |= static_cast<quint16>(1u << k);
    b.Von = EVon->time();
    b.Bis = EBis->time();
    b.AutoSchalten = CBAutomatisch->isChecked();
    // A one-off booking carries Datum, a repeating one Ab, the weekday bits and the interval.
    // BelegungGiltAm looks at Datum first, so a valid Datum on a weekly booking would reduce it to
    // that one day.
    if (CBEinmalig->isChecked()) {
        b.Datum = EDatum->date();
        b.Wochentag = 0;
        b.Zeitspanne = -1;
    } else {
        b.Ab = EAbDatum->date();
        for (int t = 0; t < 7; ++t)
            if (Wochentage[static_cast<size_t>(t)]->isChecked())
                b.Wochentag |= 1 << t;
        // The index itself is the stored value, from 0 for every week to 3 for every fourth, as
        // BelegungGiltAm reads it, and -1 when nothing is chosen. The order of the entries in
        // CZeitspanne must therefore not change.
        b.Zeitspanne = CZeitspanne->currentIndex();
    }
    return b;
}

void TBelegung::BelegungLesen(const TBelegungZeile &b)
{
    BelegungLeeren();
    // BelegungLeeren has switched the flag off again. Without it the signals from the checkboxes,
    // times and dates below would mark the freshly read booking as changed.
    m_laden = true;
    EBelegungsnr->setText(b.Nummer);
    EKurzname->setText(b.Kurzname);
    EAdressnr->setText(b.Text(QStringLiteral("ADRESSNR")));
    EAdressgruppe->setText(b.Text(QStringLiteral("ADRESSGRUPPE")));
    feldbau::Setzen(CAnrede, b.Text(QStringLiteral("ANREDE")));
    const std::pair<QLineEdit *, const char *> felder[] = {
        {ETitel, "TITEL"}, {EVorname, "VORNAME"}, {EName, "NAME"}, {EStrasse, "STRASSE"}, {EPlz, "PLZ"}, {EOrt, "ORT"},
        {ETel, "TEL"},     {EMobil, "MOBIL"},     {EFax, "FAX"},   {EEmail, "EMAIL"}};
    for (const auto &[e, spalte] : felder)
        e->setText(b.Text(QString::fromLatin1(spalte)));
    MemoBemerkung->setPlainText(b.Text(QStringLiteral("BEMERKUNG")));
    for (int k = 0; k < BelegungBahnen; ++k)
        Bahnen[static_cast<size_t>(k)]->setChecked(b.Bahn & (1u << k));
    EVon->setTime(b.Von);
    EBis->setTime(b.Bis);
    CBAutomatisch->setChecked(b.AutoSchalten);
    CBEinmalig->setChecked(b.Datum.isValid());
    if (b.Datum.isValid())
        EDatum->setDate(b.Datum);
    else {
        // The weekdays are checked before the start date is set, because its dateChanged runs
        // AbDatumGeaendert, which needs the checked day to align the date. Wednesday is bit 2,
        // value 4.
        for (int t = 0; t < 7; ++t)
            Wochentage[static_cast<size_t>(t)]->setChecked(b.Wochentag & (1 << t));
        if (b.Ab.isValid())
            EAbDatum->setDate(b.Ab);
        CZeitspanne->setCurrentIndex(b.Zeitspanne >= 0 && b.Zeitspanne < 4 ? b.Zeitspanne : -1);
    }
    // toggled fires only when the state changes, so a weekly booking, which leaves the box
    // unchecked, would not get its fields enabled or locked without this direct call.
    EinmaligGeaendert();
    m_kurzname = b.Kurzname;
    m_laden = false;
}

// Enables the fields of the chosen kind and locks the others. For a one-off booking weekday and
// interval are emptied too, so going back to a weekly one means choosing both anew.
void TBelegung::EinmaligGeaendert()
{
    const bool einmalig = CBEinmalig->isChecked();
    EDatum->setEnabled(einmalig);
    for (QCheckBox *c : Wochentage) {
        c->setEnabled(!einmalig);
        if (einmalig)
            c->setChecked(false);
    }
    CZeitspanne->setEnabled(!einmalig);
    EAbDatum->setEnabled(!einmalig);
    if (einmalig)
        CZeitspanne->setCurrentIndex(-1);
}

// Makes the weekday boxes act as a single choice, while a click on the checked day still clears it
// and leaves none. The start date is then moved to fit the new day.
void TBelegung::WochentagGeklickt(int tag)
{
    for (int t = 1; t <= 7; ++t)
        if (t != tag)
            Wochentage[static_cast<size_t>(t - 1)]->setChecked(false);
    AbDatumGeaendert();
    geaendert();
}

// Keeps the start date on the checked weekday. BelegungGiltAm counts whole intervals in days from
// that date, so with a Monday start and Wednesday checked, the Wednesdays lie 2, 9 and 16 days on
// and none is divisible by 14. If no day is checked the date stays; if a loaded record has
// several, the first one counts.
void TBelegung::AbDatumGeaendert()
{
    for (int t = 1; t <= 7; ++t)
        if (Wochentage[static_cast<size_t>(t - 1)]->isChecked()) {
            const QDate tag = TagDerWoche(EAbDatum->date(), t);
            if (tag != EAbDatum->date())
                EAbDatum->setDate(tag);   // comes back here once, then stays
            break;
        }
    geaendert();
}

// Moves the start (1, 2) or the end (3, 4) by 15 minutes; other values do nothing. QTime wraps at
// midnight, so 00:00 minus a step is 23:45 and 23:50 plus a step is 00:05. The time is not rounded
// to a quarter hour.
void TBelegung::ZeitSchritt(int taste)
{
    QTimeEdit *feld = taste <= 2 ? EVon : EBis;
    if (taste < 1 || taste > 4)
        return;
    feld->setTime(feld->time().addSecs(taste % 2 ? 15 * 60 : -15 * 60));
}

// Stops at the first failed check, shows its message and moves the focus to the field. Trimming is
// for the test alone: blanks count as missing, but the field keeps what was typed.
bool TBelegung::BelegungPruefen()
{
    const std::pair<QLineEdit *, const char *> pflicht[] = {
        {EBelegungsnr, "Belegungsnummer fehlt !"}, {EKurzname, "Kurzname fehlt !"}, {EName, "Name fehlt !"}};
    for (const auto &[e, text] : pflicht)
        if (e->text().trimmed().isEmpty()) {
            HinweisZeigen(hinweis(text));
            e->setFocus();
            return false;
        }
    // a weekly booking needs its weeks, or the plan never shows it
    const bool woechentlich = !CBEinmalig->isChecked()
                              && std::any_of(Wochentage.begin(), Wochentage.end(), [](QCheckBox *c) { return c->isChecked(); });
    if (woechentlich && CZeitspanne->currentIndex() < 0) {
        QStringList wahl;
        for (int i = 0; i < CZeitspanne->count(); ++i)
            wahl << CZeitspanne->itemText(i);
        HinweisZeigen(hinweis("Zeitspanne fehlt !"),
                      TextNachGruppe(kHinweis, QStringLiteral("Unter \u201Ean jedem\u201C eine Zeitspanne wählen: ")) + wahl.join(QStringLiteral(", ")));
        // A hidden widget cannot take the focus, so the panel is opened first.
        PanelBelegung->show();
        CZeitspanne->setFocus();
        return false;
    }
    return true;
}

// Saves the booking in a fixed order: fill in number and short name, check, pad, ask about an
// existing record, write. Number and name come before the check because it demands both. The
// result is false without a database, after a failed check, when overwriting is refused and on a
// database error.
bool TBelegung::DatensatzSpeichern()
{
    if (!m_db)
        return false;
    try {
        if (EBelegungsnr->text().isEmpty())
            EBelegungsnr->setText(m_db->NaechsteNummer(QStringLiteral("BAHNBELEGUNG"), stellen()));
        if (EKurzname->text().isEmpty() && AutoBelegungsname)
            EKurzname->setText(m_db->KurznameBilden(QStringLiteral("BAHNBELEGUNG"), EVorname->text(), EName->text()));
        if (!BelegungPruefen())
            return false;
        // the number is padded to its digits
        EBelegungsnr->setText(EBelegungsnr->text().rightJustified(stellen(), QLatin1Char('0')));
        // The record is read from the fields after the padding, so the duplicate check, the write
        // and the search in the list all use the same form of the number.
        const TBelegungZeile b = BelegungSchreiben();
        if (m_db->NummerKurznamePruefen(m_db->DataSetBahnbelegung(), b.Nummer, b.Kurzname) != 0
            && FrageJaNein(hinweis("vorhandenen Datensatz überschreiben ?")) != mrJa)
            return false;
        BelegungSpeichern(*m_db, b);
        m_kurzname = b.Kurzname;
        // Reached only once the write has returned; a database error in it jumps to the handler
        // and leaves the booking marked as changed.
        Geaendert = false;
        if (AdressbuchRahmen->SpeichernWeiter()) {
            if (!AdressbuchRahmen->NaechsteMarkierung())
                AdressbuchRahmen->SpeichernWeiterSetzen(false);
        } else if (Datenliste->Tabelle() == QLatin1String("BAHNBELEGUNG")) {
            // The list is reloaded before the search, so that a newly added number has a row to be
            // found in.
            Datenliste->Aktualisieren();
            DatenlistePositionieren(QStringLiteral("NUMMER"), b.Nummer);
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Belegung konnte nicht gespeichert werden."), e.Text());
        return false;
    }
    return true;
}

// Takes over the row chosen in the data list. A row from BAHNBELEGUNG is read from the database by
// its number and replaces the whole form; one from ADRESSEN fills the address and contact fields
// and leaves booking number, short name, times and lanes alone. Other tables are ignored.
void TBelegung::DatensatzLaden()
{
    if (!m_db)
        return;
    const QString tabelle = Datenliste->Tabelle();
    if (tabelle != QLatin1String("BAHNBELEGUNG") && tabelle != QLatin1String("ADRESSEN"))
        return;
    if (Geaendert && FrageJaNein(hinweis("geänderte Daten speichern ?")) == mrJa)
        DatensatzSpeichern();
    const QSqlRecord r = Datenliste->Gewaehlt();
    if (tabelle == QLatin1String("BAHNBELEGUNG")) {
        try {
            if (std::optional<TBelegungZeile> b = BelegungLaden(*m_db, r.value(QStringLiteral("NUMMER")).toString()))
                BelegungLesen(*b);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(hinweis("Die Belegung konnte nicht gelesen werden."), e.Text());
        }
    } else {
        // the address's contact data into the booking
        m_laden = true;
        // NUMMER is the address's own number here, so it goes into EAdressnr and not into
        // EBelegungsnr.
        EAdressnr->setText(r.value(QStringLiteral("NUMMER")).toString());
        const std::pair<QLineEdit *, const char *> felder[] = {
            {EAdressgruppe, "ADRESSGRUPPE"}, {ETitel, "TITEL"}, {EVorname, "VORNAME"}, {EName, "NAME"},
            {EStrasse, "STRASSE"},           {EPlz, "PLZ"},     {EOrt, "ORT"},         {ETel, "TEL"},
            {EMobil, "MOBIL"},               {EFax, "FAX"},     {EEmail, "EMAIL"}};
        for (const auto &[e, spalte] : felder)
            e->setText(r.value(QString::fromLatin1(spalte)).toString());
        feldbau::Setzen(CAnrede, r.value(QStringLiteral("ANREDE")).toString());
        MemoBemerkung->setPlainText(r.value(QStringLiteral("BEMERKUNG")).toString());
        m_laden = false;
    }
    Geaendert = false;
}
