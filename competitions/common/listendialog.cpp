#include "competitions/common/listendialog.h"

#include "foundation/colors.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }

TListenEditorArt editorArt(const QString &titel, const QString &eintragWort, const TListenTabelle &tabelle)
{
    TListenEditorArt e;
    e.Titel = titel;
    e.Loeschwort = eintragWort;
    e.Spalten = tabelle.Spalten();
    // Column 0 is the key; PanelPruefen and the number button rely on this when they read
    // Felder[0].
    e.SchluesselTag = 0;
    e.PanelUnterZeile = true;
    e.Satzfolge = true;
    e.EigenerExport = true;
    e.SortiertLaden = true;
    return e;
}

void nichtVerfuegbar(const QString &was)
{
    HinweisZeigen(hinweis(was + QStringLiteral(" ist auf diesem System nicht verfügbar.")));
}
} // namespace

void TBriefschreibenFehlt::Schreiben(const QString &titel)
{
    nichtVerfuegbar(titel == QLatin1String("Fax") ? QStringLiteral("Das Faxschreiben") : QStringLiteral("Das Briefschreiben"));
}

void TTelefonwahlFehlt::Waehlen(const QString &) { nichtVerfuegbar(QStringLiteral("Das Telefonwählen")); }

void TEmailAuftragFehlt::Senden(const QString &) { nichtVerfuegbar(QStringLiteral("Das Senden von E-Mails")); }

qint32 &ListenFarbe()
{
    return ColorSpielleiter;   // [Color] ColorSpielleiter, read with the settings
}

