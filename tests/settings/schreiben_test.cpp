// The writers: what they write reads back the same, and the rest of the file stays.
#include "einstellungen_fixture.h"

#include "support/scripted_dialogs.h"

#include <variant>

namespace {

// Proves that what the writers save can be read back unchanged and that they leave the rest of the
// file alone. For the round trip, allesBelegen fills every registry variable through a visitor
// built from Alle, abbild renders all keys as text, and the two renderings before and after
// saving, resetting and reading are compared. The other tests cover the written forms, foreign
// keys and their order, a failed save, and the keys that are read only on demand. Those keys are
// left out when a whole section is written, unless they are named.
template <typename... F>
struct Alle : F... {
    using F::operator()...;
};
// Lets the compiler work out the template arguments from the lambdas in Alle{...}, whose types
// cannot be written down.
template <typename... F>
Alle(F...) -> Alle<F...>;

// Gives every variable of the registry a value of its kind that differs from its default.
void allesBelegen()
{
    // Counts on with each key, so that neighbouring numbers and texts differ and swapped keys show
    // up in the comparison.
    int z = 0;
    for (const EinstellungsEintrag &e : EinstellungsRegister()) {
        // A pattern entry stands for the numbered keys Von to Bis. Other entries have one key, so
        // their loop runs once with 0.
        const int von = e.istMuster() ? e.Von : 0;
        const int bis = e.istMuster() ? e.Bis : 0;
        for (int n = von; n <= bis; ++n) {
            ++z;
            // One key can fill several variables, such as the header font of three grids. They all
            // get the same value, since the counter does not change in this loop; otherwise the
            // written text would fit only one of them.
            for (const EinstZiel &ziel : e.Ziel(n)) {
                // The values sit where a wrong conversion would show: umlauts for the encoding,
                // negative numbers, bytes from 200 to 249 and words above 40000 that a signed type
                // could not hold, and a fraction for times. A bool gets the opposite of its
                // default.
                std::visit(Alle{
                               [&](QString *p) {
                                   *p = e.Art == EinstArt::Zeichen ? QStringLiteral("Ä") : QStringLiteral("Wert %1 äß").arg(z);
                               },
                               [&](std::int32_t *p) { *p = e.Art == EinstArt::Farbe ? -16777200 + z : -z * 7; },
                               [&](std::uint8_t *p) { *p = static_cast<std::uint8_t>(200 + z % 50); },
                               [&](std::uint16_t *p) { *p = static_cast<std::uint16_t>(40000 + z); },
                               [&](bool *p) { *p = e.Vorgabe.Zahl == 0; },
                               [&](double *p) { *p = 46000.75 + z; },
                               [&](TGridAnzeigeDef *p) {
                                   // The list covers each kind of column: with a counter of 1 it
                                   // is "2,-7,0,33", so visible, hidden with a width, hidden
                                   // without one, and visible again.
                                   TextNachGridAnzeige(QStringLiteral("%1,-7,0,33").arg(z + 1), *p);
                               },
                           },
                           ziel);
            }
        }
    }
}

// The written text of every key, from the variables.
QMap<QString, QString> abbild()
{
    // Built without a path, this object only collects the entries in memory; nothing is saved.
    IniFile ini;
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        EintragSchreiben(ini, e);
    QMap<QString, QString> m;
    for (const QString &s : ini.sections())
        for (const QString &k : ini.keys(s))
            m.insert(s + QLatin1Char('/') + k, ini.readString(s, k));
    return m;
}

} // namespace

