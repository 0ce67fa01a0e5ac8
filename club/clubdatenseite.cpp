// The page and menus of the club window.
#include "club/clubdaten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>

// Creates every input widget of the page and must run before menuesBauen, which connects them.
// Widgets are made without a parent and get one when they are put into a layout.
void TClubdaten::seiteBauen()
{
    auto *seite = new QWidget;
    auto *spalten = new QHBoxLayout(seite);

    auto *anschrift = new QGroupBox(QStringLiteral("Anschrift"));
    anschrift->setObjectName(QStringLiteral("GBAnschrift"));
    auto *g = new QGridLayout(anschrift);
    EAdressnr = feldbau::Zeile("EAdressnr", 3);
    // The pattern also matches an empty text, so the field can be left blank; the missing number
    // is reported by ClubPruefen on saving. The validator belongs to the field and is deleted with
    // it.
    EAdressnr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EAdressnr));
    BtnAdressnr = feldbau::Knopf("BtnAdressnr", "Club suchen");
    EKurzname = feldbau::Zeile("EKurzname", 30);
    BtnKurzname = feldbau::Knopf("BtnKurzname", "Club suchen");
    CBStandard = feldbau::Haken("CBStandard", "Standard");
    CBStandard->setToolTip(QStringLiteral("diesen Club als Standard festlegen"));
    EName1 = feldbau::Zeile("EName1", 50);
    EName2 = feldbau::Zeile("EName2", 50);
    EStrasse = feldbau::Zeile("EStrasse", 50);
    EPlz = feldbau::Zeile("EPlz", 15);
    EOrt = feldbau::Zeile("EOrt", 30);
    EPostfach = feldbau::Zeile("EPostfach", 10);
    ELand = feldbau::Zeile("ELand", 30);
    CBundesland = feldbau::Auswahl("CBundesland", 30);
    // The empty last entry lets the user take back a chosen state.
    CBundesland->addItems({QStringLiteral("Baden-Württemberg "), QStringLiteral("Bayern"), QStringLiteral("Berlin"),
                           QStringLiteral("Brandenburg"), QStringLiteral("Bremen"), QStringLiteral("Hamburg"),
                           QStringLiteral("Hessen"), QStringLiteral("Mecklenburg-Vorpommern"),
                           QStringLiteral("Niedersachsen"), QStringLiteral("Nordrhein-Westfalen"),
                           QStringLiteral("Rheinland-Pfalz"), QStringLiteral("Saarland"), QStringLiteral("Sachsen"),
                           QStringLiteral("Sachsen-Anhalt"), QStringLiteral("Schleswig-Holstein"),
                           QStringLiteral("Thüringen"), QString()});
    EVerband = feldbau::Zeile("EVerband", 20);
    ETel = feldbau::Zeile("ETel", 20);
    EFax = feldbau::Zeile("EFax", 30);
    BtnFax = feldbau::Knopf("BtnFax", "Fax an den Vorstand");
    EEmail = feldbau::Zeile("EEmail", 30);
    BtnEmail = feldbau::Knopf("BtnEmail", "eMail senden");
    EWeb = feldbau::Zeile("EWeb", 30);
    BtnWeb = feldbau::Knopf("BtnWeb", "Webseite öffnen");
    // The index k is the one telefonfeld uses: 1 club phone, 2 chairman's phone, 3 mobile. All
    // three pairs are made before the rows, because the rows of both group boxes use them.
    for (int k = 1; k <= 3; ++k) {
        BtnWaehlen[k] = feldbau::Knopf(QStringLiteral("BtnWaehlen%1").arg(k).toLatin1().constData(), "Nummer wählen mit TAPI");
        BtnAuflegen[k] = feldbau::Knopf(QStringLiteral("BtnAuflegen%1").arg(k).toLatin1().constData(), "Verbindung beenden");
        // Only one button of a pair is visible at a time; Waehlen and Auflegen swap them.
        BtnAuflegen[k]->hide();
    }
    feldbau::Reihe(g, "Clubnr.", {EAdressnr, BtnAdressnr, CBStandard});
    feldbau::Reihe(g, "Kurzname:", {EKurzname, BtnKurzname});
    feldbau::Reihe(g, "Name 1:", {EName1});
    feldbau::Reihe(g, "Name 2:", {EName2});
    feldbau::Reihe(g, "Straße:", {EStrasse});
    feldbau::Reihe(g, "Plz und Ort:", {EPlz, EOrt});
    feldbau::Reihe(g, "Postfach:", {EPostfach});
    feldbau::Reihe(g, "Land:", {ELand});
    feldbau::Reihe(g, "Bundesland:", {CBundesland});
    feldbau::Reihe(g, "Verband:", {EVerband});
    feldbau::Reihe(g, "Telefon:", {ETel, BtnWaehlen[1], BtnAuflegen[1]});
    feldbau::Reihe(g, "Fax:", {EFax, BtnFax});
    feldbau::Reihe(g, "eMail:", {EEmail, BtnEmail});
    feldbau::Reihe(g, "Web:", {EWeb, BtnWeb});
    // rowCount() is one past the last row in use, so the stretch goes to an empty row at the
    // bottom and the fields stay together at the top when the window grows.
    g->setRowStretch(g->rowCount(), 1);

    auto *vorstand = new QGroupBox(QStringLiteral("Vorstand"));
    vorstand->setObjectName(QStringLiteral("GBVorstand"));
    auto *v = new QGridLayout(vorstand);
    CVorstAnrede = feldbau::Auswahl("CVorstAnrede", 30);
    CVorstAnrede->addItems({QStringLiteral("Frau"), QStringLiteral("Herr")});
    EVorstVorname = feldbau::Zeile("EVorstVorname", 50);
    EVorstName = feldbau::Zeile("EVorstName", 30);
    BtnBrief = feldbau::Knopf("BtnBrief", "Brief schreiben");
    EVorstStrasse = feldbau::Zeile("EVorstStrasse", 50);
    EVorstPlz = feldbau::Zeile("EVorstPlz", 15);
    EVorstOrt = feldbau::Zeile("EVorstOrt", 30);
    EVorstTel = feldbau::Zeile("EVorstTel", 20);
    EVorstMobil = feldbau::Zeile("EVorstMobil", 20);
    EVorstFax = feldbau::Zeile("EVorstFax", 30);
    BtnVorstFax = feldbau::Knopf("BtnVorstFax", "Fax an den Vorstand");
    EVorstEmail = feldbau::Zeile("EVorstEmail", 30);
    BtnVorstEmail = feldbau::Knopf("BtnVorstEmail", "eMail senden");
    feldbau::Reihe(v, "Anrede:", {CVorstAnrede});
    feldbau::Reihe(v, "Vorname:", {EVorstVorname});
    feldbau::Reihe(v, "Name:", {EVorstName, BtnBrief});
    feldbau::Reihe(v, "Straße:", {EVorstStrasse});
    feldbau::Reihe(v, "Plz und Ort:", {EVorstPlz, EVorstOrt});
    // The button index has to fit the field in the same row, because a click passes on only the
    // index and telefonfeld finds the number from it.
    feldbau::Reihe(v, "Telefon:", {EVorstTel, BtnWaehlen[2], BtnAuflegen[2]});
    feldbau::Reihe(v, "Mobil:", {EVorstMobil, BtnWaehlen[3], BtnAuflegen[3]});
    feldbau::Reihe(v, "Fax:", {EVorstFax, BtnVorstFax});
    feldbau::Reihe(v, "eMail:", {EVorstEmail, BtnVorstEmail});
    ImageClub = new QLabel;
    ImageClub->setObjectName(QStringLiteral("ImageClub"));
    // The fixed size keeps the page layout the same whatever picture is loaded, and with none.
    ImageClub->setFixedSize(160, 120);
    ImageClub->setFrameShape(QFrame::Box);
    // A QLabel has no clicked signal, so eventFilter turns the mouse release into the picture
    // dialog.
    ImageClub->installEventFilter(this);
    // Placed in a new row below the mail field. Since this raises rowCount(), the stretch of the
    // next line falls below the logo.
    v->addWidget(ImageClub, v->rowCount(), 1);
    v->setRowStretch(v->rowCount(), 1);

    spalten->addWidget(anschrift);
    spalten->addWidget(vorstand);
    // The scroll area takes ownership of the page. Qt wants the page's layout in place before
    // setWidget, so this comes last. ClubfelderLeeren later finds its line edits through this
    // widget.
    ScrollAnschrift->setWidget(seite);
    ScrollAnschrift->setWidgetResizable(true);
}

