// The team game window: mouse, keys and drops, the list take-over and the child commands.
#include "competitions/teamgame/spieldatenintern.h"
#include "competitions/teamgame/spielausgabe.h"

// Returning true ends the event here, which happens for redirected wheel turns, the two double
// clicks and a started drag. Everything else also reaches the base class, so the fields still get
// their normal clicks, focus changes and key handling.
bool TSpieldaten::eventFilter(QObject *o, QEvent *e)
{
    const auto heimFelder = {EHeim, EHeimVereinsnr, EHeimMannschBez};
    const auto gastFelder = {EGast, EGastVereinsnr, EGastMannschBez};
    auto istIn = [o](std::initializer_list<QLineEdit *> l) {
        return std::find(l.begin(), l.end(), o) != l.end();
    };
    const bool heim = istIn(heimFelder), gast = istIn(gastFelder);
    switch (e->type()) {
    case QEvent::Wheel: {
        // a list or date field without the focus leaves the wheel to the page
        const auto *feld = qobject_cast<QWidget *>(o);
        // The casts come first because feld is null when o is not a widget; it is dereferenced
        // only once o is known to be a list or spin field.
        if ((qobject_cast<QComboBox *>(o) || qobject_cast<QAbstractSpinBox *>(o)) && !feld->hasFocus()) {
            const auto *r = static_cast<QWheelEvent *>(e);
            MouseWheel(qRound(r->globalPosition().y()), r->angleDelta().y());
            return true;
        }
        break;
    }
    case QEvent::Enter:
        if (o == GBHeim || o == GBGast) {
            m_popupTeam = o == GBHeim ? 1 : 2;
            ScrollMouseEnter();
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Consuming the double click also keeps the line edit from selecting the word under the
        // mouse, which would disturb the name just suggested.
        if (o == EKurzname) {
            KurznameVorschlagen();
            return true;
        }
        // the game report as a spreadsheet to the game director
        if (o == LSpielleiter) {
            // Without a game in the slot nothing is sent, but the double click still counts as
            // handled.
            if (TWettkDef *w = slot())
                Spielausgabe->Ausgabe(*w, QStringLiteral("WettkampfEmailXlsSpielleiter"), this);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (heim || gast)
            MannschaftWaehlen(heim ? 1 : 2);
        // A left press only arms the drag and notes where it began; the move events decide whether
        // one starts, and the release disarms it. The press is not consumed, so the field still
        // places its cursor.
        if (o == EKurzname && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_ziehenBereit = true;
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (o == EKurzname)
            m_ziehenBereit = false;
        break;
    case QEvent::MouseMove:
        // Leaving the field with the button down drags the game onto the main list.
        if (o == EKurzname && KurznameZiehen(EKurzname, m_druckPunkt, static_cast<QMouseEvent *>(e), m_ziehenBereit))
            return true;
        break;
    case QEvent::FocusIn:
        // The main list follows the header field being entered.
        // The team fields of both pages show the club's teams at that team.
        if (TWettkDef *w = slot(); w && (heim || gast || istIn({EKurzname, ESpielnr, ESpieltag}))) {
            // Team fields switch the list on whichever page is shown, while short name, game
            // number and match day do so only on page 1. The flag is set in either case.
            ArbeitsseiteFokussiert = true;
            if (heim || gast)
                MannschaftListeAnzeigen(SpielMannschaft(*w, heim ? 1 : 2).Name);
            else if (Seite() == 1)
                SpielListeAnzeigen(w->Kurzname);
        }
        break;
    default:
        break;
    }
    return TKindFensterBasis::eventFilter(o, e);
}


// Sets the edit menu's entries for whatever widget has the focus. At most one of e and t is set;
// with neither, every entry ends up disabled. A read-only field still allows copying and selecting
// all.
void TSpieldaten::PopupBearbeitenPopup()
{
    QWidget *f = QApplication::focusWidget();
    auto *e = qobject_cast<QLineEdit *>(f);
    auto *t = qobject_cast<QPlainTextEdit *>(f);
    const bool schreibbar = (e && !e->isReadOnly()) || (t && !t->isReadOnly());
    const bool markiert = e ? e->hasSelectedText() : t && t->textCursor().hasSelection();
    const bool text = e ? !e->text().isEmpty() : t && !t->toPlainText().isEmpty();
    const QMimeData *ablage = QApplication::clipboard()->mimeData();
    // schreibbar is true only if e or t is set, so with e null the right side can rely on t.
    MRueckgaengig->setEnabled(schreibbar && (e ? e->isUndoAvailable() : t->document()->isUndoAvailable()));
    MAusschneiden->setEnabled(schreibbar && markiert);
    MKopieren->setEnabled(markiert);
    MEinfuegen->setEnabled(schreibbar && ablage && ablage->hasText());
    MLoeschen->setEnabled(schreibbar && markiert);
    MAllesMarkieren->setEnabled(text);
}

// The team has to be chosen before the take-over, because a dropped team row is loaded into the
// current team, m_aktMannschaft. A drop on the short name concerns the whole game and leaves that
// choice alone.
void TSpieldaten::ZeileFallengelassen(QWidget *ziel)
{
    if (ziel != EKurzname)
        MannschaftWaehlen(ziel == EHeim || ziel == EHeimMannschBez ? 1 : 2);
    ListeUebernehmen();
}

// Builds the list filter from the header fields that are filled in. An empty field adds no
// condition, so with all six empty the filter is empty; with class and home team filled, two
// conditions are joined by UND.
QString TSpieldaten::ListeFiltern() const
{
    const std::pair<const char *, QString> felder[] = {
        {"KURZNAME", EKurzname->text()}, {"SPIELART", CSpielart->currentText()}, {"KLASSE", CKlasse->currentText()},
        {"GRUPPE", CGruppe->currentText()}, {"HEIM", EHeim->text()},          {"GAST", EGast->text()},
    };
    QString filter;
    for (const auto &[feld, wert] : felder)
        if (!wert.isEmpty())   // code 6: LIKE
            filter = FilterBedingungAnhaengen(filter, QString::fromLatin1(feld), 6, QStringLiteral("UND"), wert);
    return filter;
}

// Suggests a short name that no stored game uses yet, writes it into the field and returns it.
// Adler against Falke gives Adler-Falke, then Adler-Falke1, Adler-Falke2 and so on while the name
// is taken. Without a database or game, or on a read error, the result is empty and the field
// keeps its text.
QString TSpieldaten::KurznameVorschlagen()
{
    if (!m_db || !slot())
        return {};
    const QString heim = EHeim->text();
    // The cut to 30 characters comes before the number is appended. Cutting afterwards would drop
    // the number from a long name, and the search loop would test the same taken name forever.
    const QString basis = (heim.isEmpty() ? EGast->text() : heim + QLatin1Char('-') + EGast->text()).left(30);
    QString kandidat = basis;
    try {
        // -1 is the answer that ends the search: no record carries this name.
        for (int n = 1; SpielDatensatznummer(*m_db, kandidat) != -1; ++n)
            kandidat = basis + QString::number(n);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Spiele konnten nicht gelesen werden."), e.Text());
        return {};
    }
    EKurzname->setText(kandidat);
    EKurzname->setFocus();
    return kandidat;
}

void TSpieldaten::SpielerinfoClick()
{
    TWettkDef *w = slot();
    // A row below 1 means that no player row is selected.
    if (!w || m_zeile < 1)
        return;
    const TSpielerDef &s = w->Spieler[m_zeile];
    SpielerinfoBearbeiten(this, QStringLiteral("Spielerinfo am Ergebnisdrucker für Spieler "), s, s.Eingewechselt && !s.Fertig);
}

void TSpieldaten::SchiedsrichterZeigen()
{
    if (slot())
        SchiedsrichterWaehlen(this, m_db, ESchiedsrName, ESchiedsrLandesv, ESchiedsrNr);
}

void TSpieldaten::SpielleiterZeigen()
{
    if (TWettkDef *w = slot())
        SpielleiterWaehlen(this, m_db, *w, LSpielleiter);
}

void TSpieldaten::WettkStartClick()
{
    if (slot())
        WettkampfStartStop(true);
}

void TSpieldaten::WettkAbbrechenClick() { LaufAbbrechen(slot(), QStringLiteral("Wettkampf beenden ?")); }

void TSpieldaten::WettkSchliessenClick()
{
    if (slot())
        WettkampfSchliessen();
}

bool TSpieldaten::DateiSpeichernClick()
{
    // Without a game the result is false and no save is attempted.
    return slot() && WettkampfSpeichern(true);
}


// Takes the selected list row into the game; the table the list is bound to decides how. Only a
// loaded game reaches the end of the method, where the change flags are cleared. Team and address
// rows return earlier, since they alter the current game and must leave it marked as changed.
void TSpieldaten::ListeUebernehmen()
{
    IDatenliste &l = *Datenliste;
    TWettkDef *w = slot();
    if (!w)
        return;
    const QString tabelle = l.Tabelle();
    if (!m_db)
        return;
    try {
        if (tabelle == QLatin1String("SPIEL")) {
            // A stored game replaces the slot's content only from page 1 and only while the game
            // there is still new, so a game past that state is not overwritten.
            if (Seite() != 1 || w->Status != TWettkStatus::Neu)
                return;
            THinweisLaden frage(this);
            frage.ModusSetzen(THinweisLaden::Mannschaftsspiel);
            frage.CBEndstart->setEnabled(false);
            if (!LadenBestaetigt(frage))
                return;
            SpielLaden(*m_db, l.Gewaehlt(), *w, frage.MitErgebnissen());
        } else if (tabelle == QLatin1String("MANNSCHAFT")) {
            mannschaftUebernehmen(l.Gewaehlt());
            return;
        } else if (tabelle == QLatin1String("ADRESSEN")) {
            if (Seite() != 2 || m_zeile < 1)
                return;
            TSpielerDef &s = w->Spieler[m_zeile];
            // The number is set aside and put back after the address copy and the name building,
            // so the player keeps it whatever those two calls write.
            const int nr = s.Nummer;
            AdresseNachSpieler(l.Gewaehlt(), s);
            SpielernameBilden(*w, s);
            s.Nummer = nr;
            w->Geaendert = 1;
            Geaendert = true;
            SpielerAnzeigen(m_zeile);
            return;
        } else {
            return;
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), e.Text());
        return;
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), QString::fromUtf8(e.what()));
        return;
    }
    // The flags are cleared after the fields are filled, so a freshly loaded game counts as
    // unchanged even if filling the fields has set them.
    SpieldatenAnzeigen();
    w->Geaendert = 0;
    Geaendert = false;
    StatusAktualisieren();
}

