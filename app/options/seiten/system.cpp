/*
 * Builds the page for card reader, iButton, sounds and touch keyboard and ties it to the global
 * settings. The seven sound files share one edit field: ui.Sounddateien holds all paths, and
 * CBSoundClick and ESounddateiChange move the current row's path between that array and the field.
 * Signal blockers stop these handlers from answering changes the code makes itself. When the page
 * is shown, the rows fill the array first; nachZeigen then sets the ticks and the visible path
 * from it.
 */
#include "app/options/seiten/system.h"

#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "platform/pcsc/pcsc.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteSystem::TSeiteSystem(TSystemFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(8, QStringLiteral("PanelSystem"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Chipkarte");
    // The choice is stored by position, so the entries may not be reordered. Position 0 has to
    // stay the one without a card, because Freigeben takes an index above 0 for a reader.
    ui.CChipkarte = combo(f, "Chipkarte:", {QStringLiteral("keine Karte"), QStringLiteral("Towko Kartenzwerg 1"),
                                            QStringLiteral("Towko Kartenzwerg 2 "), QStringLiteral("Towko Kartenzwerg USB"),
                                            QStringLiteral("Towko Chipdrive")});
    ui.CChipkarte->setToolTip(QStringLiteral("Hersteller der Lesereinheit"));
    ui.CChipkartePort = combo(f, "Port:", SchnittstellenNamen(QStringLiteral("COM"), 1, 4) << QStringLiteral("USB"));
    ui.CChipkartePort->setToolTip(QStringLiteral("serieller Port der Chipkarte"));
    ui.CChipkarteLeser = combo(f, "Leser:", {}, true);
    ui.CChipkarteLeser->lineEdit()->setPlaceholderText(QStringLiteral("erster gefundener Leser"));
    ui.CChipkarteLeser->setToolTip(QStringLiteral("Kartenleser des PC/SC-Dienstes"));
    f = gruppe(l, "iButton");
    ui.CIButton = combo(f, "iButton:", {QStringLiteral("kein Anschluss"), QStringLiteral("Maxim")});
    ui.CIButton->setToolTip(QStringLiteral("Anschlusstyp"));
    ui.CIButtonPort = combo(f, "Port:", SchnittstellenNamen(QStringLiteral("COM"), 1, 4) << QStringLiteral("USB")
                                                                                            << QStringLiteral("MicroLan"));
    ui.CIButtonPort->setToolTip(QStringLiteral("serieller Port des Anschlusses"));
    f = gruppe(l, "Sound");
    ui.CBSoundAktiv = check(f, "Sound aktivieren");
    ui.CBSoundAktiv->setToolTip(QStringLiteral("Sound im Programmablauf aktivieren"));
    ui.CBClickSoundAktiv = check(f, "Clicksound aktivieren");
    ui.CBClickSoundAktiv->setToolTip(QStringLiteral("Sound beim Schalterclick aktivieren"));
    ui.CBTastSoundAktiv = check(f, "Tastensound aktivieren");
    ui.CBTastSoundAktiv->setToolTip(QStringLiteral("Sound bei Click auf die Bildschirmtastatur aktivieren"));
    ui.CBSound = new QListWidget;
    ui.CBSound->setToolTip(QStringLiteral("Sound definieren"));
    for (const char *s : {"modales Fenster öffnen", "modales Fenster schließen", "Hinweis anzeigen", "Frage anzeigen",
                          "Datenbank geändert", "Datenbank Hinweis", "Kalendererinnerung"}) {
        // The order of these seven texts fixes the index of each event in ui.Sounddateien; the two
        // lambdas in Felder follow the same order. Passing the list as parent appends the item to
        // it.
        auto *i = new QListWidgetItem(QString::fromUtf8(s), ui.CBSound);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    f->addRow(QStringLiteral("Sound bei:"), ui.CBSound);
    ui.ESounddatei = edit(f, "Sound:");
    auto *spielen = new QPushButton(QStringLiteral("Abspielen"));
    auto *soundWahl = new QPushButton(QStringLiteral("Sounddatei wählen..."));
    auto *soundReihe = new QHBoxLayout;
    soundReihe->addWidget(soundWahl);
    soundReihe->addWidget(spielen);
    f->addRow(soundReihe);
    connect(soundWahl, &QPushButton::clicked, this, [this] {
        dateiWaehlen(this, ui.ESounddatei, QStringLiteral("Wave (*.wav);;Midi (*.mdi);;alle Dateien (*)"), QString());
    });
    f = gruppe(l, "Touchscreen");
    ui.CBTouch = check(f, "Touch-Tastatur aktiv");
    ui.CBTouch->setToolTip(QStringLiteral("Touchscreen ist vorhanden"));
    ui.CBDoppelclick = check(f, "Touch-Tastatur bei Doppelclick");
    ui.CBDoppelclick->setToolTip(QStringLiteral("Touch-Tastatur wird erst beim zweiten Click auf das Feld sichtbar"));
    ui.TBDoppelclickSpeed = new QSlider(Qt::Horizontal);
    ui.TBDoppelclickSpeed->setRange(300, 3000);
    ui.TBDoppelclickSpeed->setPageStep(100);
    ui.TBDoppelclickSpeed->setSingleStep(100);
    ui.TBDoppelclickSpeed->setTickInterval(300);
    ui.TBDoppelclickSpeed->setTickPosition(QSlider::TicksBelow);
    auto *langsamer = new QPushButton(QStringLiteral("-"));
    auto *schneller = new QPushButton(QStringLiteral("+"));
    auto *tempo = new QHBoxLayout;
    tempo->addWidget(langsamer);
    tempo->addWidget(ui.TBDoppelclickSpeed, 1);
    tempo->addWidget(schneller);
    f->addRow(tempo);
    // Held down, the step buttons repeat every 200 ms.
    for (auto [b, schritt] : {std::pair{langsamer, -100}, std::pair{schneller, 100}}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(200);
        b->setAutoRepeatInterval(200);
        // s is the lambda's own copy of the step. The slider keeps itself within 300 to 3000, so
        // 350 minus 100 ends at 300.
        connect(b, &QPushButton::clicked, this, [this, s = schritt] {
            ui.TBDoppelclickSpeed->setValue(ui.TBDoppelclickSpeed->value() + s);
        });
    }
    l->addStretch();
    connect(ui.CChipkarte, &QComboBox::currentIndexChanged, this, [this] { Freigeben(); });
    connect(ui.CIButton, &QComboBox::currentIndexChanged, this, [this] { Freigeben(); });
    // setCurrentItem alone is not enough: ticking the row that is already current sends no
    // currentRowChanged, so CBSoundClick is called as well.
    connect(ui.CBSound, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
        ui.CBSound->setCurrentItem(i);
        CBSoundClick();
    });
    connect(ui.CBSound, &QListWidget::currentRowChanged, this, [this] { CBSoundClick(); });
    connect(ui.ESounddatei, &QLineEdit::textChanged, this, [this] { ESounddateiChange(); });
    connect(spielen, &QPushButton::clicked, this, [this] {
        // Asks the global SoundAktiv, not the box on this page, so a fresh tick counts only once
        // it has been taken over.
        if (SoundAktiv && QFileInfo::exists(ui.ESounddatei->text()))
            KlangSpielen(ui.ESounddatei->text());
    });
    // Touch switches act at once when the box is left.
    connect(ui.CBTouch, &QCheckBox::toggled, this, [](bool an) { TouchAktiv = an; });
    // toggled also fires when code changes the box, so showing a different value on the page
    // writes the global too.
    connect(ui.CBDoppelclick, &QCheckBox::toggled, this, [](bool an) { TouchDoppelclick = an; });
}

