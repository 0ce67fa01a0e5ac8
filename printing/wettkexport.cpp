/*
 * Lets the user pick what to export from the current slot and in which format, and looks up a
 * matching form for that choice. FormShow fills the boxes from the fields and the slot with the
 * change handlers held off, then runs one lookup. After that a change of group or kind goes
 * through AuswahlChange, a change of format through CExportartChange, and both end in
 * formularSuchen. The boxes show translated texts while the catalogue is asked with the
 * untranslated kind, so art() translates back. BtnOkClick checks the choice and copies it into the
 * public fields for the caller.
 */
#include "printing/wettkexport.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "platform/report/berichtprojekt.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/formularwahl.h"
#include "printing/lldrucken.h"
#include "printing/vorlagenfuellen.h"
#include "printing/drucktexte.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

namespace {

using drucktexte::laufzeit;
using drucktexte::zurueck;
using drucktexte::hinweis;

// The position of a row in the table is the format index that the dialog keeps in Exportart.
// Reordering rows therefore changes what an index already held by a caller means.
struct TFormat {
    const char *Text, *Kanal, *Endung, *Bericht, *Filter;
};
const TFormat Formate[] = {
    {"Textdatei (*.csv)", "Textexport", ".csv", "TXT", "Textdatei (*.csv);;Text (*.txt)"},
    // the workbooks written are .xlsx
    {"Excel Export (*.xls)", "Excel Export", ".xlsx", "XLS", "Excel Tabelle (*.xlsx)"},
    {"HTML-Datei (*.html)", "Export", ".html", "HTML", "HTML Datei (*.html)"},
    {"XML-Datei (*.xml)", "Export", ".xml", "XML", "XML Datei (*.xml)"},
    {"Pdf-Datei (*.pdf)", "Export", ".pdf", "PDF", "Pdf Datei (*.pdf)"},
    {"JPEG-Bild (*.jpg)", "Export", ".jpg", "PICTURE_JPEG", "JPEG Bilddatei (*.jpg)"},
    {"Bitmap (*.bmp)", "Export", ".bmp", "PICTURE_BMP", "Bitmapdatei (*.bmp)"},
};
// An index outside the table is pulled to the nearest row: -1, a box without selection, gives the
// csv row and 9 gives the bitmap row. The upper bound 6 has to follow when rows are added.
const TFormat &format(int i) { return Formate[std::clamp(i, 0, 6)]; }

// The translated kinds offered for an individual competition or for anything else. AuswahlChange
// decides by position in the first list which kinds can be sorted, so a change of order here has
// to be carried over there.
QStringList exportkinds(bool einzel)
{
    static const char *const Einzel[] = {"Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart", "Ergebnisliste Endstart",
                                         "Ergebnisliste Summe", "Mannschaftsbericht", "Mannschaftsliste", "Wurfliste"};
    static const char *const Andere[] = {"Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft", "Wurfliste"};
    QStringList a;
    // The two arrays differ in length and so in type; only as spans can both stand in one
    // conditional expression.
    for (const char *k : einzel ? std::span<const char *const>(Einzel) : std::span<const char *const>(Andere))
        a << laufzeit(QString::fromUtf8(k));
    return a;
}


// False without a current slot too. Callers that got true may therefore use AktWettk() without a
// further null check.
bool einzel()
{
    const TWettkDef *w = AktWettk();
    return w && w->Art == TWettkArt::Einzelwettbewerb;
}

} // namespace

// Item order equals table order, so the current index of the format box can be passed directly to
// the static lookups below.
QStringList TWettkExport::Exportarten()
{
    QStringList l;
    for (const TFormat &f : Formate)
        l << QString::fromUtf8(f.Text);
    return l;
}
QString TWettkExport::Ausgabeart(int i) { return QString::fromUtf8(format(i).Kanal); }
QString TWettkExport::Endung(int i) { return QString::fromUtf8(format(i).Endung); }
QString TWettkExport::Berichtformat(int i) { return QString::fromUtf8(format(i).Bericht); }
QString TWettkExport::Filter(int i) { return QString::fromUtf8(format(i).Filter); }