// The base is constructed before m_tabelle, so editorArt still reads the columns from the
// parameter before it is moved from. After that only m_tabelle may be used.
TListenDialog::TListenDialog(const QString &titel, const QString &eintragWort, TListenTabelle tabelle, QWidget *parent)
    : TListenEditor(editorArt(titel, eintragWort, tabelle), parent), m_tabelle(std::move(tabelle))
{
    QHeaderView *kopf = Liste->horizontalHeader();
    kopf->setSectionsMovable(false);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    // while "Spalten bearbeiten" is ticked, a right click on a header hides its column
    connect(kopf, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const int spalte = Liste->horizontalHeader()->logicalIndexAt(p);
        if (MSpaltenBearbeiten->isChecked() && spalte >= 0)
            Liste->setColumnHidden(spalte, true);
    });

    // the field buttons beside their fields
    QList<QAbstractButton *> klickKnoepfe{BtnOk, BtnAbbrechen};
    // Puts a "..." button into the row of field `tag` and notes it for the click sound. The list
    // is captured by reference, so this helper must not outlive the constructor.
    const auto knopfNeben = [this, &klickKnoepfe](int tag, const QString &hinweisText, auto handler) {
        auto *b = new QToolButton;
        b->setText(QStringLiteral("..."));
        b->setToolTip(hinweisText);
        connect(b, &QToolButton::clicked, this, handler);
        FeldReihe(tag)->addWidget(b);
        klickKnoepfe << b;
    };
    const auto &spalten = m_tabelle.Spalten();
    // The tag is the column's index in the table and also the index of its field in Felder.
    for (int tag = 0; tag < static_cast<int>(spalten.size()); ++tag) {
        const QString &s = spalten[static_cast<std::size_t>(tag)].Spalte;
        if (s == QLatin1String("ANREDE")) {
            CBAnrede = new QComboBox;
            CBAnrede->setEditable(true);
            // The combo box's line edit takes the field's place, so code that reads Felder by tag
            // also gets the salutation.
            FeldErsetzen(tag, CBAnrede, CBAnrede->lineEdit());
            knopfNeben(tag, QStringLiteral("Anrede"), [this] { AnredeWerteClick(); });
        } else if (s == QLatin1String("NUMMER")) {
            knopfNeben(tag, QStringLiteral("Datensatz suchen"), [this] {
                // Clears the number when the table already holds it; a free number stays in the
                // field.
                if (m_db && m_tabelle.SchluesselVorhanden(*m_db, Felder[0]->text()))
                    Felder[0]->clear();
            });
        } else if (s == QLatin1String("NAME")) {
            knopfNeben(tag, QStringLiteral("Brief"), [this] { BriefClick(false); });
        } else if (s == QLatin1String("FAX")) {
            knopfNeben(tag, QStringLiteral("Fax"), [this] { BriefClick(true); });
        } else if (s == QLatin1String("TEL") || s == QLatin1String("MOBIL")) {
            knopfNeben(tag, QStringLiteral("Wählen"), [this, tag] { TelefonClick(tag); });
        } else if (s == QLatin1String("EMAIL")) {
            knopfNeben(tag, QStringLiteral("eMail"), [this] { EmailClick(); });
        }
    }
    for (QAbstractButton *b : klickKnoepfe)
        connect(b, &QAbstractButton::pressed, this, [] { KlickSpielen(); });

    EAktuell = new QLineEdit;
    EAktuell->setReadOnly(true);
    EAktuell->setMaxLength(50);
    auto *aktuell = new QHBoxLayout;
    aktuell->addWidget(new QLabel(QStringLiteral("aktuell:")));
    aktuell->addWidget(EAktuell, 1);
    // The cast is unchecked: the editor's top layout has to remain a QVBoxLayout. Index 0 puts the
    // "aktuell:" row above everything else.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, aktuell);
    resize(720, 330);

    PopupListe->addAction(MNeu);
    PopupListe->addAction(MAendern);
    PopupListe->addAction(MLoeschen);
    PopupListe->addAction(MAllesLoeschen);
    PopupListe->addSeparator();
    PopupListe->addAction(MAusschneiden);
    PopupListe->addAction(MKopieren);
    PopupListe->addAction(MEinfuegen);
    PopupListe->addSeparator();
    MImportieren = Menueeintrag(QStringLiteral("Importieren"), [this] { ImportierenClick(); });
    MExportieren = Menueeintrag(QStringLiteral("Exportieren"), [this] { ExportierenClick(); });
    PopupListe->addSeparator();
    MSpaltenBearbeiten = Menueeintrag(QStringLiteral("Spalten bearbeiten"),
                                      [this] { SpaltenBearbeitenClick(MSpaltenBearbeiten->isChecked()); });
    MSpaltenBearbeiten->setCheckable(true);
    MSpaltenEinblenden = Menueeintrag(QStringLiteral("Spalten einblenden"), [this] { SpaltenEinblendenClick(); });
    MSpaltenEinblenden->setEnabled(false);
    connect(MHintergrundfarbe, &QAction::triggered, this, &TListenDialog::HintergrundfarbeClick);
    HintergrundSetzen(this, ListenFarbe());
    // Scaling and translation follow once all controls and menu entries exist, so additions to the
    // dialog belong above this point.
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    if (UiUmgebung().International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TListenDialog::AuswahlmodusSetzen(bool auswahl) { BtnUebernehmen->setVisible(auswahl); }

void TListenDialog::FormActivate()
{
    // Set first, so that the show event of this opening does not load the list a second time.
    m_aktiviert = true;
    HintergrundSetzen(this, ListenFarbe());
    // The height is a percentage of 300 with a name target and 330 without, and sizes below 100
    // count as 100: DialogSize 150 gives 450 or 495, DialogSize 80 gives 300 or 330.
    resize(width(), (HatZiel() ? 300 : 330) * std::max(100, UiUmgebung().DialogSize) / 100);
    // An edit left open from the last use is dropped before the rows are reloaded.
    if (PanelOffen())
        AbbrechenClick();
    if (CBAnrede && Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Anrede"), CBAnrede);
    // A combo box that was empty selects its first entry when filled; -1 leaves the salutation
    // blank.
    if (CBAnrede)
        CBAnrede->setCurrentIndex(-1);
    ListeLaden();
    if (MSpaltenBearbeiten->isChecked()) {
        MSpaltenBearbeiten->setChecked(false);
        // Called directly to bring caption, header and menu entry back in line with the cleared
        // tick; for the administrator this also stores the layout.
        SpaltenBearbeitenClick(false);
    }
}

void TListenDialog::showEvent(QShowEvent *e)
{
    if (!m_aktiviert)
        FormActivate();
    QDialog::showEvent(e);
}

void TListenDialog::hideEvent(QHideEvent *e)
{
    // Cleared on hiding, so the next opening activates and reloads again.
    m_aktiviert = false;
    QDialog::hideEvent(e);
}

int TListenDialog::AlsDropDownZeigen(QLineEdit *feld)
{
    ZielName = feld;
    EAktuell->setText(feld ? feld->text() : QString());
    AuswahlmodusSetzen(true);
    // Must follow the setting of ZielName, which decides the height, and precede the placing
    // below, which uses that height.
    FormActivate();
    if (feld) {
        // below the field, kept on its screen (above the field when there is no room below)
        QPoint p = feld->mapToGlobal(QPoint(0, feld->height()));
        // Example with a screen bottom of 1079, a field at y 900 with height 24 and a dialog 300
        // high: 924 + 300 exceeds 1079, so the dialog opens at 900 - 300 = 600. The outer max
        // keeps the top left corner on the screen even when the dialog is larger than the space.
        if (const QScreen *bildschirm = feld->screen()) {
            const QRect r = bildschirm->availableGeometry();
            p.setX(std::max(r.left(), std::min(p.x(), r.right() - width())));
            if (p.y() + height() > r.bottom())
                p.setY(std::max(r.top(), feld->mapToGlobal(QPoint(0, 0)).y() - height()));
        }
        move(p);
    }
    return ModalZeigen(this);
}

bool TListenDialog::EintragGewaehlt() const
{
    // A row can keep the focus after its selection is gone, so both are checked; a negative row
    // number means there is no focused row.
    const int r = FokusZeilennummer();
    return r >= 0 && Liste->selectionModel()->isRowSelected(r, QModelIndex());
}

// Here and in the two methods below m_db is used without a check; SpeicherBereit tells whether it
// is set.
QList<QStringList> TListenDialog::Lesen() { return m_tabelle.Laden(*m_db); }

void TListenDialog::Schreiben(const QStringList &zeile) { m_tabelle.Speichern(*m_db, zeile); }

void TListenDialog::Entfernen(const QString &nummer) { m_tabelle.Loeschen(*m_db, nummer); }

int TListenDialog::PanelPruefen(bool neu)
{
    // Negative when the table has no NAME column; the name is then not required.
    const int tagName = m_tabelle.Tag(QStringLiteral("NAME"));
    const QString nummer = Felder[0]->text();
    // refused silently with the focus on the number
    if (nummer.isEmpty() || (tagName >= 0 && Felder[static_cast<std::size_t>(tagName)]->text().isEmpty())
        || (neu && m_db && m_tabelle.SchluesselVorhanden(*m_db, nummer)))
        return 0;
    return -1;
}

bool TListenDialog::Importieren(const QString &datei, bool hinzufuegen)
{
    if (!m_db)
        return false;
    // The file is read before the question, so a file without rows is reported and nobody is asked
    // about replacing.
    const QList<QStringList> zeilen = TrenntextLesen(datei);
    if (zeilen.isEmpty()) {
        HinweisZeigen(hinweis(QStringLiteral("Die Datei enthält keine lesbaren Zeilen.")), datei);
        return false;
    }
    if (!hinzufuegen && FrageJaNein(hinweis(QStringLiteral("Die vorhandenen Einträge werden ersetzt !")),
                                    hinweis(QStringLiteral("Importieren ?"))) != mrJa)
        return false;
    // The first row supplies the captions that assign the values to columns, the remaining rows
    // are the data.
    return zeilenImportieren(zeilen.first(), zeilen.mid(1), hinzufuegen);
}

bool TListenDialog::zeilenImportieren(const QStringList &titel, const QList<QStringList> &zeilen, bool hinzufuegen)
{
    bool ok = true;
    try {
        // The last argument means replace, hence the negation. Only TDatenbankFehler is caught;
        // other exceptions pass through to the caller.
        m_tabelle.Importieren(*m_db, titel, zeilen, !hinzufuegen);
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(QStringLiteral("Der Import ist fehlgeschlagen, die Liste ist unverändert.")), f.Text());
        ok = false;
    }
    // Reloaded after a failure too, so the view shows what the table really holds.
    ListeLaden();
    return ok;
}

void TListenDialog::ImportierenClick()
{
    if (!m_db)
        return;
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (const TListenSpalte &s : m_tabelle.Spalten())
        auswahl << s.Titel;
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e))
        return;
    // rows "Von" to "Bis" (1-based, inclusive) of those the window read
    QList<QStringList> zeilen;
    // Both ends are clamped to the rows present: Von 0 and Bis 5 with three rows take rows 1 to 3,
    // which are indexes 0 to 2. A Von beyond Bis yields no rows.
    for (int r = std::max(e.Von, 1); r <= e.Bis && r <= e.Zeilen.size(); ++r)
        zeilen << e.Zeilen[r - 1];
    zeilenImportieren(e.Spalten, zeilen, e.Hinzufuegen);
}

