// The team game window: handlers of the header fields, the pick lists and the menu "Aktuell".
#include "competitions/teamgame/spieldatenintern.h"

// Carries the user's choices in the team game window into the slot, a TWettkDef, and keeps lists,
// titles, menus and status texts in step with it. The row choice goes through ZeileWaehlen, which
// sets m_zeile and the current team before StatusAktualisieren enables the row commands. Where
// code refills a field, m_bahnenFuellen or m_anzeigen is raised for that time and then put back to
// its earlier value. Work of other subsystems is reached through ports and BefehlAusfuehren, with
// a notice to the user as the fallback.
void TSpieldaten::BahnbereichSetzen(TWettkDef &w, const QString &text) { BahnbereichUebernehmen(w, text); }

void TSpieldaten::BahnenFuellen(TWettkDef &w)
{
    // The earlier value is put back instead of false, so a refill inside another refill does not
    // end the outer one's protection.
    const bool vorher = m_bahnenFuellen;
    m_bahnenFuellen = true;
    BahnvorwahlenFuellen(*CBahnen, w);
    m_bahnenFuellen = vorher;
}

void TSpieldaten::WurfvorwahlGewaehlt(TWettkDef &w, const QString &name)
{
    // The preset must be in the slot before the refill, because the lane list is built from `w`.
    // The refill keeps its own changes out of the slot, so the range then shown has to be stored
    // explicitly.
    WurfvorwahlUebernehmen(w, name);
    BahnenFuellen(w);
    // A stored range the preset does not offer gives way to the preset's first one.
    if (CBahnen->currentIndex() >= 0)
        BahnbereichSetzen(w, CBahnen->currentText());
}

QString TSpieldaten::SpielleiterText(const TSpielleiterDef &s) { return SpielleiterAnzeigetext(s); }

void TSpieldaten::StatusAktualisieren()
{
    TWettkDef *w = slot();
    // Row commands need a selected row; m_zeile is 0 when none is chosen.
    const bool zeile = m_zeile > 0;
    for (QAction *a : {MSpielerdaten, MWurfliste, MSpielerinfo, MSpielerDatenbank})
        a->setEnabled(zeile);
    MSpielerkarte->setEnabled(Chipkarte > 0);
    const QString text = LaufeintraegeSetzen({MWettkStart, MWettkAbbrechen, MWettkSchliessen}, w, QStringLiteral("Wettkampf"));
    if (!w) {
        LWettkStatus1->clear();
        LWettkStatus2->clear();
        return;
    }
    // the export runs in every state but while starting, continuing or ending
    MWettkExport->setEnabled(w->Status != TWettkStatus::Starten && w->Status != TWettkStatus::Fortsetzen
                             && w->Status != TWettkStatus::Beenden);
    LWettkStatus1->setText(text);
    LWettkStatus2->setText(text);
    LSpielleiter->setText(SpielleiterText(w->Spielleiter));
    // Without a frame only the window's own labels are updated. The title is cut to 50 characters
    // here as in the window's labels.
    if (IKindRahmen *r = KindRahmen()) {
        r->ZustandstextSetzen(text);
        r->StatusTextSetzen(w->Bezeichnung.left(50));
        r->HauptfensterAktualisieren();
    }
}

void SpieldatenStatusAnzeigen()
{
    // A missing window or one of another type gives a null pointer, and the refresh is then
    // skipped.
    if (auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten)))
        f->StatusAktualisieren();
}

void TSpieldaten::panel()
{
    EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
}

void TSpieldaten::kurznameGeaendert(TWettkDef &w)
{
    w.Bezeichnung = SpielTitel(w, AktWettkNr);
    if (!w.Kurzname.isEmpty())
        if (IKindRahmen *r = KindRahmen())
            r->SlotBeschriftungSetzen(AktWettkNr, w.Kurzname, QString());
}

