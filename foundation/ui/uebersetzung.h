#pragma once
// Translation lookup over table INTERNATIONAL: one row per language, group and German text
// with its replacement. The German texts in the program are the keys. Lookups keep one cache
// per language, filled by one query and dropped by every write through this service, so a
// lookup right after an editor change sees the change. Matching of texts is exact and
// case-sensitive (done here, not by the database, whose "=" ignores trailing blanks); groups
// match like SQL LIKE ("%" and "_" are wildcards).
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

// Widths of the columns GRUPPE, BEZEICHNUNG and SUBST.
inline constexpr int UebersetzungGruppeBreite = 30;
inline constexpr int UebersetzungTextBreite = 100;

struct TUebersetzungZeile {
    QString Gruppe;
    QString Bezeichnung;
    QString Subst;
    bool Aktiv = false;
    bool operator==(const TUebersetzungZeile &) const = default;
};

// Where the rows live. Every method may throw on a database failure.
class TUebersetzungQuelle {
public:
    virtual ~TUebersetzungQuelle() = default;
    virtual bool TabelleVorhanden() = 0;
    virtual QStringList Sprachen() = 0;                              // languages with rows
    virtual QList<TUebersetzungZeile> Zeilen(const QString &sprache) = 0;   // by BEZEICHNUNG
    // Inserts the row or, when (language, group, text) exists exactly, replaces its
    // replacement and flag.
    virtual void Schreiben(const QString &sprache, const TUebersetzungZeile &z) = 0;
    // Changes the row (language, alt.Gruppe, alt.Bezeichnung) into `neu`.
    virtual void Aendern(const QString &sprache, const TUebersetzungZeile &alt,
                         const TUebersetzungZeile &neu) = 0;
    virtual void Loeschen(const QString &sprache, const QString &gruppe, const QString &text) = 0;
    virtual void AlleLoeschen(const QString &sprache) = 0;
    virtual void AktivAlleSetzen(const QString &sprache, bool aktiv) = 0;
    virtual void InaktiveLoeschen(const QString &sprache) = 0;
    // Every row of the language with exactly this text gets the replacement.
    virtual void SubstAlleGruppen(const QString &sprache, const QString &text, const QString &subst) = 0;
};

// Binding to table INTERNATIONAL of a QtSql connection (the global database), by its
// connection name; every value is a bound parameter, each write commits at once.
class TUebersetzungSql : public TUebersetzungQuelle {
public:
    explicit TUebersetzungSql(QString verbindung) : m_verbindung(std::move(verbindung)) {}
    bool TabelleVorhanden() override;
    QStringList Sprachen() override;
    QList<TUebersetzungZeile> Zeilen(const QString &sprache) override;
    void Schreiben(const QString &sprache, const TUebersetzungZeile &z) override;
    void Aendern(const QString &sprache, const TUebersetzungZeile &alt,
                 const TUebersetzungZeile &neu) override;
    void Loeschen(const QString &sprache, const QString &gruppe, const QString &text) override;
    void AlleLoeschen(const QString &sprache) override;
    void AktivAlleSetzen(const QString &sprache, bool aktiv) override;
    void InaktiveLoeschen(const QString &sprache) override;
    void SubstAlleGruppen(const QString &sprache, const QString &text, const QString &subst) override;

private:
    QString m_verbindung;
};

// SQL LIKE without escape: "%" any run, "_" one character; case-sensitive.
bool LikeTrifft(const QString &muster, const QString &text);

// The lookup service of the program (owned by the translation window `International`).
class TUebersetzung {
public:
    // Installs the row source (not owned); nullptr: no table, every lookup gives the text.
    void QuelleSetzen(TUebersetzungQuelle *quelle);
    TUebersetzungQuelle *Quelle() const { return m_quelle; }

    QString TextUebersetzen(const QString &gruppe, const QString &text);
    QString TextZurueckUebersetzen(const QString &gruppe, const QString &uebersetzung);

