// "Neue Liste" and "Liste bereinigen" collect the texts of every window the program has: the
// main window, every registered child window kind and option dialog, each built the way the
// program opens it; every caption such a window shows is in the collected list.
#include "allefenster_fixture.h"

#include "app/main/hauptfensterbefehle.h"
#include "foundation/ui/uebersetzung.h"
#include "support/scripted_dialogs.h"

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