// Rebuilds the title after a team name changed and mirrors that name into the team's second field.
// Two names of 30 characters give a title of 63 with the separator; Bezeichnung keeps it whole,
// while labels and frame get the first 50.
void TSpieldaten::titelGeaendert(TWettkDef &w, int team)
{
    w.Bezeichnung = SpielTitel(w, AktWettkNr);
    const QString titel = w.Bezeichnung.left(50);
    if (IKindRahmen *r = KindRahmen()) {
        r->SlotBeschriftungSetzen(AktWettkNr, w.Kurzname.isEmpty() ? titel : QString(), titel);
        r->StatusTextSetzen(titel);
    }
    LSpielBez->setText(titel);
    LMannschaftBez->setText(titel);
    // The team's other name field shows the same name.
    const QString &name = SpielMannschaft(w, team).Name;
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    // The pair is the field on page 1 and the one on page 2. Only a differing text is set, since
    // setText would move the cursor to the end in the field the user is typing in.
    QLineEdit *const felder[] = {team == 1 ? EHeim : EGast, team == 1 ? EHeimMannschBez : EGastMannschBez};
    for (QLineEdit *e : felder)
        if (e->text() != name)
            e->setText(name);
    m_anzeigen = vorher;
}

void TSpieldaten::bahnwahlFuellen(TWettkDef &w)
{
    const TBahnkoordinationWahl k = BahnkoordinationEintraege(w);
    // SpieldatenAnzeigen calls this in the middle of its own display with m_anzeigen already true.
    // Setting plain false at the end would let the fields it fills afterwards count as edits.
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    CBahnwahl->clear();
    CBahnwahl->addItems(k.eintraege);
    // A stored choice beyond the list shows no selection: with 3 entries, 2 selects the last one
    // and 3 gives -1.
    CBahnwahl->setCurrentIndex(w.Bahnwahl < CBahnwahl->count() ? w.Bahnwahl : -1);
    CBahnwahl->setEnabled(k.aktiv && !w.SpielLaeuft && !w.Endstart2);
    m_anzeigen = vorher;
}


void TSpieldaten::spielerzahlGesetzt(TWettkDef &w, int index)
{
    // An emptied combo box reports -1, which is no player count. The entries start at 4 players,
    // so index 1 means 5.
    if (index < 0)
        return;
    if (SpielerzeilenSichtbar(w, index) > 0)
        Mannschaftsseite->ZeilenAnordnen();
    bahnwahlFuellen(w);
}

void TSpieldaten::punktespielGesetzt(TWettkDef &w, bool an)
{
    w.Satzpunkte = an;
    w.Punkteanzeige = an;
    w.Satzergebnis = an;
    EnginePorts().anzeige->MannschaftsanzeigenAktualisieren(AktWettkNr);
}

void TSpieldaten::MannschaftWaehlen(int team)
{
    if (team == 1 || team == 2)
        m_aktMannschaft = team;
}

void TSpieldaten::ZeileWaehlen(int zeile)
{
    // Rows 1-10 belong to the home team and 11-20 to the guests, so 11 selects team 2. A number
    // such as 21 becomes 0; the current team then stays as it was.
    m_zeile = zeile >= 1 && zeile <= 20 ? zeile : 0;
    if (m_zeile > 0)
        MannschaftWaehlen(m_zeile <= 10 ? 1 : 2);
    StatusAktualisieren();
}

void TSpieldaten::AuswahllisteZeigen(const QString &art, QComboBox *ziel, QLineEdit *zielEdit)
{
    if (!slot())
        return;
    if (!Werte) {
        DienstFehltHinweis(QStringLiteral("Auswahllisten"));
        return;
    }
    // The edit target of the list: EGast takes the chosen team name.
    struct TEditZiel : TPopupEdit {
        QLineEdit *e;
        explicit TEditZiel(QLineEdit *e) : e(e) {}
        void TextSetzen(const QString &text) override { e->setText(text); }
        void DropDownSchliessen() override
        {
            if (Werte && Werte->isVisible())
                Werte->accept();
        }
    } editZiel(zielEdit);
    // The list is told its kind and targets before FormActivate and the modal run. `editZiel`
    // lives on this stack frame, so both target pointers are reset before the method returns;
    // otherwise the shared list would keep a dangling pointer.
    Werte->Art = art;
    Werte->Liste = nullptr;
    Werte->ZielCombo = ziel;
    Werte->ZielEdit = zielEdit ? &editZiel : nullptr;
    Werte->BtnUebernehmen->setVisible(true);
    Werte->FormActivate();
    ModalZeigen(Werte);
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = nullptr;
    // The chosen value reaches the slot through the field's own change.
    QWidget *fokus = ziel ? static_cast<QWidget *>(ziel) : zielEdit;
    if (fokus)
        fokus->setFocus();
}

