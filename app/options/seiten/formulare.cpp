/*
 * Builds the options page for letter and fax templates, result forms and the export file name. The
 * constructor creates and wires the controls; Felder describes one row per value, and the table's
 * direction decides whether it moves between settings, record and controls or on to the club's
 * settings. The combo CTextFormular steers the template half: its index 0 means Word for the file
 * filter, the template editor, the stored switch and the check that drops unsuitable names. The
 * buttons work on what the controls show at the click, before anything is taken over.
 */
#include "app/options/seiten/formulare.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/werte.h"
#include "data/settings/einstellungen.h"
#include "club/faxadresse.h"
#include "printing/druckanbindung.h"
#include "printing/variablenauswahl.h"

#include <QAction>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace seitenbau;

// Compares the upper-cased part after the last dot, so case and earlier dots do not matter:
// "Brief.v2.doc" gives ".DOC", kept for Word and refused for rich text. An empty name gives just
// "." and is refused for both.
bool VorlageBehalten(const QString &datei, bool word)
{
    const QString ext = QStringLiteral(".") + QFileInfo(datei).suffix().toUpper();
    return word ? (ext == QLatin1String(".DOT") || ext == QLatin1String(".DOC")) : ext == QLatin1String(".RVF");
}

TSeiteFormulare::TSeiteFormulare(TFormulareFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(10, QStringLiteral("PanelFormulare"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Formulare");
    // The order matters: index 0 is read as Word throughout the page, and Uebersetzen has to pass
    // its texts in the same order.
    ui.CTextFormular = combo(f, "Formular:", {QStringLiteral("Word verwenden"), QStringLiteral("Richtext verwenden")});
    ui.EBriefvorlage = edit(f, "Briefvorlage:");
    ui.EFaxvorlage = edit(f, "Faxvorlage:");
    ui.EFax = edit(f, "Faxadresse:");
    ui.EFaxAufklappen = ui.EFax->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    ui.EFaxAufklappen->setToolTip(QStringLiteral("Faxadressen"));
    connect(ui.EFaxAufklappen, &QAction::triggered, this, [this] { EFaxInitPopup(); });
    auto *vorlagen = new QHBoxLayout;
    // Each template edit gets two buttons, one to choose a file and one to edit it. The lambdas
    // copy the pointer e, since the loop variable is gone by the time of a click.
    for (QLineEdit *e : {ui.EBriefvorlage, ui.EFaxvorlage}) {
        pfadHinweis(e);
        const QString name = beschriftung(f, e);
        auto *b = new QPushButton(name + QStringLiteral("..."));
        vorlagen->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, e] {
            // The filter is picked at the click, so it follows the combo's present choice, not the
            // one at construction.
            dateiWaehlen(this, e,
                         ui.CTextFormular->currentIndex() == 0 ? QStringLiteral("Word Dokument (*.doc);;Word Vorlage (*.dot)")
                                                               : QStringLiteral("Rvf-Text (*.rvf)"),
                         QString());
        });
        auto *bearbeiten = new QPushButton(name + QStringLiteral(" bearbeiten..."));
        vorlagen->addWidget(bearbeiten);
        connect(bearbeiten, &QPushButton::clicked, this, [this, e] { EVorlageBearbeitenClick(e); });
    }
    f->addRow(vorlagen);
    f = gruppe(l, "Ergebnisformulare");
    ui.EFormulargruppeMannsch = edit(f, "Formulargruppe (Mannschaftskegeln):");
    QStringList mannsch, einzel;
    for (const char *s : {"Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft", "Wurfliste"})
        mannsch << TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(s));
    for (const char *s : {"Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart", "Ergebnisliste Endstart",
                          "Ergebnisliste Summe", "Mannschaftsbericht", "Mannschaftsliste"})
        einzel << TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(s));
    ui.CFormularartMannsch = combo(f, "Formularart (Mannschaftskegeln):", mannsch);
    ui.BtnFormularMannsch = knopf(f, "Formular gestalten...", "Formular  bearbeiten");
    ui.EFormulargruppeEinzel = edit(f, "Formulargruppe (Einzelkegeln):");
    ui.CFormularartEinzel = combo(f, "Formularart (Einzelkegeln):", einzel);
    ui.BtnFormularEinzel = knopf(f, "Formular gestalten...", "Formular  bearbeiten");
    ui.EExportdatei = edit(f, "Exportdatei:");
    // The edits' pointers are copied here, so both edits must already exist; the actions go in by
    // address because the loop below creates them.
    const std::pair<QLineEdit *, QAction **> gruppen[] = {{ui.EFormulargruppeMannsch, &ui.EFormulargruppeMannschAufklappen},
                                                          {ui.EFormulargruppeEinzel, &ui.EFormulargruppeEinzelAufklappen}};
    for (const auto &[feld, aufklappen] : gruppen) {
        feld->setToolTip(QStringLiteral("Formulargruppen festlegen"));
        *aufklappen = feld->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        (*aufklappen)->setToolTip(QStringLiteral("Formulargruppen festlegen"));
        connect(*aufklappen, &QAction::triggered, this, [this, e = feld] { EFormulargruppeInitPopup(e); });
    }
    for (QComboBox *c : {ui.CFormularartMannsch, ui.CFormularartEinzel})
        c->setToolTip(QStringLiteral("Formulargruppe auswählen"));
    ui.BtnExportdateiVariablen = knopf(f, "Platzhalter einfügen...", "Variablenauswahl");
    connect(ui.BtnFormularMannsch, &QPushButton::clicked, this, [this] { EFormularMannschButtonClick(); });
    connect(ui.BtnFormularEinzel, &QPushButton::clicked, this, [this] { EFormularEinzelButtonClick(); });
    connect(ui.BtnExportdateiVariablen, &QPushButton::clicked, this, [this] { VariablenauswahlFuerEdit(ui.EExportdatei); });
    l->addStretch();
    // The signal activated comes only from the user's choice, not from setCurrentIndex, so showing
    // a loaded record does not clear template names.
    connect(ui.CTextFormular, &QComboBox::activated, this, [this] { CTextFormularChange(); });
}

