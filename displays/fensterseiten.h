#pragma once
// Pieces of the display configuration windows built from pages: the page change, and what the
// large and the info display window share on their control page, their team layout page (6)
// and their single table page (7).
#include "displays/fensterhilfe.h"
#include "displays/infokonfiguration.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/werbeseiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QSlider>
#include <QStackedWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <span>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QWidget;

// Shows page `seite` of a window whose page 2 is an advert list and page 3 a text page: the
// list's row editor closes and the text page takes its chosen font as unchanged.
void SeiteWechseln(TAnzeigeSeitenDialog &fenster, TWerbelistenSeite &werbung, TTextSeite &text, int seite);
// The tree has node `seite` (from 1) and it is open.
bool SeitenknotenOffen(const QTreeWidget *baum, int seite);
// A click on an open tree node calls `zeigen` with its page.
void SeitenwahlAnbinden(TAnzeigeSeitenDialog &fenster, std::function<void(int)> zeigen);
// "Farbeinstellung": the colour settings window in `modus`, with its "Standard" button.
void FarbeinstellungAnbinden(QPushButton *knopf, int modus);
// The start of the showing steps: the window's background, the focus on "Ok", and an empty text
// page in Arial 10.
void FensterVorbereitenBeginnen(TAnzeigeSeitenDialog &fenster, TTextSeite &text);

// The tree's seven pages of the large and the info display window.
QStringList LayoutFensterSeiten();
// The "Sortierung" row of the single competition group: caption and choice of the five orders.
QComboBox *SortierungAnfuegen(QWidget *gruppe, QGridLayout *l);

// Caption and columns of layout grid t (0 to 4, in the order of InfoTafelSpalten).
QString LayoutTafelTitel(int t);
QStringList LayoutTafelSpalten(int t);
// The group "Layout Mannschaft" of page 6: a caption, a font box and a size box per row.
QGroupBox *MannschaftSchriftgruppe(QWidget *seite, std::span<const char *const> texte,
                                   std::span<QFontComboBox *> schrift, std::span<QComboBox *> groesse);
// The group "Layout Einzeltabelle" of page 7: the header and the table font.
QGroupBox *EinzeltabelleSchriftgruppe(QWidget *seite, QFontComboBox *&kopf, QComboBox *&kopfGroesse,
                                      QFontComboBox *&zelle, QComboBox *&zellGroesse);
// The settings keys "als Standard speichern" writes under `praefix`: those of the single table
// page (`einzel`), else those of the team layout page with its font stems `staemme`.
QStringList StandardSchluessel(const QString &praefix, bool einzel, std::span<const char *const> staemme);
// A column of the two team grids resized by hand calls `geaendert`; a double click on any grid
// switches the heads of all five between names and widths.
void LayoutTafelnVerbinden(const std::array<TLayoutTafel *, 5> &tafeln, std::function<void()> geaendert);

// The fonts and grids of `w` into the window's boxes and grids.
template <class F, class W>
void LayoutwahlSetzen(F &f, const W &w)
{
    for (std::size_t i = 0; i < f.CSchrift.size(); ++i)
        SchriftwahlSetzen(f.CSchrift[i], f.CGroesse[i], w.Schriften[i]);
    SchriftwahlSetzen(f.CTabHeader, f.CTabHeaderGroesse, w.TabHeader);
    SchriftwahlSetzen(f.CTab, f.CTabGroesse, w.Tab);
    for (std::size_t t = 0; t < 5; ++t)
        f.Tafeln[t]->LookSetzen(w.Tafeln[t]);
}

// The window's change, list and sort controls, fonts, grids and advert list into `w`.
template <class F, class W>
void FensterwerteLesen(const F &f, W &w)
{
    w.Wechsel = f.CBWechsel->isChecked();
    w.WechselPosition = f.TBWechsel->value();
    w.ListeWechsel = f.CBListeWechsel->isChecked();
    w.ListePosition = f.TBListe->value();
    w.Sortierung = f.CSortierung->currentIndex();
    w.Spielbahnen = f.CBSpielbahnen->isChecked();
    w.Manuell = f.Manuell;
    for (std::size_t i = 0; i < f.CSchrift.size(); ++i)
        w.Schriften[i] = {f.CSchrift[i]->currentText(), f.CGroesse[i]->currentText()};
    w.TabHeader = {f.CTabHeader->currentText(), f.CTabHeaderGroesse->currentText()};
    w.Tab = {f.CTab->currentText(), f.CTabGroesse->currentText()};
    for (std::size_t t = 0; t < 5; ++t)
        w.Tafeln[t] = f.Tafeln[t]->Look();
    w.Werbung = f.Werbung->Listenname();
    w.WerbungOn = f.Werbung->CBWerbungAnzeigen->isChecked();
}

