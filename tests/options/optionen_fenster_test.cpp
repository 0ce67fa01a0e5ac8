// The options dialog window: page tree and locks, controls loaded and handed back.
#include "data/settings/einstellungen.h"
#include "optionen_fixture.h"

#include "app/options/druckereinrichtung.h"
#include "app/options/optionen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/fensterstand.h"
#include "lanes/adapters/cantimingdialog.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "support/ui/wertequelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Opens the options dialog on a chosen page and checks what its controls show, which pages and
// switches are locked, and what OK leaves in the settings file and the globals. A test sets the
// globals first, because the controls already hold their values once Fenster is built. It then
// works the controls or calls their handlers, and reads the result either through WerteLesen
// without storing, or through OK and wert(). Dialogs that a button opens are answered by a
// handler, which has to be in place before the button is used.
struct Fenster {
    explicit Fenster(TFakeDienste &d, int seite)
    {
        // The dialog keeps only a pointer to the services, so d must outlive the Fenster.
        o.Dienste = &d;
        o.SeiteZeigen(seite);
        o.FormActivate();
    }
    TOptionen o;
};

}  // namespace

// Looks up each admin page by its caption and tries to choose it; the refused choice must leave
// page 11 open.
TEST_F(OptionenTest, AndereBenutzerSehenDieAdminSeitenGesperrt)
{
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    Fenster f(dienste, 11);
    for (const char *name : {"Server", "Tabellen", "Sicherheit"}) {
        // Without MatchRecursive findItems looks only at the top level of the tree. The size check
        // below makes first() valid and the caption unambiguous.
        const auto treffer = f.o.TreeView->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(treffer.size(), 1) << name;
        // Each tree item carries its page number in the user role, and that number is what
        // KnotenGesperrt takes.
        EXPECT_TRUE(f.o.KnotenGesperrt(treffer.first()->data(0, Qt::UserRole).toInt())) << name;
        f.o.KnotenGewaehlt(treffer.first());
        EXPECT_EQ(f.o.AktuelleSeite(), 11) << name;
    }
    EXPECT_TRUE(f.o.KnotenGesperrt(1));
    EXPECT_FALSE(f.o.KnotenGesperrt(11));
    EXPECT_EQ(f.o.TreeView->currentItem()->text(0), QStringLiteral("Internet"));

    // Outside the internet and time pages the options stay closed for them.
    EXPECT_FALSE(OptionenOeffnen(1));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Programmoptionen kann nur der Administrator ändern !"));
}

TEST_F(OptionenTest, AdministratorUndAktuellerWettkampf)
{
    Fenster admin(dienste, 12);
    EXPECT_FALSE(admin.o.KnotenGesperrt(20));
    EXPECT_FALSE(admin.o.KnotenGesperrt(5));
    EXPECT_EQ(admin.o.TreeView->currentItem()->text(0), QStringLiteral("Time"));
    admin.o.KnotenGewaehlt(admin.o.Knoten(30));
    EXPECT_EQ(admin.o.AktuelleSeite(), 30);
    // Choosing a group must not change the page, so 30 stays open.
    admin.o.KnotenGewaehlt(admin.o.TreeView->topLevelItem(1));   // a group node
    EXPECT_EQ(admin.o.AktuelleSeite(), 30);

    // With slot 2 occupied and current, pages 4 to 6 are locked for the same user who had page 5
    // unlocked above; page 7 stays open.
    WettkBelegt[2] = 1;
    AktWettkNr = 2;
    Fenster slot(dienste, 1);
    for (int s : {4, 5, 6})
        EXPECT_TRUE(slot.o.KnotenGesperrt(s)) << s;
    EXPECT_FALSE(slot.o.KnotenGesperrt(7));
}