void TSeiteFormulare::Felder(TFeldtabelle &t, TFormulareFelder &ui, TOptionenWerte &w)
{
    // The setting is a bool but the control a combo, so the general row converts: true shows item
    // 0, and an index other than 0 reads back as false. Such a row does not know its control,
    // hence the Feld call.
    t.eigen(w.Wordapp, Wordapp, [&ui](bool word) { ui.CTextFormular->setCurrentIndex(word ? 0 : 1); },
            [&ui] { return ui.CTextFormular->currentIndex() == 0; })
        .Feld(ui.CTextFormular)
        .Verein("Formulare", "Wordapp");
    t.text(ui.EBriefvorlage, w.Briefvorlage, Briefvorlage).Verein("Formulare", "Briefvorlage");
    t.text(ui.EFaxvorlage, w.Faxvorlage, Faxvorlage).Verein("Formulare", "Faxvorlage");
    t.text(ui.EFax, w.FaxAn, FaxAn).Verein("Formulare", "FaxAn");
    t.text(ui.EFormulargruppeMannsch, w.FormulargruppeMannsch, FormulargruppeMannsch).Verein("Formulare", "FormulargruppeMannsch");
    t.auswahl(ui.CFormularartMannsch, w.FormularartMannsch, FormularartMannsch).Verein("Formulare", "FormularartMannsch");
    t.text(ui.EFormulargruppeEinzel, w.FormulargruppeEinzel, FormulargruppeEinzel).Verein("Formulare", "FormulargruppeEinzel");
    t.auswahl(ui.CFormularartEinzel, w.FormularartEinzel, FormularartEinzel).Verein("Formulare", "FormularartEinzel");
    // Loaded unchanged, but an empty name is taken over as "Spielbericht" while the record itself
    // stays empty. The lambda's t is that name and hides the table t.
    t.text(ui.EExportdatei, w.Exportdatei, umgerechnet(ExportDatei, [](const QString &t) { return t.isEmpty() ? QStringLiteral("Spielbericht") : t; })).Verein("Allgemein", "ExportDatei");
}

void TSeiteFormulare::Uebersetzen()
{
    neuBeschriften(ui.CTextFormular, {T("Word verwenden"), T("Richtext verwenden")});
}

void TSeiteFormulare::EVorlageBearbeitenClick(QLineEdit *feld)
{
    VorlageBearbeiten(feld, ui.CTextFormular->currentIndex() == 0, false);
}

void TSeiteFormulare::EFormularMannschButtonClick()
{
    // Group and kind come from the controls, so a pair not yet taken over into the settings is
    // used as well.
    FormularGestalten(ui.EFormulargruppeMannsch->text(), ui.CFormularartMannsch->currentText(), this);
}

void TSeiteFormulare::EFormularEinzelButtonClick()
{
    FormularGestalten(ui.EFormulargruppeEinzel->text(), ui.CFormularartEinzel->currentText(), this);
}

void TSeiteFormulare::CTextFormularChange()
{
    const bool word = ui.CTextFormular->currentIndex() == 0;
    // Switching from Word to rich text with "brief.doc" and "fax.rvf" entered clears the first and
    // leaves the second.
    for (QLineEdit *e : {ui.EBriefvorlage, ui.EFaxvorlage})
        if (!VorlageBehalten(e->text(), word))
            e->clear();
}

void TSeiteFormulare::EFormulargruppeInitPopup(QLineEdit *feld)
{
    // Both group edits use the same list name; feld decides which edit the list works on.
    WerteAuswahlZeigen(QStringLiteral("Formulargruppe"), feld);
}

void TSeiteFormulare::EFaxInitPopup()
{
    FaxAdresseAufklappen(ui.EFax);
}