TEST_F(EinstellungenTest, GeschriebeneDateiGibtJedenWertZurueck)
{
    allesBelegen();
    const QMap<QString, QString> vorher = abbild();
    // Copies, because the reset below overwrites the globals.
    const TAnzeigeDef gross = Grossanzeigevorgabe;
    const TDruckerDef drucker3 = DruckerDaten[3];
    const QString kennung = EmailKennung;
    ASSERT_TRUE(AlleEinstellungenSchreiben());
    // The keys read on demand are written when named.
    QList<EinstellungsAuswahl> bedarf;
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        if (!e.BeimStartLesen)
            bedarf.append({e.Sektion, {e.Schluessel}});
    // If no such key existed, the following write would test nothing, so the test stops here.
    ASSERT_FALSE(bedarf.isEmpty());
    ASSERT_TRUE(EinstellungenSchreiben(bedarf));

    // The password is not stored in clear.
    EXPECT_FALSE(dateiLesen().contains(kennung.toLatin1()));

    // Kept in a local, so that the read below does not depend on what the reset does to the global
    // path.
    const QString datei = Einstellungsdatei;
    ZustandZuruecksetzen();
    RegisterVorgabenSetzen();
    {
        const IniFile ini(datei);
        // Reads entry by entry, because the start-up read would leave out the keys read on demand.
        for (const EinstellungsEintrag &e : EinstellungsRegister())
            EintragLesen(ini, e);   // including the keys only their dialogs read
    }
    EXPECT_EQ(abbild(), vorher);
    // The renderings compare only written text; these checks compare the variables themselves.
    EXPECT_EQ(EmailKennung, kennung);
    EXPECT_EQ(DruckerDaten[3].Umlautcodes, drucker3.Umlautcodes);
    EXPECT_EQ(DruckerDaten[3].ComBaud, drucker3.ComBaud);
    EXPECT_EQ(Grossanzeigevorgabe.Ergebnistafel, gross.Ergebnistafel);
    EXPECT_EQ(Grossanzeigevorgabe.Startertafel.KopfSchrift, gross.Startertafel.KopfSchrift);
}

TEST_F(EinstellungenTest, SchreibformenDerArten)
{
    // Clock bytes are written as $ and two hex digits, so 0x03 keeps its leading zero.
    CanZustand.CanBusTakt0 = 0x2B;
    CanZustand.CanBusTakt1 = 0x03;
    CanTestmodus = true;
    ColorOptionen = -16777201;
    ZeitUpdateValue = 1.5;
    ASSERT_TRUE(EinstellungenSchreiben(QStringLiteral("CanBus")));
    // The key is named with a small c and must still find its registry entry.
    ASSERT_TRUE(EinstellungenSchreiben(QStringLiteral("Color"), {QStringLiteral("colorOptionen")}));
    ASSERT_TRUE(EinstellungSchreiben(QStringLiteral("Time"), QStringLiteral("ZeitUpdateValue")));
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString("CanBus", "CanBusTakt0"), "$2B");
    EXPECT_EQ(ini.readString("CanBus", "CanBusTakt1"), "$03");
    EXPECT_EQ(ini.readString("CanBus", "CanTestmodus"), "1");
    EXPECT_EQ(ini.readString("Color", "ColorOptionen"), "-16777201");
    // Times are written with a decimal comma; the reader takes a comma or a point.
    EXPECT_EQ(ini.readString("Time", "ZeitUpdateValue"), "1,5");
    // Only the selection is written.
    EXPECT_FALSE(ini.hasKey("Color", "ColorMain"));
    EXPECT_FALSE(ini.hasKey("Time", "TimePort"));
}

TEST_F(EinstellungenTest, UnbekannteSchluesselUndReihenfolgeBleiben)
{
    // Foreign keys surround a known one, and a foreign section stands between two known ones, so
    // that a reordering would be seen.
    dateiSchreiben("; Kommentar\n[Allgemein]\nFremd=1\nStellenNummer=5\nNochEiner=x\n"
                   "[Eigenes]\nA=b\n[email]\nEmailPort=587\n");
    registerLesen();
    EXPECT_EQ(StellenNummer, 5);
    StellenNummer = 7;
    EmailPort = 465;
    // An empty key list selects the whole section.
    ASSERT_TRUE(EinstellungenSchreiben({{QStringLiteral("Allgemein"), {}}, {QStringLiteral("email"), {}}}));

    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString("Allgemein", "Fremd"), "1");
    EXPECT_EQ(ini.readString("Allgemein", "NochEiner"), "x");
    EXPECT_EQ(ini.readString("Eigenes", "A"), "b");
    EXPECT_EQ(ini.readInt("Allgemein", "StellenNummer"), 7);
    EXPECT_EQ(ini.readInt("email", "EmailPort"), 465);
    const QStringList keys = ini.keys("Allgemein");
    ASSERT_GE(keys.size(), 3);
    // Only the first three are compared, because writing the whole section may append keys the
    // file did not have.
    EXPECT_EQ(keys.mid(0, 3), (QStringList{"Fremd", "StellenNummer", "NochEiner"}));
    EXPECT_EQ(ini.sections().mid(0, 3), (QStringList{"Allgemein", "Eigenes", "email"}));
    EXPECT_TRUE(dateiLesen().startsWith("; Kommentar"));
}