// Registers that differ from the table must survive an OK that leaves the rate alone, while
// choosing a rate replaces them with the table's values.
TEST_F(OptionenTest, BitrateAusDerTabelleUndFeinabstimmungBleibt)
{
    CanZustand.CanBusTakt = 3;
    CanZustand.CanBusTakt0 = 0x01;
    CanZustand.CanBusTakt1 = 0x1C;   // fine-tuned
    {
        // The rate list is not touched here. Filling the registers from the table for index 3
        // again would lose the tuned 0x1C.
        Fenster f(dienste, 6);
        f.o.BtnOkClick();
    }
    // The file holds the registers as hexadecimal text with a dollar sign, so 0x1C is expected as
    // $1C.
    EXPECT_EQ(wert("CanBus", "CanBusTakt0"), QStringLiteral("$01"));
    EXPECT_EQ(wert("CanBus", "CanBusTakt1"), QStringLiteral("$1C"));

    Fenster f(dienste, 6);
    // setCurrentIndex does not emit activated(), the signal of a user's choice, so the test calls
    // the change handler itself.
    f.o.CCanBusTakt->setCurrentIndex(4);
    f.o.CCanBusTaktChange();
    EXPECT_EQ(f.o.CCanBusTakt->currentText(), QStringLiteral("250 kBaud"));
    f.o.BtnOkClick();
    EXPECT_EQ(f.o.result(), mrOk);
    EXPECT_EQ(wert("CanBus", "CanBusTakt"), QStringLiteral("4"));
    EXPECT_EQ(wert("CanBus", "CanBusTakt0"), QStringLiteral("$01"));
    // Index 4 brings its own second register: 0x1C becomes 0x2B, while the first one is 0x01 for
    // this rate too.
    EXPECT_EQ(wert("CanBus", "CanBusTakt1"), QStringLiteral("$2B"));
}

// One set of controls edits the values of many lanes, so the test switches lanes and checks that
// each value stays with its own lane.
TEST_F(OptionenTest, SektionenUndTcpAdressenImFenster)
{
    Fenster f(dienste, 5);
    f.o.CSektion->setCurrentIndex(f.o.CSektion->findText(QStringLiteral("Gemischt")));
    f.o.CSektionChange();
    EXPECT_TRUE(f.o.CBahnsektion->isEnabled());
    // The list counts from 0 and the lanes from 1: index 2 edits lane 3, and lane 4 must keep
    // "Classic".
    f.o.CBahnart->setCurrentIndex(2);
    f.o.CBahnsektion->setCurrentIndex(f.o.CBahnsektion->findText(QStringLiteral("Schere")));
    f.o.CBahnsektionChange();

    f.o.CBTcpVerwenden->setChecked(true);
    f.o.CBahn->setCurrentIndex(1);
    f.o.EAdresse->setText(QStringLiteral("10.0.0.2"));
    // setText emits textChanged but not textEdited, so the signal of typing is sent by hand.
    emit f.o.EAdresse->textEdited(f.o.EAdresse->text());
    // Back on lane 1 the field must be empty again, while the address typed for lane 2 is kept and
    // comes back in TcpBahnen[2].
    f.o.CBahn->setCurrentIndex(0);
    EXPECT_EQ(f.o.EAdresse->text(), QString());

    const TOptionenWerte w = f.o.WerteLesen();
    EXPECT_EQ(w.BahnSektionen[3], QStringLiteral("Schere"));
    EXPECT_EQ(w.BahnSektionen[4], QStringLiteral("Classic"));
    EXPECT_EQ(w.TcpBahnen[2].Adresse, QStringLiteral("10.0.0.2"));

    // A single section for all lanes closes the choice per lane and replaces what was set there:
    // lane 3 goes from "Schere" to "Bohle".
    f.o.CSektion->setCurrentIndex(f.o.CSektion->findText(QStringLiteral("Bohle")));
    f.o.CSektionChange();
    EXPECT_FALSE(f.o.CBahnsektion->isEnabled());
    EXPECT_EQ(f.o.WerteLesen().BahnSektionen[3], QStringLiteral("Bohle"));
}