void TSeiteSystem::Felder(TFeldtabelle &t, TSystemFelder &ui, TOptionenWerte &w)
{
    t.index(ui.CChipkarte, w.Chipkarte, Chipkarte);
    t.index(ui.CChipkartePort, w.ChipkartePort, ChipkartePort);
    // Stored by its text, unlike the other lists here, because the position of a reader depends on
    // which ones are found.
    t.auswahl(ui.CChipkarteLeser, w.ChipkarteLeser, ChipkarteLeser);
    t.index(ui.CIButton, w.IButton, iButton);
    t.index(ui.CIButtonPort, w.IButtonPort, iButtonPort);
    t.haken(ui.CBSoundAktiv, w.SoundAktiv, SoundAktiv);
    t.haken(ui.CBClickSoundAktiv, w.ClickSoundAktiv, ClickSoundAktiv);
    t.haken(ui.CBTastSoundAktiv, w.TastSoundAktiv, TastSoundAktiv);
    // No control holds all seven paths, so this row works on the array in the field set itself.
    t.merken(w.Sounddateien, ui.Sounddateien,
             umgerechnet(
                 [] {
                     return std::array<QString, 7>{SoundFensterOpen, SoundFensterClose, SoundHinweis, SoundFrage,
                                                   SoundDatenbank, SoundDBHinweis, SoundKalender};
                 },
                 [](const std::array<QString, 7> &s) {
                     // Must mirror the reading lambda index by index, or a path would end up at
                     // another event.
                     SoundFensterOpen = s[0];
                     SoundFensterClose = s[1];
                     SoundHinweis = s[2];
                     SoundFrage = s[3];
                     SoundDatenbank = s[4];
                     SoundDBHinweis = s[5];
                     SoundKalender = s[6];
                 }));
    t.haken(ui.CBTouch, w.Touch, TouchAktiv);
    t.haken(ui.CBDoppelclick, w.Doppelclick, TouchDoppelclick);
    // Bounded in both directions to the slider's range: a stored 0 shows as 300, and 5000 as 3000.
    // The slider lambdas do not test for null, so they may run only when the page has a window.
    t.eigen(w.DoppelclickSpeed,
            umgerechnet([] { return qBound(300, static_cast<int>(DoppelclickSpeed), 3000); },
                        [](int v) { DoppelclickSpeed = static_cast<u16>(qBound(300, v, 3000)); }),
            [&ui](int v) { ui.TBDoppelclickSpeed->setValue(v); }, [&ui] { return ui.TBDoppelclickSpeed->value(); })
        .Feld(ui.TBDoppelclickSpeed);
}

