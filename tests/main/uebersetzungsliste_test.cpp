// "Neue Liste" and "Liste bereinigen" collect the texts of every window the program has: the
// main window, every registered child window kind and option dialog, each built the way the
// program opens it; every caption such a window shows is in the collected list.
#include "allefenster_fixture.h"

#include "app/main/hauptfensterbefehle.h"
#include "foundation/state.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uebersetzung.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QHash>

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>

namespace {

// The rows of the list in memory.
class TListe : public TUebersetzungQuelle {
public:
    QList<TUebersetzungZeile> zeilen;
    bool TabelleVorhanden() override { return true; }
    QStringList Sprachen() override { return {QStringLiteral("English")}; }
    QList<TUebersetzungZeile> Zeilen(const QString &) override { return zeilen; }
    void Schreiben(const QString &, const TUebersetzungZeile &z) override
    {
        for (auto &r : zeilen)
            if (r.Gruppe == z.Gruppe && r.Bezeichnung == z.Bezeichnung) {
                r = z;
                return;
            }
        zeilen << z;
    }
    void Aendern(const QString &, const TUebersetzungZeile &, const TUebersetzungZeile &) override {}
    void Loeschen(const QString &, const QString &, const QString &) override {}
    void AlleLoeschen(const QString &) override { zeilen.clear(); }
    void AktivAlleSetzen(const QString &, bool aktiv) override
    {
        for (auto &r : zeilen)
            r.Aktiv = aktiv;
    }
    void InaktiveLoeschen(const QString &) override
    {
        zeilen.removeIf([](const TUebersetzungZeile &r) { return !r.Aktiv; });
    }
    void SubstAlleGruppen(const QString &, const QString &, const QString &) override {}
    QSet<QString> texte() const
    {
        QSet<QString> t;
        for (const auto &r : zeilen)
            t.insert(r.Bezeichnung);
        return t;
    }
};

// The captions a window shows that the list lacks.
QStringList fehlend(QWidget *w, const QSet<QString> &liste)
{
    QStringList texte{w->windowTitle()};
    for (QLabel *l : w->findChildren<QLabel *>())
        texte << l->text();
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        texte << b->text();
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        texte << g->title();
    for (QTabWidget *t : w->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            texte << t->tabText(i);
    QStringList f;
    for (const QString &t : texte)
        if (!t.isEmpty() && !liste.contains(t))
            f << t;
    return f;
}

using UebersetzungslisteTest = AlleFensterTest;

} // namespace

TEST_F(UebersetzungslisteTest, JedesRegistrierteFensterIstGesammelt)
{
    ScriptedDialogs dialoge;
    TListe liste;
    TUebersetzung u;
    u.QuelleSetzen(&liste);
    TexteSammeln(u, QStringLiteral("English"));
    EXPECT_EQ(OffeneFenster, 0) << "collecting leaves no window open";
    const QSet<QString> gesammelt = liste.texte();
    ASSERT_FALSE(gesammelt.isEmpty());
    EXPECT_TRUE(gesammelt.contains(QStringLiteral("Verwarnung Spieler")));   // a run-time text
    EXPECT_EQ(fehlend(Main, gesammelt), QStringList()) << "Main";

    // Opens the window of a kind as the program does, compares its captions and closes it again.
    auto kindPruefen = [](TFensterArt art, const QSet<QString> &liste) {
        SCOPED_TRACE(static_cast<int>(art));
        FensterZeigen(art, 0);
        auto *w = dynamic_cast<QWidget *>(KindFenster(art));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(fehlend(w, liste), QStringList());
        delete w;
        if (KindFenster(art))
            KindFensterAbmelden(art);
    };
    for (TFensterArt art : Arten)
        kindPruefen(art, gesammelt);

    int gezeigt = 0;
    DialogAusfuehrenSetzen([&](QDialog *d) {
        ++gezeigt;
        EXPECT_EQ(fehlend(d, gesammelt), QStringList()) << d->windowTitle().toStdString();
        return 0;
    });
    for (TDialogArt art : {TDialogArt::Optionen, TDialogArt::Adressoptionen, TDialogArt::Anpassen, TDialogArt::Anmeldedaten,
                           TDialogArt::Spielerkarte, TDialogArt::CanTiming, TDialogArt::FtpConfig,
                           TDialogArt::Kalenderoptionen})
        DialogZeigen(art, 1);
    EXPECT_GE(gezeigt, 6);   // the kinds the program registers (player card and CAN timing open otherwise)

    // Cleaning the list keeps every collected text and drops what no window has any more.
    liste.zeilen << TUebersetzungZeile{QStringLiteral("Allgemein"), QStringLiteral("Alter Text"), QStringLiteral("old"), false};
    u.CacheLeeren();
    u.AktivAlleSetzen(QStringLiteral("English"), false);
    u.BereinigenSetzen(true);
    TexteSammeln(u, QStringLiteral("English"));
    u.BereinigenSetzen(false);
    u.InaktiveLoeschen(QStringLiteral("English"));
    const QSet<QString> danach = liste.texte();
    EXPECT_FALSE(danach.contains(QStringLiteral("Alter Text")));
    EXPECT_TRUE(danach.contains(QStringLiteral("Verwarnung Spieler")));
    EXPECT_EQ(fehlend(Main, danach), QStringList());
    kindPruefen(faAdressen, danach);
}

// The list of the real table after the program's start-up wiring: "Liste bereinigen" in the
// editor keeps every translation of a text the program looks up (run-time texts, notices,
// control-centre entries, a layout name) and drops the one it no longer has; "Neue Liste"
// finds every such text again.
TEST_F(UebersetzungslisteTest, BereinigenBehaeltJedeUebersetzungEinesBenutztenTextes)
{
    ScriptedDialogs dialoge;
    TUebersetzungSql tabelle(m_dbs->Db().DBClub.Db().connectionName());
    Uebersetzung().QuelleSetzen(&tabelle);
    const QString sprache = QStringLiteral("English");
    const QString layout = QStringLiteral("Spielerdaten");   // the name of a list layout
    const QList<std::pair<const char *, QString>> benutzt{
        // run-time texts of the main window
        {"Laufzeit", QStringLiteral("Ausschalten")}, {"Laufzeit", QStringLiteral("Einschalten")},
        {"Laufzeit", QStringLiteral("Zeile")}, {"Laufzeit", QStringLiteral("Filter aufheben")},
        {"Laufzeit", QStringLiteral("Mannschaftspiel")}, {"Laufzeit", QStringLiteral("Spielzeit stoppen mit")},
        {"Laufzeit", layout}, {"Laufzeit", QStringLiteral("Probe")},
        // notices, and one part of a composed prompt
        {"Hinweis", QStringLiteral("Kurzname fehlt !")}, {"Hinweis", QStringLiteral("Sprache ändern ?")},
        {"Hinweis", QStringLiteral("ist nicht eingeschaltet !")},
        {"Laufzeit", QStringLiteral("Chipkarte nicht vorhanden !")},
        // control-centre entries
        {"Main", QStringLiteral("Liga und Klasse")}, {"Main", QStringLiteral("Spieldaten")},
        {"Main", QStringLiteral("Mannschaftskegeln")},
    };
    for (const auto &[g, t] : benutzt)
        Uebersetzung().EintragSpeichern(sprache, QString::fromLatin1(g), t + QStringLiteral(" (en)"), t);
    Uebersetzung().EintragSpeichern(sprache, QStringLiteral("Allgemein"), QStringLiteral("old"), QStringLiteral("Nicht mehr benutzt"));

    TInternational editor;
    editor.CBSprache->addItem(sprache);
    editor.CBSprache->setCurrentText(sprache);
    ASSERT_TRUE(editor.FormActivate());
    dialoge.antworten(mrJa);
    editor.BtnBereinigenClick();
    Uebersetzung().CacheLeeren();
    QHash<QPair<QString, QString>, TUebersetzungZeile> zeilen;
    for (const TUebersetzungZeile &z : tabelle.Zeilen(sprache))
        zeilen.insert({z.Gruppe, z.Bezeichnung}, z);
    for (const auto &[g, t] : benutzt) {
        const auto it = zeilen.constFind({QString::fromLatin1(g), t});
        ASSERT_NE(it, zeilen.constEnd()) << g << " / " << t.toStdString();
        EXPECT_EQ(it->Subst, t + QStringLiteral(" (en)"));
        EXPECT_TRUE(it->Aktiv);
    }
    EXPECT_FALSE(zeilen.contains({QStringLiteral("Allgemein"), QStringLiteral("Nicht mehr benutzt")}));

    dialoge.antworten(mrJa);
    editor.BtnNeueListeClick();
    Uebersetzung().CacheLeeren();
    QSet<QPair<QString, QString>> neu;
    for (const TUebersetzungZeile &z : tabelle.Zeilen(sprache)) {
        neu.insert({z.Gruppe, z.Bezeichnung});
        EXPECT_TRUE(z.Subst.isEmpty());
    }
    for (const auto &[g, t] : benutzt)
        EXPECT_TRUE(neu.contains({QString::fromLatin1(g), t})) << g << " / " << t.toStdString();
    EXPECT_FALSE(neu.contains({QStringLiteral("Allgemein"), QStringLiteral("Nicht mehr benutzt")}));
    Uebersetzung().QuelleSetzen(nullptr);
}