// A sound is ticked when it has a file, and un-ticking it drops the file name. The rows of the
// list have the same indices as Sounddateien.
TEST_F(OptionenTest, SounddateienFolgenDenHaken)
{
    SoundKalender = QStringLiteral("kalender.wav");
    SoundHinweis = QStringLiteral("hinweis.wav");
    Fenster f(dienste, 8);
    QListWidgetItem *kalender = f.o.CBSound->item(6);
    EXPECT_EQ(kalender->checkState(), Qt::Checked);
    EXPECT_EQ(f.o.CBSound->item(0)->checkState(), Qt::Unchecked);
    kalender->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.o.ESounddatei->text(), QString());

    // The file field belongs to the current row, so row 0 has to be current before "auf.wav" is
    // entered; otherwise the name would not land in Sounddateien[0].
    f.o.CBSound->setCurrentRow(0);
    EXPECT_EQ(f.o.ESounddatei->text(), QString());
    f.o.CBSound->item(0)->setCheckState(Qt::Checked);
    f.o.ESounddatei->setText(QStringLiteral("auf.wav"));
    const TOptionenWerte w = f.o.WerteLesen();
    EXPECT_EQ(w.Sounddateien[0], QStringLiteral("auf.wav"));
    // Row 2 was never selected or changed, so its loaded name must come back as it was.
    EXPECT_EQ(w.Sounddateien[2], QStringLiteral("hinweis.wav"));
    EXPECT_EQ(w.Sounddateien[6], QString());
}

// An empty port makes OK move from page 1 to page 13 and keep the dialog open, with its OK button
// enabled for another try.
TEST_F(OptionenTest, UngueltigerPortLaesstDenDialogOffen)
{
    Fenster f(dienste, 1);
    f.o.EEmailPort->setText(QString());
    f.o.BtnOkClick();
    EXPECT_EQ(f.o.AktuelleSeite(), 13);
    EXPECT_NE(f.o.result(), mrOk);
    EXPECT_TRUE(f.o.BtnOk->isEnabled());
    // No file at all may exist, which shows that the port is checked before anything is written.
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
}

TEST_F(OptionenTest, AnzeigeUndDruckerRegeln)
{
    // A printer needs a port before the throw-sheet boxes can be used; without one the whole group
    // is cleared and disabled.
    DruckerDaten[2].Schnittstelle = 5;
    Punkteanzeige = true;
    SaPAnzeige = true;
    SaPEigene = true;
    MaPMannsch = true;
    Fenster f(dienste, 4);
    // Three of the four dependent boxes start ticked, so the loop below sees them really being
    // cleared.
    f.o.CBPunkteanzeige->setChecked(false);
    for (QCheckBox *c : {f.o.CBSaPAnzeige, f.o.CBMaPMannsch, f.o.CBSaPEigene, f.o.CBSaPWand})
        EXPECT_FALSE(c->isChecked()) << c->text().toStdString();

    f.o.CBDrWurfblatt->setChecked(true);
    f.o.CBDrZweiBahnen->setChecked(true);
    // The two kinds of printing exclude each other and the later tick wins: central un-ticks two
    // lanes and frees paper saving.
    f.o.CBDrZentral->setChecked(true);
    EXPECT_FALSE(f.o.CBDrZweiBahnen->isChecked());
    EXPECT_TRUE(f.o.CBDrSparmodus->isEnabled());

    f.o.EMannschStellen->setText(QStringLiteral("45"));
    // setText does not emit editingFinished, so it is sent by hand; the limit is applied then and
    // 45 comes back as 30.
    emit f.o.EMannschStellen->editingFinished();
    EXPECT_EQ(f.o.EMannschStellen->text(), QStringLiteral("30"));
}