// Needs the widgets from seiteBauen. The menus are children of the window and are deleted with it.
void TClubdaten::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    MClubNeu = PopupAktuell->addAction(QStringLiteral("neuer Club"), this, &TClubdaten::MClubNeuClick);
    // The result of the save is dropped here, as DatensatzSpeichern shows its own notices on
    // missing fields and database errors.
    MClubSpeichern = PopupAktuell->addAction(QStringLiteral("Club in Datenbank"), this, [this] { DatensatzSpeichern(); });
    MClublogo = PopupAktuell->addAction(QStringLiteral("Clublogo..."), this, &TClubdaten::LogoWaehlen);
    // the logo's own menu
    ImageClub->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With ActionsContextMenu Qt builds the right-click menu from the label's actions, so adding
    // them is enough. MClublogo is the same action object in both menus; disabling it would affect
    // both.
    MLogoLoeschen = new QAction(QStringLiteral("Löschen"), ImageClub);
    connect(MLogoLoeschen, &QAction::triggered, this, &TClubdaten::LogoLoeschen);
    ImageClub->addAction(MLogoLoeschen);
    ImageClub->addAction(MClublogo);

    PopupDruck = new QMenu(this);
    PopupVorschau = new QMenu(this);
    PopupFormular = new QMenu(this);
    using A = TAdressAusgabe;
    // One menu entry: where it goes, its caption, and the three arguments for Clubdruck->Ausgeben.
    struct TDruckeintrag {
        QMenu *Menue;
        const char *Text, *Projekt;
        A Wie;
        const char *Titel;
    };
    // Two report projects, card and label, in three modes give the six entries. A further project
    // needs a row for each menu it should appear in.
    const TDruckeintrag drucke[] = {
        {PopupDruck, "Drucker...", "Club.crd", A::Drucken, "drucke Clubdaten"},
        {PopupDruck, "Label...", "Clublabel.lbl", A::Drucken, "drucke Clublabel"},
        {PopupVorschau, "Drucker...", "Club.crd", A::Vorschau, "Vorschau Clubdaten"},
        {PopupVorschau, "Label...", "Clublabel.lbl", A::Vorschau, "Vorschau Clublabel"},
        {PopupFormular, "Drucker...", "Club.crd", A::Formular, "Clubdaten"},
        {PopupFormular, "Label...", "Clublabel.lbl", A::Formular, "Clublabel"},
    };
    for (const TDruckeintrag &d : drucke) {
        QAction *a = d.Menue->addAction(QString::fromUtf8(d.Text));
        // The texts are captured as QString copies because the table is gone when the menu is
        // used. Clubdruck is consulted at the click, so an implementation set after the window was
        // built still takes effect.
        connect(a, &QAction::triggered, this,
                [projekt = QString::fromLatin1(d.Projekt), wie = d.Wie, titel = QString::fromUtf8(d.Titel)] {
                    Clubdruck->Ausgeben(projekt, wie, titel);
                });
    }

    connect(BtnAdressnr, &QToolButton::clicked, this, &TClubdaten::NummerSuchen);
    connect(BtnKurzname, &QToolButton::clicked, this, &TClubdaten::KurznameSuchen);
    // clicked comes only from the user; setChecked in ClubLesen or ClubfelderLeeren does not emit
    // it, so loading a club never asks for a login.
    connect(CBStandard, &QCheckBox::clicked, this, [this] { CBStandardClick(); });
    // Qt sends editingFinished on Enter and on losing focus. A repeated signal does no harm,
    // because NummerVerlassen returns once the modified flag is reset.
    connect(EAdressnr, &QLineEdit::editingFinished, this, &TClubdaten::NummerVerlassen);
    // Suggests a short name from name 1, cut to the length the short name field accepts. A short
    // name already entered is left alone, so correcting name 1 later does not change it.
    connect(EName1, &QLineEdit::editingFinished, this, [this] {
        if (EKurzname->text().isEmpty() && !EName1->text().isEmpty())
            EKurzname->setText(EName1->text().left(EKurzname->maxLength()));
    });
    connect(BtnBrief, &QToolButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Brief")); });
    // The club's fax button also writes to the chairman: BriefSchreiben fills the address, fax
    // number included, from the chairman's fields.
    for (QToolButton *b : {BtnFax, BtnVorstFax})
        connect(b, &QToolButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Fax")); });
    // The field is handed over instead of its text, so the address is read at the time of the
    // click.
    connect(BtnEmail, &QToolButton::clicked, this, [this] { EmailSenden(EEmail); });
    connect(BtnVorstEmail, &QToolButton::clicked, this, [this] { EmailSenden(EVorstEmail); });
    connect(BtnWeb, &QToolButton::clicked, this, &TClubdaten::WebOeffnen);
    for (int k = 1; k <= 3; ++k) {
        // k is captured by value; a reference to the loop variable would be invalid by the time of
        // a click.
        connect(BtnWaehlen[k], &QToolButton::clicked, this, [this, k] { Waehlen(k); });
        connect(BtnAuflegen[k], &QToolButton::clicked, this, [this, k] { Auflegen(k); });
    }

    // the typed changes of these fields mark the window changed
    for (QLineEdit *e : {EName1, EName2, EStrasse, EOrt, EPlz, EPostfach, ELand, EVerband, EFax, EEmail, EWeb,
                         EVorstVorname, EVorstStrasse, EVorstOrt, EVorstPlz, EVorstFax, EVorstEmail})
        connect(e, &QLineEdit::textEdited, this, [this] { Geaendert = true; });
    // currentTextChanged also fires when the program sets the text, unlike textEdited above, so
    // m_fuellen has to filter out loading and emptying. Without it every loaded club could count
    // as changed and lead to a save question.
    for (QComboBox *c : {CBundesland, CVorstAnrede})
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!m_fuellen)
                Geaendert = true;
        });
}