void TSpieldaten::BahnvorwahlZeigen()
{
    if (TWettkDef *w = slot())
        BahnvorwahlBearbeiten(this, *CBahnen, CWurf->currentText(), *w);
}

void TSpieldaten::FilterKlick()
{
    // `an` is the state this press asks for; the filter text is built from the header fields only
    // when switching on.
    const bool an = !m_filterAn;
    m_filterAn = ListenfilterUmschalten(m_filterAn, EFilter, FilterAnwenden, an ? ListeFiltern() : QString());
    if (an) {
        if (TWettkDef *w = slot())
            w->Geaendert = 0;
        Geaendert = false;
    }
}

void TSpieldaten::WettkExportClick()
{
    if (!slot())
        return;
    WettkampfExport->Exportieren();
}

void TSpieldaten::SpielerdatenClick(QWidget *namensfeld)
{
    if (!slot() || m_zeile < 1)
        return;
    // The row is redrawn only after the form reports success; a cancelled form leaves the display
    // alone.
    if (SpielerdatenFormular->Aufklappen(m_zeile, namensfeld))
        SpielerAnzeigen(m_zeile);
}

void TSpieldaten::WurflisteClick()
{
    TWettkDef *w = slot();
    if (!w || m_zeile < 1)
        return;
    // A positive Spielerliste entry redirects the row to another player index: row 12 with entry 3
    // opens 3, with entry 0 it opens 12.
    const int index = w->Spielerliste[m_zeile] > 0 ? w->Spielerliste[m_zeile] : m_zeile;
    TEinzelergebnis d(AktWettkNr, index, this);
    ModalZeigen(&d);
}

void TSpieldaten::WettkoptionenClick()
{
    // The order of the test matters: without a slot nothing happens, and the notice appears only
    // when a slot exists and the command was not carried out.
    if (slot() && !BefehlAusfuehren(Befehl::TWettkoptionen))
        DienstFehltHinweis(QStringLiteral("Wettkampfoptionen"));
}

void TSpieldaten::FilterdialogClick()
{
    if (!BefehlAusfuehren(Befehl::MFilterdialog))
        DienstFehltHinweis(QStringLiteral("Filterdialog"));
    StatusAktualisieren();
}

void TSpieldaten::MannschaftenClick()
{
    if (GebauteKindarten() & faMannschaft)
        MannschaftFensterZeigen(1);
    else
        DienstFehltHinweis(QStringLiteral("Mannschaften"));
}

void TSpieldaten::LigawebImportClick()
{
    if (!slot())
        return;
    if (LigawebImport->Importieren())
        SpieldatenAnzeigen();
}

void TSpieldaten::MannschaftInDatenbank(const QString &kurzname)
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return;
    // The leading :: is needed because this member hides the free function of the same name.
    // Failures end here as a notice and do not travel on into the event loop.
    try {
        ::MannschaftInDatenbank(*m_db, *w, m_aktMannschaft, kurzname);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht gespeichert werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
    }
}

void TSpieldaten::AlleWurflistenClick()
{
    if (slot())
        AlleWurflisten->Drucken(AktWettkNr);
}

void TSpieldaten::SpielerInDatenbank()
{
    if (!slot())
        return;
    SpielerSpeichern->Speichern(AktWettkNr);
}

void TWettkampfExportFehlt::Exportieren() { DienstFehltHinweis(QStringLiteral("Wettkampf exportieren")); }

// The false result makes SpielerdatenClick skip its redraw; Aufklappen of this class ends here
// too.
bool TSpielerdatenFormularFehlt::Zeigen(int)
{
    DienstFehltHinweis(QStringLiteral("Spielerdaten"));
    return false;
}

void TAlleWurflistenFehlt::Drucken(int) { NichtVerfuegbar(QStringLiteral("alle Wurflisten drucken")); }

void TSpielerSpeichernFehlt::Speichern(int) { DienstFehltHinweis(QStringLiteral("Spieler in Datenbank")); }

// Returning false keeps LigawebImportClick from redisplaying the slot, as nothing was imported.
bool TLigawebImportFehlt::Importieren()
{
    DienstFehltHinweis(QStringLiteral("Import Ligaverwaltung"));
    return false;
}

void DienstFehltHinweis(const QString &funktion)
{
    HinweisZeigen(funktion + QStringLiteral(": ")
                      + TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("in dieser Version nicht verfügbar")));
}