// Switches stored on under a switch stored off are shown greyed and ticked, and OK writes them
// as shown: the display switches and the throw-sheet group under an unticked "PC steuert
// Wurfblattdruck".
TEST_F(OptionenTest, GesperrteSchalterBehaltenIhrenWertBeimOk)
{
    // With a port on printer 2 the group is not cleared as a whole, so what is greyed below
    // follows from the stored switches alone.
    DruckerDaten[2].Schnittstelle = 5;
    Punkteanzeige = false;
    SaPAnzeige = true;
    SaPWand = true;
    MaPMannsch = true;
    DrEinschalten = false;
    DrOn = true;
    DrWurfblatt = true;
    // Paper saving stored on without central printing cannot be reached by clicking, because
    // un-ticking central clears it. It can only come from the settings.
    DrZentral = false;
    DrSparmodus = true;
    Fenster f(dienste, 4);
    // Loading greys these boxes but leaves their ticks. Only un-ticking the switch above them by
    // hand clears them.
    EXPECT_FALSE(f.o.CBSaPAnzeige->isEnabled());
    EXPECT_TRUE(f.o.CBSaPAnzeige->isChecked());
    EXPECT_FALSE(f.o.CBDrSparmodus->isEnabled());
    EXPECT_TRUE(f.o.CBDrSparmodus->isChecked());
    f.o.BtnOkClick();
    ASSERT_EQ(f.o.result(), mrOk);
    for (const char *k : {"SaPAnzeige", "SaPWand", "MaPMannsch"})
        EXPECT_EQ(wert("Anzeige", k), QStringLiteral("1")) << k;
    EXPECT_EQ(wert("Anzeige", "Punkteanzeige"), QStringLiteral("0"));
    EXPECT_EQ(wert("Bahnsteuerung", "DrOn"), QStringLiteral("1"));
    EXPECT_EQ(wert("Bahnsteuerung", "DrSparmodus"), QStringLiteral("1"));

    // The second window covers the other case, the group's own master stored off: header printing
    // is greyed but must still be written as 1.
    DrWurfblatt = false;
    DrKopf = true;
    Fenster ohne(dienste, 7);
    EXPECT_FALSE(ohne.o.CBDrKopf->isEnabled());
    EXPECT_TRUE(ohne.o.CBDrKopf->isChecked());
    ohne.o.BtnOkClick();
    EXPECT_EQ(wert("Bahnsteuerung", "DrWurfblatt"), QStringLiteral("0"));
    EXPECT_EQ(wert("Bahnsteuerung", "DrKopf"), QStringLiteral("1"));
    EXPECT_EQ(wert("Bahnsteuerung", "DrSparmodus"), QStringLiteral("1"));
}

// With no printer port the group is cleared, not just greyed, and OK stores that: both switches
// start on and end as 0 in the file.
TEST_F(OptionenTest, OhneWurfblattdruckerIstDieGruppeAus)
{
    DrWurfblatt = true;
    DrKopf = true;
    Fenster f(dienste, 7);
    EXPECT_FALSE(f.o.CBDrWurfblatt->isEnabled());
    EXPECT_FALSE(f.o.CBDrWurfblatt->isChecked());
    EXPECT_FALSE(f.o.CBDrKopf->isChecked());
    f.o.BtnOkClick();
    EXPECT_EQ(wert("Bahnsteuerung", "DrWurfblatt"), QStringLiteral("0"));
    EXPECT_EQ(wert("Bahnsteuerung", "DrKopf"), QStringLiteral("0"));
}