    // Collecting mode of TextEintragen: clean-up marks rows as still used.
    void BereinigenSetzen(bool bereinigen) { m_bereinigen = bereinigen; }
    bool Bereinigen() const { return m_bereinigen; }
    void TextEintragen(const QString &sprache, const QString &gruppe, const QString &text);
    void EintragSpeichern(const QString &sprache, const QString &gruppe, const QString &subst,
                          const QString &text);
    void SubstAlleGruppen(const QString &sprache, const QString &text, const QString &subst);

    // Editor writes; each drops the language's cache.
    void ZeileAendern(const QString &sprache, const TUebersetzungZeile &alt, const TUebersetzungZeile &neu);
    void ZeileLoeschen(const QString &sprache, const QString &gruppe, const QString &text);
    void AlleLoeschen(const QString &sprache);
    void AktivAlleSetzen(const QString &sprache, bool aktiv);
    void InaktiveLoeschen(const QString &sprache);

    // The rows of a language, as the editor shows them (from the cache).
    QList<TUebersetzungZeile> Zeilen(const QString &sprache);
    // Drops the cache of one language (empty: all, and the table is looked for again); writes
    // through this service do it themselves. Once the table was found, lookups do not ask for it
    // again until then.
    void CacheLeeren(const QString &sprache = QString());
    // Number of queries run so far (for checks of the cache).
    int Abfragen() const { return m_abfragen; }

private:
    struct Sprachcache;
    const Sprachcache *cache(const QString &sprache);
    void cacheSetzen(const QString &sprache, const TUebersetzungZeile &z);   // after a write
    const TUebersetzungZeile *finden(const QString &sprache, const QString &gruppe, const QString &text);

    TUebersetzungQuelle *m_quelle = nullptr;
    bool tabelleDa();
    bool m_bereinigen = false;
    bool m_tabelleGesehen = false;
    int m_abfragen = 0;
    std::vector<std::pair<QString, std::shared_ptr<Sprachcache>>> m_cache;
};

TUebersetzung &Uebersetzung();

// A language other than "Standard" counts as installed when the translation table holds at
// least one translated text for it; "Standard" (and no language) always is.
bool SpracheInstalliert(const QString &sprache);
// The notice for a language that is not installed (two lines).
QString SpracheFehltZeile1(const QString &sprache);
QString SpracheFehltZeile2();

// The program-wide lookup: the text unchanged while translation is off (UiUmgebung), without
// table, for an empty text, and on a database failure.
QString TextUebersetzen(const QString &gruppe, const QString &text);
QString TextZurueckUebersetzen(const QString &gruppe, const QString &uebersetzung);

// Registering the program's texts for the editor's list ("Neue Liste", "Liste bereinigen").
class TTextSammler {
public:
    TTextSammler(TUebersetzung &u, QString sprache) : m_u(u), m_sprache(std::move(sprache)) {}
    // A text longer than the table's column cannot be a key and is left out.
    void Text(const QString &gruppe, const QString &text)
    {
        if (text.size() <= UebersetzungTextBreite && gruppe.size() <= UebersetzungGruppeBreite)
            m_u.TextEintragen(m_sprache, gruppe, text);
    }
    // The texts of one window: caption, labels, buttons, check boxes, group boxes, tab pages,
    // list and tree items (given group), hints of buttons (group "Hinweis"), menu entries
    // (group "Menue"), table headers (group "Tabelle").
    void FormTexteSammeln(QWidget *form, const QString &gruppe);

private:
    TUebersetzung &m_u;
    QString m_sprache;
};

// Each subsystem registers what it contributes to the text list: its run-time texts and its
// windows (created hidden for the purpose, collected and freed). Called in registration order;
// every lookup through TextUebersetzen while the list is collected is registered as well.
using TTexteQuelle = std::function<void(TTextSammler &)>;
void TexteQuelleRegistrieren(const TTexteQuelle &q);
void TexteSammeln(TUebersetzung &u, const QString &sprache);