// Loads a team and its players into the current team's side of the game after asking the user.
// Read errors are reported here with their own message and do not reach the handlers in
// ListeUebernehmen.
void TSpieldaten::mannschaftUebernehmen(const QSqlRecord &zeile)
{
    TWettkDef *w = slot();
    if (!w || !m_db || zeile.isEmpty())
        return;
    const QString g = QStringLiteral("Hinweis");
    bool einstellungen = false;
    // Only the home team can bring game settings along, so its question has three outcomes: yes
    // loads team and settings, no the team alone, any other answer cancels. For the guest anything
    // but yes cancels, and the settings stay as they are.
    if (m_aktMannschaft == 1) {
        const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Mannschaft mit Spieleinstellungen laden ?")));
        if (a != mrJa && a != mrNein)
            return;
        einstellungen = a == mrJa;
    } else if (FrageJaNein(TextUebersetzen(g, QStringLiteral("Mannschaft laden ?"))) != mrJa) {
        return;
    }
    try {
        MannschaftLesen(*m_db, zeile, *w, m_aktMannschaft, einstellungen);
        MannschSpielerLesen(*m_db, zeile.value(QStringLiteral("KURZNAME")).toString(), *w, m_aktMannschaft);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht geladen werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht geladen werden."), QString::fromUtf8(e.what()));
    }
    // These steps also run after a reported read error, so the title, the fields and the change
    // mark follow whatever the slot holds by then.
    w->Bezeichnung = SpielTitel(*w, AktWettkNr);
    w->Geaendert = 1;
    Geaendert = true;
    SpieldatenAnzeigen();
    titelGeaendert(*w, m_aktMannschaft);
    panel();
}