TEST_F(OptionenTest, VorlagenartUndSpaltenReset)
{
    struct Fall {
        const char *datei;
        bool word, bleibt;
    };
    // A template is kept when its type fits the word processor switch: .dot and .doc with it on,
    // .rvf with it off. The case of the ending does not matter, as "brief.Doc" shows.
    for (const Fall &c : {Fall{"brief.dot", true, true}, Fall{"brief.Doc", true, true}, Fall{"fax.rvf", true, false},
                          Fall{"fax.rvf", false, true}, Fall{"brief.dot", false, false}})
        EXPECT_EQ(VorlageBehalten(QString::fromLatin1(c.datei), c.word), c.bleibt) << c.datei;

    {
        IniFile ini(Einstellungsdatei);
        // Writes 16 keys with the values 100 to 115, two more than the reset of this table covers,
        // so that one deleting too much would be noticed.
        for (int i = 0; i <= 15; ++i)
            ini.writeInt(QStringLiteral("Anpassen"), QStringLiteral("ErgebnisSp%1").arg(i), 100 + i);
        ASSERT_TRUE(ini.save());
    }
    Fenster f(dienste, 2);
    f.o.CSpaltenReset->setCurrentIndex(f.o.CSpaltenReset->findText(QStringLiteral("Ergebnistafel")));
    f.o.ESpaltenResetClick();
    // wert() gives "<fehlt>" for a key that is not in the file. The reset takes keys 0 to 13,
    // which makes 14, and key 14 keeps 100 + 14 = 114.
    EXPECT_EQ(wert("Anpassen", "ErgebnisSp13"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(wert("Anpassen", "ErgebnisSp14"), QStringLiteral("114"));
    EXPECT_EQ(SpaltenResetSchluessel(QStringLiteral("Ergebnistafel")).size(), 14);
}

// Searching with no card chosen takes effect at once and not on OK. Cancelling therefore leaves
// the bus off, but the stored card stays 2 and no file is written.
TEST_F(OptionenTest, SuchenOhneKarteSchaltetDenBahnbusSofortAus)
{
    CanZustand.CanBusKarte = 2;
    dienste.canAktiv = true;
    dienste.laeuft = false;
    {
        Fenster f(dienste, 6);
        f.o.CCanBusKarte->setCurrentIndex(0);
        EXPECT_FALSE(f.o.BtnSuchen->isEnabled());
        // The button is disabled for this choice and a click would do nothing, so the handler is
        // called directly.
        f.o.BtnSuchenClick();
        EXPECT_FALSE(dienste.canAktiv);
        EXPECT_EQ(dienste.adapterStarts, 0);
        f.o.BtnAbbrechen->click();
        EXPECT_EQ(f.o.result(), mrAbbrechen);
    }
    EXPECT_FALSE(dienste.canAktiv);          // stays off after "Abbrechen"
    EXPECT_EQ(dienste.starts, 1);            // closing starts lane operation again
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
    EXPECT_EQ(CanZustand.CanBusKarte, 2);
}

namespace {

// The printer set-up as "Druckerport" opens it: `bedienen` fills it, then OK or cancel.
template <typename F>
void druckerportBedienen(QPushButton *knopf, F bedienen, bool ok)
{
    // The handler takes the place of the modal run: what it returns is the result the button's
    // code receives, with 0 for cancel.
    DialogAusfuehrenSetzen([&](QDialog *d) {
        auto *e = dynamic_cast<TDruckereinrichtung *>(d);
        EXPECT_NE(e, nullptr);
        // EXPECT_NE does not stop the handler, and ASSERT cannot be used in a function that
        // returns a value, so the null case is left by hand.
        if (!e)
            return 0;
        e->FormShow();
        bedienen(*e);
        if (ok)
            e->BtnOkClick();
        return ok ? e->result() : 0;
    });
    knopf->click();
    // The handler refers to this function's parameters, so it must be removed before they go out
    // of scope.
    DialogAusfuehrenSetzen({});
}

// Printers count from 1 and the pages from 0. The map is keyed by the pattern with its %1 still in
// it, and a control that is not a combo box gives null.
QComboBox *feld(TDruckereinrichtung &e, int drucker, const char *muster)
{
    return qobject_cast<QComboBox *>(e.Druckerseiten[static_cast<std::size_t>(drucker - 1)]->Felder.at(QString::fromLatin1(muster)));
}

}  // namespace

// "Druckerport" writes section [Drucker] with every key of the printers (a value the lists lack
// stays), the options read it again and the throw-sheet group follows the printer now in use;
// a cancelled set-up changes nothing.
TEST_F(OptionenTest, DruckerportSchreibtDieDruckerUndDieOptionenLesenSieNeu)
{
    TFensterFabrikStand stand;
    DruckereinrichtungRegistrieren();
    {
        // Puts in values the set-up must not lose: a baud rate missing from its list, a port
        // address in hexadecimal and a section that is not its own.
        IniFile ini(Einstellungsdatei);
        ini.writeString(QStringLiteral("Drucker"), QStringLiteral("LptPort2"), QStringLiteral("$278"));
        ini.writeInt(QStringLiteral("Drucker"), QStringLiteral("ComBaud1"), 14400);
        ini.writeString(QStringLiteral("Fremd"), QStringLiteral("Wert"), QStringLiteral("bleibt"));
        ASSERT_TRUE(ini.save());
    }
    // Stored on although no printer has a port: the window shows the boxes cleared at first, and
    // the ticks must come back once printer 1 gets one.
    DrWurfblatt = true;
    DrKopf = true;
    Fenster f(dienste, 7);
    ASSERT_TRUE(f.o.BtnDruckerport->isEnabled());
    EXPECT_FALSE(f.o.CBDrWurfblatt->isEnabled());   // no printer has a port yet

    // The cancelled round makes the same choice of port as the one after it, so only the missing
    // OK can explain why nothing changes.
    druckerportBedienen(f.o.BtnDruckerport, [](TDruckereinrichtung &e) {
        QComboBox *s = feld(e, 1, "Schnittstelle%1");
        s->setCurrentIndex(s->findData(5));
        e.Geraete.at(QStringLiteral("ComGeraet1"))->setCurrentText(QStringLiteral("/dev/ttyUSB7"));
    }, false);
    EXPECT_EQ(wert("Drucker", "Schnittstelle1"), QStringLiteral("<fehlt>"));
    EXPECT_FALSE(f.o.CBDrWurfblatt->isEnabled());

    druckerportBedienen(f.o.BtnDruckerport, [](TDruckereinrichtung &e) {
        QComboBox *s = feld(e, 1, "Schnittstelle%1");
        s->setCurrentIndex(s->findData(5));
        QComboBox *p = feld(e, 1, "ComParity%1");
        p->setCurrentIndex(p->findData(2));
        e.Geraete.at(QStringLiteral("ComGeraet1"))->setCurrentText(QStringLiteral("/dev/ttyUSB7"));
        qobject_cast<QSpinBox *>(e.Druckerseiten[0]->Felder.at(QStringLiteral("DrBahnBis%1")))->setValue(0);
    }, true);
    // Keys of printers 2 to 4 are expected too, although only page 1 was edited. The address $278
    // comes back in decimal as 632, and the unlisted 14400 stays.
    const struct {
        const char *schluessel, *wert;
    } datei[] = {
        {"Schnittstelle1", "5"}, {"ComGeraet1", "/dev/ttyUSB7"}, {"ComParity1", "2"}, {"ComBaud1", "14400"},
        {"LptPort2", "632"}, {"LptPort1", "888"}, {"DrAeGross3", "91"}, {"DrSs4", "126"}, {"FormFeed1", "1"},
        {"Emulation1", "1"}, {"DrBahnBis1", "0"}, {"WinDrucker", "0"},
    };
    for (const auto &z : datei)
        EXPECT_EQ(wert("Drucker", z.schluessel), QString::fromLatin1(z.wert)) << z.schluessel;
    EXPECT_EQ(wert("Fremd", "Wert"), QStringLiteral("bleibt"));
    EXPECT_EQ(DruckerDaten[1].Schnittstelle, 5);
    EXPECT_EQ(DruckerDaten[1].ComParity, 2);
    EXPECT_EQ(DruckerDaten[1].BahnBis, BahnenAnzahl);   // 0 serves up to the last lane
    EXPECT_EQ(ComGeraet[1], QStringLiteral("/dev/ttyUSB7"));
    EXPECT_TRUE(f.o.CBDrWurfblatt->isEnabled());
    EXPECT_TRUE(f.o.CBDrWurfblatt->isChecked());
    EXPECT_TRUE(f.o.CBDrKopf->isChecked());
}

TEST_F(OptionenTest, DruckerportNurOhneOffenenWettkampf)
{
    // A count of 1 is enough to lock the set-up. The global is put back to 0 at the end because it
    // outlives the test.
    AnzahlSpiele = 1;
    Fenster f(dienste, 7);
    EXPECT_FALSE(f.o.BtnDruckerport->isEnabled());
    AnzahlSpiele = 0;
}

// The page offers this PC's print queues and USB line printers; choosing one of these takes
// its ids.
TEST(Druckerseite, AngebotUndUsbKennung)
{
    // The offer is filled by hand, so the result does not depend on the printers of the PC running
    // the test.
    TDruckerAngebot a;
    a.Warteschlangen = {QStringLiteral("Theke")};
    a.UsbDrucker = {{QStringLiteral("/dev/usb/lp0 - 04b8:0005"), {0x04b8, 0x0005}}};
    TDruckerSeite s(2, a);
    auto *queue = qobject_cast<QComboBox *>(s.Felder.at(QStringLiteral("DruckerName%1")));
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->itemText(0), QStringLiteral("Theke"));
    // One printer is offered but the list has two entries: index 0 is not a printer from the
    // offer, so the printer is chosen with index 1.
    ASSERT_EQ(s.CUsbDrucker->count(), 2);
    s.CUsbDrucker->setCurrentIndex(1);
    s.CUsbDruckerChange();
    TDruckerWerte w;
    s.Lesen(w);
    // The ids are stored in decimal under keys ending in the printer's number: 0x04b8 becomes 1208
    // under UsbVendorId2.
    EXPECT_EQ(w.at(QStringLiteral("UsbVendorId2")), QStringLiteral("1208"));
    EXPECT_EQ(w.at(QStringLiteral("UsbProductId2")), QStringLiteral("5"));
}

// "Timing" of the lane-connection page opens the CAN timing dialog on the bus timing in use.
TEST_F(OptionenTest, TimingOeffnetDenCanTimingDialog)
{
    TFensterFabrikStand stand;
    CanTimingRegistrieren();
    CanZustand.CanBusKarte = 8;   // the button needs an adapter
    Fenster f(dienste, 6);
    // Set after the window has opened, so the dialog gets 0x1C only if the registers are read when
    // the button is clicked.
    CanZustand.BTR0 = 0x01;
    CanZustand.BTR1 = 0x1C;
    // Stays -1 if the handler never runs or gets another dialog, a value no register can have.
    int btr1 = -1;
    DialogAusfuehrenSetzen([&](QDialog *d) {
        auto *t = dynamic_cast<TCanTiming *>(d);
        btr1 = t ? t->Btr1 : -1;
        return 0;
    });
    f.o.BtnTiming->click();
    DialogAusfuehrenSetzen({});
    EXPECT_EQ(btr1, 0x1C);
}

// The serial ports are listed with the Linux device each stands for; a device set for a port
// in the settings is the one shown. The stored value stays the item's index.
TEST_F(OptionenTest, PortlistenNennenDieLinuxGeraete)
{
    const QString vorher = ComGeraet[2];
    ComGeraet[2] = QStringLiteral("/dev/ttyUSB0");
    Fenster f(dienste, 2);
    // The lists are filled by now, so the global can be restored before the checks.
    ComGeraet[2] = vorher;
    for (QComboBox *c : {f.o.CChipkartePort, f.o.CIButtonPort}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_EQ(c->itemText(0), QStringLiteral("COM1 (/dev/ttyS0)"));
        // ComGeraet counts from 1 and the list from 0, so the device set for port 2 shows at index
        // 1. Ports without one get the default, COM4 being /dev/ttyS3.
        EXPECT_EQ(c->itemText(1), QStringLiteral("COM2 (/dev/ttyUSB0)"));
        EXPECT_EQ(c->itemText(3), QStringLiteral("COM4 (/dev/ttyS3)"));
        EXPECT_EQ(c->itemText(4), QStringLiteral("USB"));
    }
}

TEST_F(OptionenTest, DieSteuerelementeDerAnsichtUndDesSystemsTragenIhreHinweise)
{
    Fenster f(dienste, 2);
    const std::pair<QWidget *, const char *> hinweise[] = {
        {f.o.CBInfLoeschen, "Die Datei für die Programmeinstellungen wird neu geschrieben !"},
        {f.o.CBInternational, "Übersetzungstabelle verwenden"},
        {f.o.CBVerschiebbar, "Bei einem Touchscreen sollte das Programmfenster nicht verschoben werden !"},
        {f.o.CBHinweise, "gelbe Hinweisfenster anzeigen"},
        {f.o.CBSchalter, "Schalter mit Neu, Öffnen, Speichern, Spiel u.s.w."},
        {f.o.CBSchalterUnten, "Schalter am unteren Fensterrand"},
        {f.o.CBHintergrund, "spezifisches Hintergrundbild wird dargestellt"},
        {f.o.BtnFarbeProgramm, "Farben im Hauptprogramm definieren"},
        {f.o.BtnFarbeGrossanzeige, "Farben der Anzeige definieren"},
        {f.o.ESpaltenReset, "alle Spalten einblenden"},
        {f.o.CChipkarte, "Hersteller der Lesereinheit"},
        {f.o.CChipkartePort, "serieller Port der Chipkarte"},
        {f.o.CIButton, "Anschlusstyp"},
        {f.o.CIButtonPort, "serieller Port des Anschlusses"},
        {f.o.CBSoundAktiv, "Sound im Programmablauf aktivieren"},
        {f.o.CBClickSoundAktiv, "Sound beim Schalterclick aktivieren"},
        {f.o.CBTastSoundAktiv, "Sound bei Click auf die Bildschirmtastatur aktivieren"},
        {f.o.CBSound, "Sound definieren"},
        {f.o.CBTouch, "Touchscreen ist vorhanden"},
        {f.o.CBDoppelclick, "Touch-Tastatur wird erst beim zweiten Click auf das Feld sichtbar"},
    };
    for (const auto &[w, text] : hinweise) {
        ASSERT_NE(w, nullptr) << text;
        // The expected texts contain umlauts, so they are converted from UTF-8 and not from
        // Latin-1 as the plain keys elsewhere.
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(text));
    }
}

