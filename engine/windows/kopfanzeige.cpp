/*
 * Fills the header controls and player rows of the team game and competition windows from the
 * current slot, and writes defaults back where the slot has no usable choice. Each header function
 * takes its view from KopfAnsichten() and the slot from AktWettk(), and does nothing when either
 * is missing or the slot is of another kind. The filling runs as one guarded block; only when its
 * last step is reached do the panel, the run state and the main window follow. Order matters
 * inside the block: a list gets its items before a selection, and a preset gets its default before
 * it is evaluated. TWidgetKopfAnsicht turns the view calls into calls on Qt controls found by
 * object name.
 */
#include "engine/windows/kopfanzeige.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "foundation/colors.h"
#include "foundation/delphitime.h"
#include "foundation/germanformat.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {
const QString Laufzeit = QStringLiteral("Laufzeit");

QString datumText(double d) { return germanformat::formatDate(delphitime::toDate(d)); }

// Selects the item of that text; -1 when it is not in the list.
int auswaehlen(TKopfAnsicht &a, const QString &feld, const QString &text)
{
    // indexOf gives -1 for a missing text, and passing that on clears the selection, so the
    // control does not go on showing the item of the slot displayed before.
    const int i = static_cast<int>(a.Eintraege(feld).indexOf(text));
    a.IndexSetzen(feld, i);
    return i;
}

// Selects the text; an empty one (or, with `fremdErsetzen`, one not in the list) becomes
// the first item, which is written back.
void auswaehlenOderErstes(TKopfAnsicht &a, const QString &feld, QString &wert, bool fremdErsetzen)
{
    // With the items A and B, a stored X stays X and shows no selection when `fremdErsetzen` is
    // false; when it is true, item 0 is selected and `wert` becomes A. An empty list leaves `wert`
    // as it is.
    const QStringList e = a.Eintraege(feld);
    if (!wert.isEmpty() && (e.contains(wert) || !fremdErsetzen)) {
        auswaehlen(a, feld, wert);
        return;
    }
    a.IndexSetzen(feld, e.isEmpty() ? -1 : 0);
    if (!e.isEmpty())
        wert = e.first();
}

// Shared by both headers, so both windows have to use these control names. The two memo texts are
// joined by a line break, which is there even when one of them is empty.
void offiziellAnzeigen(TKopfAnsicht &a, const TWettkDef &w)
{
    a.TextSetzen(QStringLiteral("ESchiedsrName"), w.Schiedsrichter.VornameName);
    a.TextSetzen(QStringLiteral("ESchiedsrNr"), w.Schiedsrichter.Nummer);
    a.TextSetzen(QStringLiteral("ESchiedsrLandesv"), w.Schiedsrichter.Landesverband);
    a.TextSetzen(QStringLiteral("LSpielleiter"), SpielleiterAnzeigetext(w.Spielleiter));
    a.TextSetzen(QStringLiteral("MemoText"), w.Text1.text() + QLatin1Char('\n') + w.Text2.text());
}

void pruefungenAnzeigen(TKopfAnsicht &a, const TWettkDef &w)
{
    a.HakenSetzen(QStringLiteral("CBWurfzeit"), w.MitWurfzeit);
    a.HakenSetzen(QStringLiteral("CBUebertritt"), w.Uebertragung);
    a.HakenSetzen(QStringLiteral("CBDurchl"), w.Durchlauf);
}

// Locks or frees the presets of a header. Each caller passes its own names: CBahnwahl exists only
// in the team game's list, CStartart only in the competition's.
void vorwahlenFreigeben(TKopfAnsicht &a, const TWettkDef &w, std::initializer_list<const char *> felder)
{
    // Endstart2 keeps the presets locked even when the game is no longer running.
    const bool frei = !w.SpielLaeuft && !w.Endstart2;
    for (const char *f : felder)
        a.Aktivieren(QString::fromLatin1(f), frei);
}