// Carries out the commands sent to this window; codes without a case of their own go to the base
// class.
void TSpieldaten::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbNeuAnordnen:
        SpieldatenAnzeigen();
        break;
    case cbStatusAktualisieren:
        StatusAktualisieren();
        break;
    case cbDatensatzLaden:
        ListeUebernehmen();
        break;
    case cbDatensatzEntfernt: {
        IDatenliste &l = *Datenliste;
        if (!m_db || l.Tabelle() != QLatin1String("SPIEL"))
            return;
        // The parameter is the list row of the removed game, and the row must still be readable
        // because its name is the key for the player rows and the info block.
        const QString name = l.Zeile(parameter).value(QStringLiteral("KURZNAME")).toString();
        // Without a name there is no key to delete by, so nothing is touched.
        if (name.isEmpty())
            return;
        try {
            SpielSpielerLoeschen(*m_db, name);
            InfoblockLoeschen(*m_db, QStringLiteral("Spiel"), name);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(QStringLiteral("Die Spieler des Spiels konnten nicht gelöscht werden."), e.Text());
        }
        break;
    }
    case cbDatensatzSpeichern: {
        const QString tabelle = Datenliste->Tabelle();
        // While the list is bound to no table, the window's own table SPIEL is meant.
        if (tabelle.isEmpty() || tabelle == QLatin1String("SPIEL")) {
            SpielSpeichern();
        } else if (tabelle == QLatin1String("MANNSCHAFT")) {
            // With the team table shown, the user decides in the dialog whether the whole game or
            // just the team, under the name entered there, is stored. Closing it without OK stores
            // nothing.
            THinweisSpeichern d(this);
            d.Aktivieren();
            if (ModalZeigen(&d) != mrOk)
                break;
            if (d.SpielSpeichern())
                SpielSpeichern();
            else
                MannschaftInDatenbank(d.Kurzname());
        } else if (tabelle == QLatin1String("ADRESSEN")) {
            SpielerInDatenbank();
        }
        break;
    }
    case cbNeuerDatensatz: {
        TWettkDef *w = slot();
        // A new record is started only over a game that is still new and not running; otherwise
        // the command has no effect.
        if (!w || w->Status != TWettkStatus::Neu || w->SpielLaeuft || w->Endstart2)
            return;
        if (w->Geaendert) {
            const QString g = QStringLiteral("Hinweis");
            const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + w->Bezeichnung
                                        + QLatin1Char(' ') + TextUebersetzen(g, QStringLiteral("speichern ?")));
            // Cancelling keeps the current game. Yes saves it before it is cleared, and any other
            // answer discards the changes.
            if (a == mrAbbruch || a == mrAbbrechen)
                return;
            if (a == mrJa) {
                AnsichtZeigen(1);
                SpielSpeichern();
            }
        }
        SpieldatenLoeschen();
        // Reset after the clearing, so the empty game does not ask to be saved the next time.
        Geaendert = false;
        w->Geaendert = 0;
        break;
    }
    case cbSpeichernSchliessen:
        if (!slot())
            return;
        AnsichtZeigen(1);
        // The game is closed only if saving reports success; otherwise it stays open with its
        // data.
        if (SpielSpeichern())
            WettkampfSchliessen();
        break;
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}