TEST_F(EinstellungenTest, MisslungenesSpeichernMeldetSich)
{
    // Must exist before the write, so that the message is recorded and can be counted.
    ScriptedDialogs dialoge;
    // The parent folders do not exist and the writer does not create them, so the save fails.
    Einstellungsdatei = pfad(QStringLiteral("fehlt/nicht/Varnix.inf"));
    EXPECT_FALSE(EinstellungSchreiben(QStringLiteral("Allgemein"), QStringLiteral("StellenNummer")));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral("nicht gespeichert")));
}

TEST_F(EinstellungenTest, NeuLesenEinerAuswahl)
{
    dateiSchreiben("[Drucker]\nDrBahnVon2=3\nComBaud2=4800\n[Sicherheit]\nFrage=Hund?\n");
    registerLesen();
    EXPECT_EQ(Frage, "");   // read only when a dialog needs it
    // Naming the key reads it although the start-up read skips it.
    EinstellungenNeuLesen({{QStringLiteral("Sicherheit"), {QStringLiteral("Frage")}}});
    EXPECT_EQ(Frage, "Hund?");
    dateiSchreiben("[Drucker]\nDrBahnVon2=5\n");
    // The new file lacks ComBaud2, so reading the section again gives the default 9600, not the
    // 4800 read before.
    EinstellungenNeuLesen({{QStringLiteral("Drucker"), {}}});
    EXPECT_EQ(DruckerDaten[2].BahnVon, 5);
    EXPECT_EQ(DruckerDaten[2].ComBaud, 9600);
}

TEST_F(EinstellungenTest, GanzeSektionLaesstBedarfsSchluesselStehen)
{
    const QByteArray antwort = cp1252::encode(KennwortVerschleiern(QStringLiteral("Bello")));
    dateiSchreiben("[Sicherheit]\nFrage=Hund?\nAntwort=" + antwort + "\n[International]\nWurf=Throw\n"
                   "[Service]\nCANProtokoll=1\n");
    registerLesen();
    AdminPasswort = QStringLiteral("neu");
    // Frage and the answer are still empty in memory here. Writing them with their section would
    // wipe the values in the file.
    ASSERT_TRUE(AlleEinstellungenSchreiben());
    {
        const IniFile ini(Einstellungsdatei);
        EXPECT_EQ(ini.readString("Sicherheit", "Frage"), "Hund?");
        // Compared as bytes, so that the veiled text is shown to be untouched.
        EXPECT_EQ(cp1252::encode(ini.readString("Sicherheit", "Antwort")), antwort);
        EXPECT_EQ(ini.readString("International", "Wurf"), "Throw");
        EXPECT_EQ(ini.readString("Service", "CANProtokoll"), "1");
        EXPECT_EQ(KennwortEntschleiern(ini.readString("Sicherheit", "AdminPasswort")), "neu");
    }
    // Named, they are written; the whole section reads them back.
    Frage = QStringLiteral("Katze?");
    SicherheitAntwort = QStringLiteral("Minka");
    ASSERT_TRUE(EinstellungenSchreiben(QStringLiteral("Sicherheit"), {QStringLiteral("Frage"), QStringLiteral("Antwort")}));
    // Cleared, so that the values checked below can only come from the file.
    Frage.clear();
    SicherheitAntwort.clear();
    // For reading, an empty list includes the on-demand keys, unlike for writing.
    EinstellungenNeuLesen({{QStringLiteral("Sicherheit"), {}}});
    EXPECT_EQ(Frage, "Katze?");
    EXPECT_EQ(SicherheitAntwort, "Minka");
    EXPECT_EQ(AdminPasswort, "neu");
}
