// The options dialogs on the subsystems they call: the fax address list as the fax field's
// drop-down, the template editor and the designer.
#include "app/options/adressoptionen.h"
#include "app/options/optionen.h"
#include "club/faxadresse.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Opens the options dialogs together with the real windows they call and checks which field each
// window writes back to. The fax test puts a row into the temporary club database, lets a handler
// act as the user in the drop-down and reads the field afterwards. The template test works on the
// one editor that Richtext() returns, so its target and closing mode carry over from one dialog to
// the next. Both tests put the shared state they changed back at the end.
class OptionenUntersysteme : public DatenbankTest {
protected:
    void eintragen(const char *adresse, const char *fax)
    {
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR) VALUES ('%1', '%2')")
                                    .arg(QString::fromUtf8(adresse), QString::fromUtf8(fax)));
    }
};

TEST_F(OptionenUntersysteme, FaxfeldKlapptDieFaxlisteAuf)
{
    eintragen("Kreisverband", "0711 1234");
    QTemporaryDir ordner;
    // A path in a temporary folder, so whatever is written to the settings file during the test
    // stays there.
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    FaxAdresseAnlegen(nullptr);
    ASSERT_NE(FaxAdresse, nullptr);
    // The list needs its database before it drops down, otherwise the row inserted above could not
    // appear.
    FaxAdresse->DatenbankSetzen(&db());

    int gezeigt = 0;
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        auto *f = qobject_cast<TFaxAdresse *>(d);
        // Any other dialog is turned away without being counted, so gezeigt stands for the fax
        // list alone.
        if (!f)
            return int(QDialog::Rejected);
        ++gezeigt;
        EXPECT_TRUE(f->Popupmodus());
        EXPECT_EQ(f->Liste->model()->rowCount(), 1);
        f->Liste->setCurrentIndex(f->Liste->model()->index(0, 0));
        f->UebernehmenClick();
        return f->result();
    });
    {
        TOptionen o;
        ASSERT_TRUE(o.EFaxAufklappen->isEnabled());
        o.EFaxAufklappen->trigger();
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(o.EFax->text(), QStringLiteral("Kreisverband"));
        // The list remembers the field it was opened for; the reference must turn null once the
        // options are destroyed, because the list lives on.
        EXPECT_EQ(FaxAdresse->Zielfeld.data(), o.EFax);
    }
    // the freed options leave no dangling target behind
    EXPECT_TRUE(FaxAdresse->Zielfeld.isNull());
    // The handler refers to the local gezeigt and must not stay installed after the test.
    ModalAusfuehrenSetzen(nullptr);
    FaxAdresseFreigeben();
    AngemeldeterBenutzer = {};
    Einstellungsdatei.clear();
}


TEST_F(OptionenUntersysteme, VorlagenOeffnenDenEditor)
{
    ScriptedDialogs dialoge;
    // Done before the dialogs are built, as the template button is expected to be enabled from the
    // start.
    DruckdiensteAnmelden();
    // Leads the Word branch further down to its message, whether or not Word exists on the
    // machine.
    Wordapp = false;
    {
        TAdressoptionen a;
        ASSERT_TRUE(a.BtnVorlageBearbeiten->isEnabled());
        a.BtnVorlageBearbeiten->click();
        EXPECT_EQ(Richtext().windowTitle(), QStringLiteral("Serienbrief"));
        EXPECT_EQ(Richtext().Schliessen, TRichtext::TSchliessen::Serienbrief);
        EXPECT_EQ(Richtext().Ziel.data(), a.EBriefvorlage);
    }
    // The editor outlives the dialog, so its target has to clear itself when the field is
    // destroyed.
    EXPECT_TRUE(Richtext().Ziel.isNull());
    {
        TOptionen o;
        // Index 1 sends the template to the built-in editor; index 0 below takes the Word path and
        // ends in the message.
        o.CTextFormular->setCurrentIndex(1);
        o.EVorlageBearbeitenClick(o.EFaxvorlage);
        EXPECT_EQ(Richtext().windowTitle(), QStringLiteral("Vorlage"));
        EXPECT_EQ(Richtext().Ziel.data(), o.EFaxvorlage);
        o.CTextFormular->setCurrentIndex(0);
        o.EVorlageBearbeitenClick(o.EBriefvorlage);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
        EXPECT_TRUE(o.BtnFormularMannsch->isEnabled());
        // no catalogue row for the group: the designer does not open
        o.EFormulargruppeMannsch->setText(QStringLiteral("Liga"));
        o.EFormularMannschButtonClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Kein Formular gefunden !"));
    }
    // Set before close(), because the editor may still carry a mode from the calls above while the
    // field it belonged to is gone.
    Richtext().Schliessen = TRichtext::TSchliessen::Keine;
    Richtext().close();
}

} // namespace