TWettkExport::TWettkExport(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wettkampf exportieren"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    l->addLayout(f);
    CFormularart = new QComboBox;
    CExportart = new QComboBox;
    CExportart->setObjectName(QStringLiteral("CExportart"));
    CExportart->addItems(Exportarten());
    // This call also supplies the group box, the form box and their three buttons, so it has to
    // stand before the connects that use them.
    FormularzeilenBauen(f, {{QStringLiteral("Exportart:"), CFormularart}, {QStringLiteral("Format:"), CExportart}},
                        {CFormulargruppe, EFormular, EFormulargruppe, EFormularKatalog, EBtnFormular});
    CGruppe = new QComboBox;
    f->addRow(QStringLiteral("Gruppe:"), CGruppe);
    CSortierung = new QComboBox;
    f->addRow(QStringLiteral("Sortierung:"), CSortierung);
    auto *knoepfe = new QDialogButtonBox;
    BtnOk = knoepfe->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BtnAbbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);
    HintergrundSetzen(this, ColorExport);

    connect(CFormulargruppe, &QComboBox::currentTextChanged, this, [this] { AuswahlChange(); });
    connect(CFormularart, &QComboBox::currentTextChanged, this, [this] { AuswahlChange(); });
    connect(CExportart, &QComboBox::currentIndexChanged, this, [this] { CExportartChange(); });
    connect(EFormulargruppe, &QPushButton::clicked, this, [this] { FormulargruppenZeigen(CFormulargruppe); });
    connect(EFormularKatalog, &QPushButton::clicked, this, [this] { KatalogClick(); });
    connect(EBtnFormular, &QPushButton::clicked, this, [this] { EBtnFormularClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    // Only buttons that exist at this moment are found, so this loop stays behind the creation of
    // the last one.
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    FensterSkalieren(this, DialogSize > 0 ? DialogSize : 100);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

QSqlDatabase TWettkExport::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

QString TWettkExport::art() const { return zurueck(CFormularart->currentText()); }

void TWettkExport::FormShow()
{
    // Clearing and filling the boxes fires their change signals. While this flag is set the
    // handlers return at once; otherwise the catalogue would be searched with half-filled boxes.
    m_fuellen = true;
    FormulargruppenFuellen(CFormulargruppe, Formulargruppe);
    CFormularart->clear();
    CFormularart->addItems(exportkinds(einzel()));
    // Formularart holds the translated text. A kind that is not offered for this sort of slot
    // gives -1 and leaves the box without a selection, for example "Starterliste" kept from an
    // individual competition when a team game is shown next.
    CFormularart->setCurrentIndex(CFormularart->findText(Formularart));
    CGruppe->clear();
    CSortierung->clear();
    if (einzel()) {
        CGruppe->addItem(laufzeit(QStringLiteral("alle")));
        CGruppe->addItems(AktWettk()->ListeGruppe);
        CGruppe->setCurrentIndex(0);
        CSortierung->addItems({laufzeit(QStringLiteral("Startnummer")), laufzeit(QStringLiteral("Name")),
                               laufzeit(QStringLiteral("Mannschaft")), laufzeit(QStringLiteral("Ergebnis"))});
        CSortierung->setCurrentIndex(0);
    }
    CGruppe->setEnabled(einzel());
    CExportart->setCurrentIndex(std::clamp(Exportart, 0, 6));
    // The flag has to be cleared before AuswahlChange, which would otherwise return without
    // looking up a form or setting the sort box.
    m_fuellen = false;
    AuswahlChange();
}

void TWettkExport::formularSuchen()
{
    const QString kanal = Ausgabeart(CExportart->currentIndex());
    FormulardateienFuellen(EFormular, db(), CFormulargruppe->currentText(), art(), kanal);
}

void TWettkExport::AuswahlChange()
{
    if (m_fuellen)
        return;
    formularSuchen();
    // the lists whose order can be chosen
    const int i = CFormularart->currentIndex();
    // Positions in the list for individual competitions: 0 is the starter list, 2 to 4 are the
    // three result lists. Lane assignment, team report, team list and throw list (1, 5, 6 and 7)
    // keep the order box disabled and empty.
    const bool sortierbar = einzel() && (i == 0 || i == 2 || i == 3 || i == 4);
    CSortierung->setEnabled(sortierbar);
    if (!sortierbar)
        CSortierung->setCurrentIndex(-1);
    else if (CSortierung->currentIndex() < 0)
        CSortierung->setCurrentIndex(0);
}

// Only the channel depends on the format, so the sort box needs no update here. Going from csv to
// Excel changes the channel, while formats 2 to 6 share "Export".
void TWettkExport::CExportartChange()
{
    if (!m_fuellen)
        formularSuchen();
}

void TWettkExport::KatalogClick()
{
    // the forms of the format's channel in every group; a new one gets the chosen kind
    TDruckformularFenster k(this);
    k.Db = Db;
    k.Artfilter = CFormularart->currentText();
    k.Ausgabefilter = laufzeit(Ausgabeart(CExportart->currentIndex()));
    k.Zielfeld = EFormular->lineEdit();
    k.UebernehmenZeigen(true);
    ModalZeigen(&k);
}

void TWettkExport::EBtnFormularClick()
{
    const QString datei = EFormular->currentText();
    if (datei.isEmpty())
        return;
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    // An absolute name is taken as it is; a relative one is resolved against the forms folder.
    const QString pfad = QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei);
    // Templates go to the template editor and end here; what remains is a report project for the
    // designer.
    if (VorlagenartVon(datei) != TVorlagenart::Keine) {
        VorlageBearbeiten(pfad);
        return;
    }
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = art();
    ll.Bezeichnung = TDruckformular::BezeichnungSuchen(db(), CFormulargruppe->currentText(), art(), QStringLiteral("Export"));
    const QString projekt = TDruckformular::DateiSuchen(db(), CFormulargruppe->currentText(), art(), QStringLiteral("Export"));
    const QString ziel = projekt.isEmpty() ? pfad : QDir(FormularDir).filePath(projekt);
    ll.Gestalten(ziel, QFileInfo(datei).suffix().toUpper() == QLatin1String("LST") ? ProjektListe : ProjektKarte,
                 CFormularart->currentText(), this);
}

// Refusing keeps the dialog open. Disabled boxes are not checked, so a team game passes without a
// group, and a list with a fixed order passes without a sort choice.
void TWettkExport::BtnOkClick()
{
    // a list of an individual competition needs its group and sort order
    if (QFileInfo(EFormular->currentText()).suffix().toUpper() == QLatin1String("LST") && CGruppe->isEnabled() &&
        (CGruppe->currentText().isEmpty() || (CSortierung->isEnabled() && CSortierung->currentText().isEmpty()))) {
        HinweisZeigen(hinweis(QStringLiteral("Bitte Gruppe und Sortierung wählen !")));
        return;
    }
    // The fields are set only after the check has passed, just before the dialog ends with mrOk.
    Formulargruppe = CFormulargruppe->currentText();
    Formularart = CFormularart->currentText();
    Exportart = CExportart->currentIndex();
    Bezeichnung = TDruckformular::BezeichnungSuchen(db(), Formulargruppe, art(), QStringLiteral("Export"));
    Formular = EFormular->currentText();
    done(mrOk);
}

// A key taken by FunktionstasteWeitergeben stops here. Others reach QDialog, which handles Escape
// and Enter.
void TWettkExport::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}
