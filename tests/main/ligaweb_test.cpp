// "Ligaweb..." of the main window opens the league dialog; the team game's league import says
// when the league library is missing.
#include "app/main/extrasbefehle.h"
#include "app/main/ligawebverdrahtung.h"
#include "comms/ligaweb/ligaw.h"
#include "competitions/teamgame/ligawebimport.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QTemporaryDir>

TEST_F(HauptfensterTest, LigawebMenueUndImportOhneBibliothek)
{
    LigawebPortsInstallieren();
    ExtrasBefehleRegistrieren();
    ScriptedDialogs dialoge;
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *l = dynamic_cast<TLigaw *>(d);
        EXPECT_TRUE(l);
        if (l) {
            gezeigt << d->windowTitle();
            EXPECT_TRUE(l->CBVerwenden->isEnabled());   // no slot: the program's settings
        }
        return 0;
    });
    Main->Ausfuehren(QString::fromLatin1(Befehl::MLigaweb));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Ligaweb")});

    // a team game's import without the library in the folder
    QTemporaryDir leer;
    const QString alt = LigawebVerzeichnis;
    LigawebVerzeichnis = leer.path();
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    TLigawebImportDienst import;
    EXPECT_FALSE(import.Importieren());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Ligaweb ist nicht aktiv !"));
    LigawebVerzeichnis = alt;
}