void TSeiteSystem::LeserFuellen()
{
    const QString text = ui.CChipkarteLeser->currentText();
    const QSignalBlocker sperre(ui.CChipkarteLeser);
    ui.CChipkarteLeser->clear();
    ui.CChipkarteLeser->addItems(pcsc::Leser());
    // Filling an empty list makes Qt choose the first entry; that is taken back, so that an empty
    // text does not turn into the first reader's name.
    ui.CChipkarteLeser->setCurrentIndex(-1);
    // A reader that is not in the list now stays as text in the edit field.
    TextWaehlen(ui.CChipkarteLeser, text);
}

void TSeiteSystem::nachZeigen(const TOptionenWerte &)
{
    LeserFuellen();
    {
        // Without the blocker each tick that changes would run the itemChanged handler and move
        // the current row through the list.
        const QSignalBlocker sperre(ui.CBSound);
        for (int i = 0; i < 7; ++i)
            ui.CBSound->item(i)->setCheckState(ui.Sounddateien[static_cast<std::size_t>(i)].isEmpty() ? Qt::Unchecked
                                                                                                    : Qt::Checked);
    }
    ui.CBSound->setCurrentRow(0);
    // If row 0 was already current, setCurrentRow sends no signal, and the field would still show
    // the old path.
    CBSoundClick();
}

void TSeiteSystem::Freigeben()
{
    // Both 0 and -1, which is no choice at all, lock the port and the reader.
    ui.CChipkartePort->setEnabled(ui.CChipkarte->currentIndex() > 0);
    ui.CChipkarteLeser->setEnabled(ui.CChipkarte->currentIndex() > 0);
    ui.CIButtonPort->setEnabled(ui.CIButton->currentIndex() > 0);
}

void TSeiteSystem::CBSoundClick()
{
    const int i = ui.CBSound->currentRow();
    if (i < 0 || i > 6)
        return;
    // Otherwise setting the text would call ESounddateiChange, which writes it back into the
    // array.
    const QSignalBlocker sperre(ui.ESounddatei);
    // Only a ticked row keeps a path: selecting an unticked one empties its entry.
    if (ui.CBSound->item(i)->checkState() == Qt::Checked) {
        ui.ESounddatei->setText(ui.Sounddateien[static_cast<std::size_t>(i)]);
    } else {
        ui.ESounddatei->clear();
        ui.Sounddateien[static_cast<std::size_t>(i)].clear();   // un-ticking empties its file
    }
}

void TSeiteSystem::ESounddateiChange()
{
    // currentRow is -1 while no row is chosen, and the text then belongs to no event.
    const int i = ui.CBSound->currentRow();
    if (i >= 0 && i <= 6)
        ui.Sounddateien[static_cast<std::size_t>(i)] = ui.ESounddatei->text();
}