// Selects the CProbe and CBahnen presets and derives the planned lane range. `w` is changed:
// defaults taken from the lists are stored in Probe and Bahnen.
void probeUndBahnen(TKopfAnsicht &a, TWettkDef &w, bool bahnFremdErsetzen)
{
    auswaehlenOderErstes(a, QStringLiteral("CProbe"), w.Probe, false);
    // Has to follow the line above, which may just have put the first list item into w.Probe.
    ProbevorwahlLesen(w);
    if (w.Bahnen.isEmpty() || bahnFremdErsetzen)
        auswaehlenOderErstes(a, QStringLiteral("CBahnen"), w.Bahnen, bahnFremdErsetzen);
    else
        auswaehlen(a, QStringLiteral("CBahnen"), w.Bahnen);
    // When the lane text gives no range, the planned first and last lane keep their former values.
    int von = 0, bis = 0;
    if (BahnbereichLesen(w.Bahnen, von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
}

// The end of both headers: the panel, the run state and the main window.
void kopfAbschliessen(TWettkDef &w)
{
    EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
    // Endstart2 forces the finished state; otherwise the call without a state argument is used.
    if (w.Endstart2)
        WettkampfStatusSetzen(&w, TWettkStatus::Fertig);
    else
        WettkampfStatusSetzen(&w);
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

// Only exceptions derived from std::exception are caught. Controls filled before the failing step
// keep their new content, and callers learn of a failure only through a flag that the last step of
// the block sets.
template <typename F>
void geschuetzt(F &&schritte)
{
    // A failing step ends the header; the rest of it is skipped.
    try {
        schritte();
    } catch (const std::exception &) {
    }
}
} // namespace

// The one registry shared by all windows, created on the first call. It holds plain pointers and
// deletes nothing, so a view has to be taken out before it is destroyed.
TKopfAnsichten &KopfAnsichten()
{
    static TKopfAnsichten a;
    return a;
}

void SpielerzeileFuellen(TKopfAnsicht &a, TWettkDef &w, int r)
{
    // Rows 1 to 10 are the home team and 11 to 20 the guests, numbered from 1 again: row 13 fills
    // EGastName3, EGastVorname3 and so on.
    if (r < 1 || r > 20)
        return;
    const TSpielerDef *s = w.ListenSpieler(r);
    if (!s)
        return;
    const QString seite = r <= 10 ? QStringLiteral("Heim") : QStringLiteral("Gast");
    const QString n = QString::number(r <= 10 ? r : r - 10);
    // Fertig is tested first, so a player who has both flags gets the finished colour. A colour
    // setting of 0 counts as not set and falls back to the fixed value.
    const qint32 farbe = s->Fertig ? (ColorFertig ? ColorFertig : 12357246)
                         : s->Eingewechselt ? (ColorGestartet ? ColorGestartet : 15589596)
                                            : 0xFFFFFF;
    const std::pair<QString, QString> felder[] = {{QStringLiteral("Name"), s->Name},
                                                  {QStringLiteral("Vorname"), s->Vorname},
                                                  {QStringLiteral("Passnr"), s->Passnr},
                                                  {QStringLiteral("Gebdatum"), s->Gebdatum}};
    for (const auto &[feld, text] : felder) {
        const QString name = QLatin1Char('E') + seite + feld + n;
        a.TextSetzen(name, text);
        a.FarbeSetzen(name, farbe);
    }
}

// Refreshes one row of the open team game window; the row range is checked in SpielerzeileFuellen.
void SpieldatenSpielerAnzeigen(int r)
{
    TKopfAnsicht *a = KopfAnsichten().spiel;
    TWettkDef *w = AktWettk();
    if (a && w)
        SpielerzeileFuellen(*a, *w, r);
}

void SpielerzeilenAnordnen(TKopfAnsicht &a, const TWettkDef &w, int zoom)
{
    // A zoom of zero or less counts as 100 percent.
    const int f = zoom > 0 ? zoom : 100;
    const bool acht = w.SatzpunkteOption2;
    // SatzpunkteOption2 means eight players whatever SpielerJeMannschaft says.
    const int spieler = acht ? 8 : w.SpielerJeMannschaft;
    const QString felder[] = {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Passnr"),
                              QStringLiteral("Gebdatum")};
    for (const char *teil : {"Heim", "Gast"}) {
        const QString seite = QString::fromLatin1(teil);
        // The parameter `f` hides the zoom factor `f` of the function; inside this lambda and the
        // loops over `felder` it is a field name.
        const auto feld = [&](const QString &f, int zeile) { return QLatin1Char('E') + seite + f + QString::number(zeile); };
        // Four players hide rows 5 and 6, five hide only row 6, and six or more show both.
        for (int zeile : {5, 6})
            for (const QString &f : felder)
                a.SichtbarSetzen(feld(f, zeile), spieler >= zeile);
        // Tops at 100 percent, scaled with integer division: a zoom of 125 gives 292, 327 and 268,
        // the fractions being dropped.
        int oben7 = f * 234 / 100, oben8 = f * 262 / 100, ersatz = f * 215 / 100;
        if (acht) {
            // The tops the view reports are already zoomed: rows 7 and 8 follow row 6 at the
            // distance of rows 5 and 6.
            const int oben5 = a.Oben(feld(felder[0], 5)), oben6 = a.Oben(feld(felder[0], 6));
            // With row 5 at 180 and row 6 at 208, rows 7 and 8 go to 236 and 264. A view without
            // positions reports -1, and then the scaled fixed tops stay.
            if (oben5 >= 0 && oben6 >= 0) {
                oben7 = oben6 + (oben6 - oben5);
                oben8 = oben7 + (oben6 - oben5);
            }
            // With eight players the substitute label moves down, below the fixed top of row 8
            // (262 at 100 percent).
            ersatz = f * 271 / 100;
        }
        for (const QString &f : felder) {
            a.ObenSetzen(feld(f, 7), oben7);
            a.ObenSetzen(feld(f, 8), oben8);
        }
        a.ObenSetzen(QLatin1Char('L') + seite + QStringLiteral("Ersatz"), ersatz);
    }
}

void SpieldatenKopfAnzeigen()
{
    TKopfAnsicht *a = KopfAnsichten().spiel;
    TWettkDef *w = AktWettk();
    if (!a || !w || w->Art != TWettkArt::Mannschaftsspiel)
        return;
    // Becomes true only as the last step of the block, so a header broken off halfway leaves the
    // panel, the status and the main window alone.
    bool fertig = false;
    geschuetzt([&] {
        TMannschaftDef &heim = *w->Heim();
        TMannschaftDef &gast = *w->Gast();
        a->TextSetzen(QStringLiteral("EKurzname"), w->Kurzname);
        a->TextSetzen(QStringLiteral("ESpielnr"), w->Spielnummer);
        a->TextSetzen(QStringLiteral("ESpieltag"), w->Spieltag);
        a->TextSetzen(QStringLiteral("EHeim"), heim.Name);
        a->TextSetzen(QStringLiteral("EHeimVereinsnr"), heim.Vereinsnr);
        a->TextSetzen(QStringLiteral("EGast"), gast.Name);
        a->TextSetzen(QStringLiteral("EGastVereinsnr"), gast.Vereinsnr);
        a->TextSetzen(QStringLiteral("CKlasse"), w->Klasse);
        a->TextSetzen(QStringLiteral("EDatum"), datumText(w->Datum));
        auswaehlen(*a, QStringLiteral("CSpielart"), w->Spielart.text());
        offiziellAnzeigen(*a, *w);
        a->TextSetzen(QStringLiteral("CGruppe"), w->Gruppe);
        pruefungenAnzeigen(*a, *w);
        vorwahlenFreigeben(*a, *w, {"CWurf", "CBahnen", "EBahnen", "CBahnwahl", "CProbe", "EProbe"});
        // The player count needs one condition more than the other presets: SpieleranzahlWaehlbar.
        // The eight-player branch further down locks the control again, so it has to run after
        // this line.
        a->Aktivieren(QStringLiteral("CSpieler"), !w->SpielLaeuft && !w->Endstart2 && w->SpieleranzahlWaehlbar);
        // An empty throw preset shows the first item but is not written back here, unlike in the
        // competition header.
        if (w->Wurfvorwahl.isEmpty())
            a->IndexSetzen(QStringLiteral("CWurf"), a->Eintraege(QStringLiteral("CWurf")).isEmpty() ? -1 : 0);
        else
            auswaehlen(*a, QStringLiteral("CWurf"), w->Wurfvorwahl);
        // The preset is loaded only while both throw counts are 0, so counts already in the slot
        // survive a redisplay.
        if (w->Wurf1 == 0 && w->Wurf2 == 0)
            WurfvorwahlBahnwahlLaden(*w, w->Wurfvorwahl);
        // Eight players are fixed in this mode: the list is cut to the single item 8 and locked,
        // and the tick of CBPunktespiel is removed.
        if (w->SatzpunkteOption2) {
            a->HakenSetzen(QStringLiteral("CBPunktespiel"), false);
            a->EintraegeSetzen(QStringLiteral("CSpieler"), {QStringLiteral("8")});
            a->IndexSetzen(QStringLiteral("CSpieler"), 0);
            a->Aktivieren(QStringLiteral("CSpieler"), false);
        } else {
            // Item 0 stands for four players, so six players select item 2. SpielerzeilenSichtbar
            // takes the same offset, not the count.
            a->IndexSetzen(QStringLiteral("CSpieler"), w->SpielerJeMannschaft - 4);
            SpielerzeilenSichtbar(*w, w->SpielerJeMannschaft - 4);
        }
        SpielerzeilenAnordnen(*a, *w, FormSize);
        probeUndBahnen(*a, *w, false);
        // The items depend on the slot and have to be in the list before the index is set, because
        // an index beyond the end of the list clears the selection.
        const TBahnkoordinationWahl k = BahnkoordinationEintraege(*w);
        a->EintraegeSetzen(QStringLiteral("CBahnwahl"), k.eintraege);
        a->IndexSetzen(QStringLiteral("CBahnwahl"), w->Bahnwahl);
        a->Aktivieren(QStringLiteral("CBPunktespiel"), !w->SatzpunkteOption2);
        if (!w->SatzpunkteOption2)
            a->HakenSetzen(QStringLiteral("CBPunktespiel"), w->Satzpunkte);
        a->TextSetzen(QStringLiteral("EHeimMannschaftsf"), heim.Mannschaftsfuehrer);
        a->TextSetzen(QStringLiteral("EGastMannschaftsf"), gast.Mannschaftsfuehrer);
        for (int r = 1; r <= 20; ++r)
            SpieldatenSpielerAnzeigen(r);
        // Only the two labels are cut to 50 characters; the slot keeps the full text.
        a->TextSetzen(QStringLiteral("LSpielBez"), w->Bezeichnung.left(50));
        a->TextSetzen(QStringLiteral("LMannschaftBez"), w->Bezeichnung.left(50));
        fertig = true;
    });
    if (fertig)
        kopfAbschliessen(*w);
}

void WettkampfdatenKopfAnzeigen()
{
    TKopfAnsicht *a = KopfAnsichten().wettkampf;
    TWettkDef *w = AktWettk();
    if (!a || !w || w->Art != TWettkArt::Einzelwettbewerb)
        return;
    bool fertig = false;
    geschuetzt([&] {
        a->TextSetzen(QStringLiteral("EKurzname"), w->Kurzname);
        a->TextSetzen(QStringLiteral("EWettknr"), w->Spielnummer);
        // With DirekterVergleich the tick is left as it stands.
        if (w->Wertungsart != TWertungsart::DirekterVergleich)
            a->HakenSetzen(QStringLiteral("CBMannschaftswertung"), w->Wertungsart == TWertungsart::Mannschaft);
        a->TextSetzen(QStringLiteral("EWettkampf"), w->Bezeichnung);
        a->TextSetzen(QStringLiteral("EClub"), w->Club);
        a->EintraegeSetzen(QStringLiteral("CGruppe"), w->ListeGruppe);
        auswaehlen(*a, QStringLiteral("CGruppe"), w->Gruppe);
        a->TextSetzen(QStringLiteral("EDatum"), datumText(w->Datum));
        offiziellAnzeigen(*a, *w);
        pruefungenAnzeigen(*a, *w);
        vorwahlenFreigeben(*a, *w, {"CWurf", "CBahnen", "EBahnen", "CProbe", "EProbe", "CStartart"});
        // An empty throw preset becomes the first item and is stored in the slot, so the load in
        // the next line works with the name on display. A name missing from the list is kept.
        auswaehlenOderErstes(*a, QStringLiteral("CWurf"), w->Wurfvorwahl, false);
        WurfvorwahlLaden(*w, w->Wurfvorwahl);
        // Unlike in the team game, a lane text that is not in the list is replaced by the first
        // item.
        probeUndBahnen(*a, *w, true);
        a->IndexSetzen(QStringLiteral("CStartart"), w->Startart);
        a->TextSetzen(QStringLiteral("LWettkBez"), w->Bezeichnung);
        a->TextSetzen(QStringLiteral("LStarterlisteBez"), w->Bezeichnung);
        QString art;
        // Spielart is derived from Wertungsart on each display, overwriting what the slot held;
        // Listenflag matters only in the default case.
        switch (w->Wertungsart) {
        case TWertungsart::Paarkegeln: art = QStringLiteral("Paarkegeln"); break;
        case TWertungsart::Mannschaft: art = QStringLiteral("Mannschaft"); break;
        case TWertungsart::DirekterVergleich: art = QStringLiteral("direkter Vergleich"); break;
        default: art = w->Listenflag ? QStringLiteral("EinzelVorEnd") : QStringLiteral("Einzel"); break;
        }
        w->Spielart.setText(art);
        // The slot keeps the German text; only the label shows the translation.
        a->TextSetzen(QStringLiteral("LSpielartWert"), Uebersetzt(Laufzeit, art));
        // The tick can switch only between single and team scoring, so the other kinds lock it.
        a->Aktivieren(QStringLiteral("CBMannschaftswertung"),
                      w->Wertungsart == TWertungsart::Einzel || w->Wertungsart == TWertungsart::Mannschaft);
        fertig = true;
    });
    if (fertig)
        kopfAbschliessen(*w);
}

// --- widget view

namespace {
// findChild searches all levels below the window and also checks the type, so a control of another
// class counts as missing. With T = QWidget, any control of that name is found.
template <typename T>
T *steuer(QWidget *f, const QString &name)
{
    return f ? f->findChild<T *>(name) : nullptr;
}
} // namespace

// The first control type that matches takes the text. A combo box that is not editable changes
// only when the text is one of its items. Setting values sends Qt's usual change signals, so
// connected handlers run while a header is being filled.
void TWidgetKopfAnsicht::TextSetzen(const QString &feld, const QString &text)
{
    if (auto *e = steuer<QLineEdit>(m_fenster, feld))
        e->setText(text);
    else if (auto *l = steuer<QLabel>(m_fenster, feld))
        l->setText(text);
    else if (auto *t = steuer<QTextEdit>(m_fenster, feld))
        t->setPlainText(text);
    else if (auto *c = steuer<QComboBox>(m_fenster, feld))
        c->setCurrentText(text);
    else if (auto *d = steuer<QDateEdit>(m_fenster, feld))
        d->setDate(germanformat::parseDate(text));
}

void TWidgetKopfAnsicht::HakenSetzen(const QString &feld, bool an)
{
    if (auto *c = steuer<QCheckBox>(m_fenster, feld))
        c->setChecked(an);
}

void TWidgetKopfAnsicht::Aktivieren(const QString &feld, bool an)
{
    if (auto *w = steuer<QWidget>(m_fenster, feld))
        w->setEnabled(an);
}

void TWidgetKopfAnsicht::FarbeSetzen(const QString &feld, qint32 farbe)
{
    if (auto *w = steuer<QWidget>(m_fenster, feld)) {
        // Works on a copy of the palette and changes only the Base role, the background of text
        // fields; the other colours of the control stay.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, colors::toQColor(farbe));
        w->setPalette(p);
    }
}

void TWidgetKopfAnsicht::EintraegeSetzen(const QString &feld, const QStringList &eintraege)
{
    if (auto *c = steuer<QComboBox>(m_fenster, feld)) {
        // Clearing also drops the selection, so callers select after filling.
        c->clear();
        c->addItems(eintraege);
    }
}

QStringList TWidgetKopfAnsicht::Eintraege(const QString &feld) const
{
    QStringList e;
    if (auto *c = steuer<QComboBox>(m_fenster, feld))
        for (int i = 0; i < c->count(); ++i)
            e << c->itemText(i);
    return e;
}

void TWidgetKopfAnsicht::IndexSetzen(const QString &feld, int index)
{
    // An index past the end clears the selection instead: index 5 in a list of three items becomes
    // -1.
    if (auto *c = steuer<QComboBox>(m_fenster, feld))
        c->setCurrentIndex(index < c->count() ? index : -1);
}

void TWidgetKopfAnsicht::SichtbarSetzen(const QString &feld, bool sichtbar)
{
    if (auto *w = steuer<QWidget>(m_fenster, feld))
        w->setVisible(sichtbar);
}

void TWidgetKopfAnsicht::BereichSetzen(const QString &feld, int maximum, int position)
{
    if (auto *s = steuer<QScrollBar>(m_fenster, feld)) {
        // The maximum goes first, because Qt limits the value to the current range: with an old
        // maximum of 0, position 5 would end up as 0.
        s->setMaximum(maximum);
        s->setValue(position);
    }
}

bool TWidgetKopfAnsicht::HatFokus(const QString &feld) const
{
    const QWidget *w = steuer<QWidget>(m_fenster, feld);
    return w && w->hasFocus();
}

bool TWidgetKopfAnsicht::IstSichtbar(const QString &feld) const
{
    const QWidget *w = steuer<QWidget>(m_fenster, feld);
    // isVisibleTo asks whether the control would show if the window did, so the answer also holds
    // before the window is on screen, where isVisible would give false.
    return w && w->isVisibleTo(m_fenster);
}

void TWidgetKopfAnsicht::FokusSetzen(const QString &feld)
{
    if (auto *w = steuer<QWidget>(m_fenster, feld))
        w->setFocus();
}

int TWidgetKopfAnsicht::Oben(const QString &feld) const
{
    const QWidget *w = steuer<QWidget>(m_fenster, feld);
    return w ? w->y() : -1;
}

void TWidgetKopfAnsicht::ObenSetzen(const QString &feld, int oben)
{
    // Only the top changes; the left edge is kept.
    if (auto *w = steuer<QWidget>(m_fenster, feld))
        w->move(w->x(), oben);
}

QString SpielleiterAnzeigetext(const TSpielleiterDef &s)
{
    // Without a last name the result is empty even when a first name is there.
    if (s.Name.isEmpty())
        return {};
    QString text = Uebersetzt(Laufzeit, QStringLiteral("Spielleiter ist")) + QLatin1Char(' ');
    if (!s.Vorname.isEmpty())
        text += s.Vorname + QLatin1Char(' ');
    return text + s.Name;
}