void TListenDialog::SpaltenBearbeitenClick(bool an)
{
    QHeaderView *h = Liste->horizontalHeader();
    const QString gruppe = QStringLiteral("Laufzeit");
    MSpaltenBearbeiten->setText(TextUebersetzen(gruppe, an ? QStringLiteral("Spalten festlegen") : QStringLiteral("Spalten bearbeiten")));
    h->setSectionsMovable(an);
    h->setSectionResizeMode(an ? QHeaderView::Interactive : QHeaderView::Fixed);
    MSpaltenEinblenden->setEnabled(an);
    if (an) {
        // a right click on a header hides its column while the layout is edited
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        // Switching on ends here; storing the layout belongs to switching off alone.
        return;
    }
    h->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The name is compared without regard to case. For other users the changed layout stays in
    // this window but is not stored from here.
    if (AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
        LayoutSpeichern();
}

void TListenDialog::SpaltenEinblendenClick()
{
    if (!MSpaltenBearbeiten->isChecked())
        return;
    QHeaderView *h = Liste->horizontalHeader();
    // Ascending order matters: after step i the positions 0 to i are final. With the shown order
    // 2, 0, 1, step 0 moves column 0 to the front, giving 0, 2, 1, and step 1 gives 0, 1, 2.
    for (int i = 0; i < Modell->columnCount(); ++i) {
        Liste->setColumnHidden(i, false);
        h->moveSection(h->visualIndex(i), i);
    }
}

// ListenFarbe returns a reference, so the colour setting itself is handed over, not a copy.
void TListenDialog::HintergrundfarbeClick() { HintergrundfarbeWaehlen(this, ListenFarbe(), QStringLiteral("ColorSpielleiter")); }

QString TListenDialog::feldText(const char *spalte) const
{
    // A column the table lacks gives an empty text, which lets BriefadresseSetzen serve tables
    // with different columns.
    const int tag = m_tabelle.Tag(QString::fromLatin1(spalte));
    return tag >= 0 ? Felder[static_cast<std::size_t>(tag)]->text() : QString();
}

void TListenDialog::BriefadresseSetzen()
{
    TAdresseDef &a = BriefAdresse;
    // Reset first, so no member keeps a value from an earlier address.
    a = TAdresseDef();
    a.Adressnr = feldText("NUMMER");
    a.Anrede = feldText("ANREDE");
    a.Vorname = feldText("VORNAME");
    a.Name = feldText("NAME");
    a.Strasse = feldText("STRASSE");
    a.Plz = feldText("PLZ");
    a.Ort = feldText("ORT");
    a.Land = Land();
    a.Tel = feldText("TEL");
    a.Mobil = feldText("MOBIL");
    a.Fax = feldText("FAX");
    a.Email = feldText("EMAIL");
}

void TListenDialog::BriefClick(bool fax)
{
    // The service receives only the title, so BriefAdresse has to be filled before the call.
    BriefadresseSetzen();
    const QString titel = fax ? QStringLiteral("Fax") : QStringLiteral("Brief");
    Briefschreiben->Schreiben(titel);
}

void TListenDialog::TelefonClick(int tag)
{
    // A tag outside the fields or an empty number never reaches the dialling service.
    if (tag < 0 || tag >= static_cast<int>(Felder.size()) || Felder[static_cast<std::size_t>(tag)]->text().isEmpty())
        return;
    Telefonwahl->Waehlen(Felder[static_cast<std::size_t>(tag)]->text());
}

void TListenDialog::EmailClick()
{
    EmailAuftrag->Senden(feldText("EMAIL"));
}

void TListenDialog::AnredeWerteClick()
{
    if (!CBAnrede)
        return;
    if (!Werte) {
        nichtVerfuegbar(QStringLiteral("Die Auswahlliste"));
        return;
    }
    Werte->Art = QStringLiteral("Anrede");
    // The window is shared, so the other targets are cleared and the combo box alone is set to
    // receive the choice.
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = CBAnrede;
    Werte->BtnUebernehmen->setVisible(true);
    ModalZeigen(Werte);
}