TEST_F(OptionenTest, FormulargruppenKommenAusDerAuswahlliste)
{
    TWerteFensterFest werte([](const QString &) { return QStringList{QStringLiteral("Liga"), QStringLiteral("Pokal")}; });
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *w = dynamic_cast<TWerte *>(d);
        if (!w)
            return 0;
        // The source above offers "Liga" and "Pokal" in this order, so child 1 is "Pokal", the
        // group expected in the team field.
        w->TreeAuswahl->setCurrentItem(w->Wurzel->child(1));
        w->BtnUebernehmenClick();
        return 1;
    });
    Fenster f(dienste, 10);
    f.o.EFormulargruppeMannschAufklappen->trigger();
    // A text of its own shows whether closing the list without a choice leaves the field alone or
    // empties it.
    f.o.EFormulargruppeEinzel->setText(QStringLiteral("alt"));
    ModalAusfuehrenSetzen([](QDialog *) { return 0; });   // closed without taking a group
    f.o.EFormulargruppeEinzelAufklappen->trigger();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_TRUE(werte.quelle.gefragt.contains(QStringLiteral("Formulargruppe"))) << werte.quelle.gefragt.join(u',').toStdString();
    EXPECT_EQ(f.o.EFormulargruppeMannsch->text(), QStringLiteral("Pokal"));
    EXPECT_EQ(f.o.EFormulargruppeEinzel->text(), QStringLiteral("alt"));
    for (QWidget *w : {static_cast<QWidget *>(f.o.EFormulargruppeMannsch), static_cast<QWidget *>(f.o.EFormulargruppeEinzel)})
        EXPECT_EQ(w->toolTip(), QStringLiteral("Formulargruppen festlegen"));
    for (QWidget *w : {f.o.CFormularartMannsch, f.o.CFormularartEinzel})
        EXPECT_EQ(w->toolTip(), QStringLiteral("Formulargruppe auswählen"));
}

// A print queue's name longer than 20 characters is kept whole on OK: the game-report printer is
// found again by its name.
TEST_F(OptionenTest, LangerDruckernameBleibtGanz)
{
    const QString name = QStringLiteral("Laserdrucker_Vereinsheim_Obergeschoss_Theke");
    Fenster f(dienste, 3);
    f.o.EPrinterSpielbericht->setCurrentText(name);
    // The ending "_2" lies far behind the 20th character, so two names cut short would also become
    // equal.
    f.o.EPrinterBrief->setCurrentText(name + QStringLiteral("_2"));
    f.o.BtnOkClick();
    ASSERT_EQ(f.o.result(), mrOk);
    EXPECT_EQ(PrinterSpielbericht, name);
    EXPECT_EQ(PrinterBrief, name + QStringLiteral("_2"));
    // The club's settings must hold the full name as well, under the section and key joined by a
    // slash.
    EXPECT_EQ(dienste.konfig.at(QStringLiteral("Vorwahl/PrinterSpielbericht")), name);
}