// Pages 2 to 5: the advert list, the text, the picture and the ticker page of the given kinds.
template <class F>
void WerbeseitenAnlegen(F &f, int werbeart, int textart, int bildart, int laufschriftart)
{
    f.Werbung = new TWerbelistenSeite(werbeart, &f);
    f.Text = new TTextSeite(textart, false, &f);
    f.Bild = new TBildSeite(bildart, &f);
    f.Laufschrift = new TLaufschriftSeite(&f, laufschriftart);
    for (QWidget *w : {static_cast<QWidget *>(f.Werbung), static_cast<QWidget *>(f.Text), static_cast<QWidget *>(f.Bild),
                       static_cast<QWidget *>(f.Laufschrift)})
        f.Seiten->addWidget(w);
}

// A layout page appended to the window's pages: the group `gruppe` makes on it, the grids
// von..bis (grid t with the smallest column widths minima[t]), the row of the buttons `knoepfe`
// makes on it, and the menu "als Standard speichern".
void LayoutseiteAnlegen(TAnzeigeSeitenDialog &fenster, const std::function<QGroupBox *(QWidget *)> &gruppe,
                        std::array<TLayoutTafel *, 5> &tafeln, int von, int bis, const std::array<QList<int>, 5> &minima,
                        const std::function<QList<QPushButton *>(QWidget *)> &knoepfe, std::function<void()> speichern);

// Pages 6 and 7: the team font group with the captions `texte` and the two team grids, the
// font group and the three grids of the single tables, under each its buttons "Standard",
// "Farbeinstellung" (page 6), "Aktualisieren" and, where the window has them, "Anzeigefelder".
template <class F>
void LayoutseitenAnlegen(F &f, std::span<const char *const> texte, const std::array<QList<int>, 5> &minima)
{
    const auto speichern = [&f] { f.AlsStandardSpeichern(); };
    LayoutseiteAnlegen(
        f, [&f, texte](QWidget *s) { return f.GLayoutMannschaft = MannschaftSchriftgruppe(s, texte, f.CSchrift, f.CGroesse); },
        f.Tafeln, 0, 1, minima,
        [&f](QWidget *s) {
            QList<QPushButton *> k{f.BtnStandard6 = AnzeigeKnopf(s, QStringLiteral("Standard")),
                                   f.BtnFarbeinstellung = AnzeigeKnopf(s, QStringLiteral("Farbeinstellung")),
                                   f.BtnAktualisieren6 = AnzeigeKnopf(s, QStringLiteral("Aktualisieren"))};
            if constexpr (requires { f.BtnAnzeigefelder6; })
                k << (f.BtnAnzeigefelder6 = AnzeigeKnopf(s, QStringLiteral("Anzeigefelder")));
            return k;
        },
        speichern);
    LayoutseiteAnlegen(
        f, [&f](QWidget *s) {
            return f.GLayoutEinzel = EinzeltabelleSchriftgruppe(s, f.CTabHeader, f.CTabHeaderGroesse, f.CTab, f.CTabGroesse);
        },
        f.Tafeln, 2, 4, minima,
        [&f](QWidget *s) {
            QList<QPushButton *> k{f.BtnStandard7 = AnzeigeKnopf(s, QStringLiteral("Standard")),
                                   f.BtnAktualisieren7 = AnzeigeKnopf(s, QStringLiteral("Aktualisieren"))};
            if constexpr (requires { f.BtnAnzeigefelder7; })
                k << (f.BtnAnzeigefelder7 = AnzeigeKnopf(s, QStringLiteral("Anzeigefelder")));
            return k;
        },
        speichern);
}
