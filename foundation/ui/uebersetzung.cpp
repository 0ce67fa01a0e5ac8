/*
 * Turns the program's German texts into their replacements and back, and maintains the rows behind
 * this. TUebersetzungSql carries each read and write to the database as a prepared statement.
 * TUebersetzung sits on top: a lookup loads a language's rows once, sorts and indexes them, and
 * answers from memory until a write patches or drops that cache. The free functions at program
 * level add the International switch and, while TexteSammeln runs, hand each looked-up text to the
 * active collector. The collector passes texts to TextEintragen, which decides whether a row has
 * to be written.
 */
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uiumgebung.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <utility>

// ---------------------------------------------------------------- LIKE

bool LikeTrifft(const QString &muster, const QString &text)
{
    // iterative match with back-tracking on the last "%"
    qsizetype m = 0, t = 0, stern = -1, merk = 0;
    while (t < text.size()) {
        if (m < muster.size() && (muster[m] == u'_' || muster[m] == text[t])) {
            ++m;
            ++t;
        } else if (m < muster.size() && muster[m] == u'%') {
            stern = m++;
            merk = t;
        } else if (stern >= 0) {
            // A mismatch after a "%" lets that "%" swallow one more character and retries the
            // pattern right behind it. With "a%c" on "abcbc" the first "c" matches at index 2, but
            // text is left over, so merk moves on to 3 and then 4, where the last "c" ends both.
            // Only the latest "%" needs to be remembered, since an earlier one could not reach any
            // further match.
            m = stern + 1;
            t = ++merk;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be "%", each standing for an
    // empty run: "ab%" matches "ab", while "ab%c" stops at the "c" and fails.
    while (m < muster.size() && muster[m] == u'%')
        ++m;
    return m == muster.size();
}

// ---------------------------------------------------------------- SQL binding

namespace {
using sqlhilfe::Ausfuehren;
QSqlQuery abfrage(const QString &verbindung, const QString &sql)
{
    return sqlhilfe::Vorbereiten(verbindung, sql);
}
// Exact comparison of a text column: "=" alone ignores trailing blanks.
QString genau(const char *spalte)
{
    // One width serves all key columns compared here; a GRUPPE of at most 30 characters fits in
    // the 100 as well. Each condition built this way holds two placeholders, so its value has to
    // be bound twice.
    return sqlhilfe::Genau(spalte, UebersetzungTextBreite);
}
} // namespace

bool TUebersetzungSql::TabelleVorhanden()
{
    return sqlhilfe::TabelleVorhanden(m_verbindung, QStringLiteral("INTERNATIONAL"));
}

QStringList TUebersetzungSql::Sprachen()
{
    QSqlQuery q = abfrage(m_verbindung, QStringLiteral("SELECT DISTINCT SPRACHE FROM INTERNATIONAL ORDER BY SPRACHE"));
    Ausfuehren(q);
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

QList<TUebersetzungZeile> TUebersetzungSql::Zeilen(const QString &sprache)
{
    // SPRACHE is selected along with the data only so that the loop can compare it exactly; a
    // plain "=" in the statement is enough to narrow the rows down.
    QSqlQuery q = abfrage(m_verbindung,
                          QStringLiteral("SELECT GRUPPE, BEZEICHNUNG, SUBST, AKTIV, SPRACHE FROM INTERNATIONAL"
                                         " WHERE SPRACHE = ? ORDER BY BEZEICHNUNG"));
    q.addBindValue(sprache);
    Ausfuehren(q);
    QList<TUebersetzungZeile> r;
    while (q.next()) {
        if (q.value(4).toString() != sprache)
            continue;   // "=" let a language with trailing blanks through
        r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toBool()});
    }
    return r;
}

// Tries the UPDATE first and inserts only when it touched no row, so an existing key is never
// inserted a second time by this call.
void TUebersetzungSql::Schreiben(const QString &sprache, const TUebersetzungZeile &z)
{
    QSqlQuery u = abfrage(m_verbindung, QStringLiteral("UPDATE INTERNATIONAL SET SUBST = ?, AKTIV = ? WHERE ")
                                            + genau("SPRACHE") + QStringLiteral(" AND ") + genau("GRUPPE")
                                            + QStringLiteral(" AND ") + genau("BEZEICHNUNG"));
    u.addBindValue(z.Subst);
    u.addBindValue(z.Aktiv);
    // Placeholders are positional: after SUBST and AKTIV come language, group and text in the
    // order of the WHERE clause, twice each, which makes 2 + 6 = 8 values. Changing the order of
    // the conditions means changing this list too.
    for (const QString &v : {sprache, z.Gruppe, z.Bezeichnung}) {
        u.addBindValue(v);
        u.addBindValue(v);
    }
    Ausfuehren(u);
    if (u.numRowsAffected() > 0)
        return;
    QSqlQuery i = abfrage(m_verbindung, QStringLiteral("INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG,"
                                                       " SUBST, AKTIV) VALUES (?, ?, ?, ?, ?)"));
    i.addBindValue(sprache);
    i.addBindValue(z.Gruppe);
    i.addBindValue(z.Bezeichnung);
    i.addBindValue(z.Subst);
    i.addBindValue(z.Aktiv);
    Ausfuehren(i);
}

// The new values are bound first, then the old key, 4 + 6 = 10 in all. Unlike Schreiben there is
// no INSERT to fall back on: when the old key matches no row, nothing changes and nothing is
// reported.
void TUebersetzungSql::Aendern(const QString &sprache, const TUebersetzungZeile &alt,
                               const TUebersetzungZeile &neu)
{
    QSqlQuery u = abfrage(m_verbindung, QStringLiteral("UPDATE INTERNATIONAL SET GRUPPE = ?, BEZEICHNUNG = ?,"
                                                       " SUBST = ?, AKTIV = ? WHERE ")
                                            + genau("SPRACHE") + QStringLiteral(" AND ") + genau("GRUPPE")
                                            + QStringLiteral(" AND ") + genau("BEZEICHNUNG"));
    u.addBindValue(neu.Gruppe);
    u.addBindValue(neu.Bezeichnung);
    u.addBindValue(neu.Subst);
    u.addBindValue(neu.Aktiv);
    for (const QString &v : {sprache, alt.Gruppe, alt.Bezeichnung}) {
        u.addBindValue(v);
        u.addBindValue(v);
    }
    Ausfuehren(u);
}

void TUebersetzungSql::Loeschen(const QString &sprache, const QString &gruppe, const QString &text)
{
    QSqlQuery d = abfrage(m_verbindung, QStringLiteral("DELETE FROM INTERNATIONAL WHERE ") + genau("SPRACHE")
                                            + QStringLiteral(" AND ") + genau("GRUPPE") + QStringLiteral(" AND ")
                                            + genau("BEZEICHNUNG"));
    for (const QString &v : {sprache, gruppe, text}) {
        d.addBindValue(v);
        d.addBindValue(v);
    }
    Ausfuehren(d);
}

void TUebersetzungSql::AlleLoeschen(const QString &sprache)
{
    QSqlQuery d = abfrage(m_verbindung, QStringLiteral("DELETE FROM INTERNATIONAL WHERE ") + genau("SPRACHE"));
    d.addBindValue(sprache);
    d.addBindValue(sprache);
    Ausfuehren(d);
}

void TUebersetzungSql::AktivAlleSetzen(const QString &sprache, bool aktiv)
{
    QSqlQuery u = abfrage(m_verbindung, QStringLiteral("UPDATE INTERNATIONAL SET AKTIV = ? WHERE ") + genau("SPRACHE"));
    u.addBindValue(aktiv);
    u.addBindValue(sprache);
    u.addBindValue(sprache);
    Ausfuehren(u);
}

void TUebersetzungSql::InaktiveLoeschen(const QString &sprache)
{
    // A NULL flag counts as inactive, in line with Zeilen, where toBool turns NULL into false.
    QSqlQuery d = abfrage(m_verbindung, QStringLiteral("DELETE FROM INTERNATIONAL WHERE ") + genau("SPRACHE")
                                            + QStringLiteral(" AND (AKTIV IS NULL OR AKTIV = FALSE)"));
    d.addBindValue(sprache);
    d.addBindValue(sprache);
    Ausfuehren(d);
}

// GRUPPE is left out of the condition, which is what makes the replacement reach the text in every
// group of the language. The flag AKTIV stays as it is.
void TUebersetzungSql::SubstAlleGruppen(const QString &sprache, const QString &text, const QString &subst)
{
    QSqlQuery u = abfrage(m_verbindung, QStringLiteral("UPDATE INTERNATIONAL SET SUBST = ? WHERE ") + genau("SPRACHE")
                                            + QStringLiteral(" AND ") + genau("BEZEICHNUNG"));
    u.addBindValue(subst);
    for (const QString &v : {sprache, text}) {
        u.addBindValue(v);
        u.addBindValue(v);
    }
    Ausfuehren(u);
}

// ---------------------------------------------------------------- lookup service

struct TUebersetzung::Sprachcache {
    QList<TUebersetzungZeile> zeilen;                  // by BEZEICHNUNG, then GRUPPE
    QHash<QString, QHash<QString, int>> nachGruppe;    // group -> text -> first row
};

// Cached rows and the remembered table check belong to the previous source, so both go with it.
// The source is not owned and must outlive its use here.
void TUebersetzung::QuelleSetzen(TUebersetzungQuelle *quelle)
{
    m_quelle = quelle;
    m_cache.clear();
    m_tabelleGesehen = false;
}

// Only a positive answer is remembered. While the table is missing, each call asks the source
// again, so a table created later is noticed without clearing the cache. Callers must have checked
// m_quelle for null.
bool TUebersetzung::tabelleDa()
{
    if (!m_tabelleGesehen)
        m_tabelleGesehen = m_quelle->TabelleVorhanden();
    return m_tabelleGesehen;
}

void TUebersetzung::CacheLeeren(const QString &sprache)
{
    if (sprache.isEmpty()) {
        m_cache.clear();
        m_tabelleGesehen = false;
        return;
    }
    std::erase_if(m_cache, [&](const auto &e) { return e.first == sprache; });
}

// The returned pointer, and row pointers taken from it, hold only until the language's cache is
// dropped or changed. An exception from the source passes through before anything is stored, so
// the next call tries the query again.
const TUebersetzung::Sprachcache *TUebersetzung::cache(const QString &sprache)
{
    for (const auto &e : m_cache)
        if (e.first == sprache)
            return e.second.get();
    auto c = std::make_shared<Sprachcache>();
    ++m_abfragen;
    c->zeilen = m_quelle->Zeilen(sprache);
    // The source promises an order by BEZEICHNUNG only, and a database may collate differently
    // from QString::compare. cacheSetzen searches with this same comparison, so the two must stay
    // alike.
    std::stable_sort(c->zeilen.begin(), c->zeilen.end(), [](const auto &a, const auto &b) {
        const int v = QString::compare(a.Bezeichnung, b.Bezeichnung);
        return v != 0 ? v < 0 : QString::compare(a.Gruppe, b.Gruppe) < 0;
    });
    for (int i = 0; i < c->zeilen.size(); ++i) {
        auto &g = c->nachGruppe[c->zeilen[i].Gruppe];
        // If a group holds the same text twice, the first row in sorted order wins, as it does in
        // the linear searches.
        if (!g.contains(c->zeilen[i].Bezeichnung))
            g.insert(c->zeilen[i].Bezeichnung, i);
    }
    m_cache.emplace_back(sprache, c);
    return c.get();
}

// Brings the cache in line with a row just written, which spares a new query for each text during
// collecting. Call it only after the write succeeded. A language that is not cached is left alone;
// its next lookup reads the new row from the source.
void TUebersetzung::cacheSetzen(const QString &sprache, const TUebersetzungZeile &z)
{
    for (auto &e : m_cache) {
        if (e.first != sprache)
            continue;
        Sprachcache &c = *e.second;
        for (auto &r : c.zeilen)
            if (r.Gruppe == z.Gruppe && r.Bezeichnung == z.Bezeichnung) {
                // Group and text are unchanged, so neither the sort order nor the index needs
                // touching.
                r = z;
                return;
            }
        auto pos = std::upper_bound(c.zeilen.begin(), c.zeilen.end(), z, [](const auto &a, const auto &b) {
            const int v = QString::compare(a.Bezeichnung, b.Bezeichnung);
            return v != 0 ? v < 0 : QString::compare(a.Gruppe, b.Gruppe) < 0;
        });
        c.zeilen.insert(pos, z);
        // The index stores row numbers, and an insertion shifts those behind it: a new row at 3
        // turns the old 3 into 4. Hence it is rebuilt in full.
        c.nachGruppe.clear();
        for (int i = 0; i < c.zeilen.size(); ++i) {
            auto &g = c.nachGruppe[c.zeilen[i].Gruppe];
            if (!g.contains(c.zeilen[i].Bezeichnung))
                g.insert(c.zeilen[i].Bezeichnung, i);
        }
        return;
    }
}

// Gives the row for a text, or null. A plain group goes through the index; one containing "%" or
// "_" needs a scan, where the first hit is the matching group that sorts lowest. An underscore
// meant literally also takes the scan and matches any character there.
const TUebersetzungZeile *TUebersetzung::finden(const QString &sprache, const QString &gruppe, const QString &text)
{
    const Sprachcache *c = cache(sprache);
    if (!gruppe.contains(u'%') && !gruppe.contains(u'_')) {
        auto g = c->nachGruppe.constFind(gruppe);
        if (g == c->nachGruppe.cend())
            return nullptr;
        auto t = g->constFind(text);
        return t == g->cend() ? nullptr : &c->zeilen[*t];
    }
    for (const auto &z : c->zeilen)
        if (z.Bezeichnung == text && LikeTrifft(gruppe, z.Gruppe))
            return &z;
    return nullptr;
}

QString TUebersetzung::TextUebersetzen(const QString &gruppe, const QString &text)
{
    if (text.isEmpty() || !m_quelle)
        return text;
    try {
        if (!tabelleDa())
            return text;
        const TUebersetzungZeile *z = finden(UiUmgebung().Sprache, gruppe, text);
        // A row without a replacement counts as untranslated and yields the original text. The
        // flag AKTIV plays no part in lookups.
        return z && !z->Subst.isEmpty() ? z->Subst : text;
    } catch (const std::exception &) {
        return text;   // a failing lookup leaves the German text
    }
}

QString TUebersetzung::TextZurueckUebersetzen(const QString &gruppe, const QString &uebersetzung)
{
    if (uebersetzung.isEmpty() || !m_quelle)
        return uebersetzung;
    try {
        if (!tabelleDa())
            return uebersetzung;
        // Replacements are not indexed, so this scans all rows. When several texts share one
        // replacement, the one that sorts first is returned, which need not be the one originally
        // translated.
        for (const auto &z : cache(UiUmgebung().Sprache)->zeilen)
            if (z.Subst == uebersetzung && LikeTrifft(gruppe, z.Gruppe))
                return z.Bezeichnung;
    } catch (const std::exception &) {
    }
    return uebersetzung;
}

// Registers a text of the program. Normally only missing texts are added, as inactive rows. In
// clean-up mode a found row is set active with its replacement kept, and a missing one is added
// active; rows still inactive afterwards were not met and can go through InaktiveLoeschen. Groups
// are compared exactly here, without wildcards, and database failures reach the caller.
void TUebersetzung::TextEintragen(const QString &sprache, const QString &gruppe, const QString &text)
{
    if (text.isEmpty() || !m_quelle)
        return;
    const TUebersetzungZeile *z = nullptr;
    for (const auto &r : cache(sprache)->zeilen)
        if (r.Gruppe == gruppe && r.Bezeichnung == text) {
            z = &r;
            break;
        }
    if (m_bereinigen) {
        // A copy, because z points into the cache that cacheSetzen is about to change.
        TUebersetzungZeile neu = z ? *z : TUebersetzungZeile{gruppe, text, QString(), true};
        if (z && z->Aktiv)
            return;
        neu.Aktiv = true;
        m_quelle->Schreiben(sprache, neu);
        cacheSetzen(sprache, neu);
    } else {
        if (z)
            return;
        const TUebersetzungZeile neu{gruppe, text, QString(), false};
        m_quelle->Schreiben(sprache, neu);
        cacheSetzen(sprache, neu);
    }
}

// Stores a replacement while keeping the row's flag; a new row starts inactive. Note the parameter
// order: the replacement comes before the text.
void TUebersetzung::EintragSpeichern(const QString &sprache, const QString &gruppe, const QString &subst,
                                     const QString &text)
{
    if (text.isEmpty() || !m_quelle)
        return;
    bool aktiv = false;
    for (const auto &r : cache(sprache)->zeilen)
        if (r.Gruppe == gruppe && r.Bezeichnung == text) {
            aktiv = r.Aktiv;
            break;
        }
    const TUebersetzungZeile neu{gruppe, text, subst, aktiv};
    m_quelle->Schreiben(sprache, neu);
    cacheSetzen(sprache, neu);
}

void TUebersetzung::SubstAlleGruppen(const QString &sprache, const QString &text, const QString &subst)
{
    if (!m_quelle)
        return;
    // Dropping the cache before the write means that even a write that throws leaves no stale rows
    // behind; the next lookup reads the database again. The other editor writes below keep the
    // same order.
    CacheLeeren(sprache);
    m_quelle->SubstAlleGruppen(sprache, text, subst);
}

void TUebersetzung::ZeileAendern(const QString &sprache, const TUebersetzungZeile &alt,
                                 const TUebersetzungZeile &neu)
{
    if (!m_quelle)
        return;
    CacheLeeren(sprache);
    m_quelle->Aendern(sprache, alt, neu);
}

void TUebersetzung::ZeileLoeschen(const QString &sprache, const QString &gruppe, const QString &text)
{
    if (!m_quelle)
        return;
    CacheLeeren(sprache);
    m_quelle->Loeschen(sprache, gruppe, text);
}

void TUebersetzung::AlleLoeschen(const QString &sprache)
{
    if (!m_quelle)
        return;
    CacheLeeren(sprache);
    m_quelle->AlleLoeschen(sprache);
}

void TUebersetzung::AktivAlleSetzen(const QString &sprache, bool aktiv)
{
    if (!m_quelle)
        return;
    CacheLeeren(sprache);
    m_quelle->AktivAlleSetzen(sprache, aktiv);
}

void TUebersetzung::InaktiveLoeschen(const QString &sprache)
{
    if (!m_quelle)
        return;
    CacheLeeren(sprache);
    m_quelle->InaktiveLoeschen(sprache);
}

QList<TUebersetzungZeile> TUebersetzung::Zeilen(const QString &sprache)
{
    // Asks the source directly instead of using tabelleDa, so a table that has since vanished
    // gives an empty list even when rows are cached.
    if (!m_quelle || !m_quelle->TabelleVorhanden())
        return {};
    return cache(sprache)->zeilen;
}

TUebersetzung &Uebersetzung()
{
    static TUebersetzung u;
    return u;
}

bool SpracheInstalliert(const QString &sprache)
{
    if (sprache.isEmpty() || sprache == QLatin1String("Standard"))
        return true;
    // Any failure while reading counts as not installed, so callers need no handling of their own.
    try {
        const QList<TUebersetzungZeile> zeilen = Uebersetzung().Zeilen(sprache);
        return std::any_of(zeilen.begin(), zeilen.end(), [](const TUebersetzungZeile &z) { return !z.Subst.isEmpty(); });
    } catch (...) {
        return false;
    }
}

QString SpracheFehltZeile1(const QString &sprache)
{
    return QStringLiteral("Die Sprache %1 ist nicht installiert !").arg(sprache);
}

QString SpracheFehltZeile2()
{
    return QStringLiteral("Die Übersetzungstabelle (Extras, International...) enthält keine Texte für sie.");
}

namespace {
// The list being collected: every lookup made meanwhile is a text of the program.
TTextSammler *g_sammler = nullptr;
} // namespace

QString TextUebersetzen(const QString &gruppe, const QString &text)
{
    // Comes before the International check so that texts are collected even with translation
    // switched off. A group with wildcards is a search pattern and names no group a row could be
    // stored under.
    if (g_sammler && !gruppe.contains(u'%') && !gruppe.contains(u'_'))
        g_sammler->Text(gruppe, text);
    if (!UiUmgebung().International)
        return text;
    return Uebersetzung().TextUebersetzen(gruppe, text);
}

QString TextZurueckUebersetzen(const QString &gruppe, const QString &uebersetzung)
{
    if (!UiUmgebung().International)
        return uebersetzung;
    return Uebersetzung().TextZurueckUebersetzen(gruppe, uebersetzung);
}

// ---------------------------------------------------------------- collecting

void TTextSammler::FormTexteSammeln(QWidget *form, const QString &gruppe)
{
    // findChildren descends through all levels, so nested panels are covered. Empty captions need
    // no check here because TextEintragen ignores them.
    if (!form)
        return;
    Text(gruppe, form->windowTitle());
    for (QLabel *l : form->findChildren<QLabel *>())
        Text(gruppe, l->text());
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        Text(gruppe, b->text());
        Text(QStringLiteral("Hinweis"), b->toolTip());
    }
    for (QGroupBox *g : form->findChildren<QGroupBox *>())
        Text(gruppe, g->title());
    for (QTabWidget *t : form->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            Text(gruppe, t->tabText(i));
    for (QMenu *m : form->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (!a->isSeparator())
                Text(QStringLiteral("Menue"), a->text());
    for (QTableView *v : form->findChildren<QTableView *>())
        if (auto *m = v->model())
            for (int c = 0; c < m->columnCount(); ++c)
                Text(QStringLiteral("Tabelle"), m->headerData(c, Qt::Horizontal).toString());
    for (QListWidget *l : form->findChildren<QListWidget *>())
        for (int i = 0; i < l->count(); ++i)
            Text(gruppe, l->item(i)->text());
    for (QTreeWidget *t : form->findChildren<QTreeWidget *>()) {
        // A std::function, since the lambda has to call itself for the children. Only column 0 of
        // each node is collected.
        std::function<void(QTreeWidgetItem *)> knoten = [&](QTreeWidgetItem *it) {
            Text(gruppe, it->text(0));
            for (int i = 0; i < it->childCount(); ++i)
                knoten(it->child(i));
        };
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            knoten(t->topLevelItem(i));
    }
}

namespace {
std::vector<TTexteQuelle> &quellen()
{
    // Created on first use, so sources can be registered from static initialisers of other files
    // whatever order those run in.
    static std::vector<TTexteQuelle> q;
    return q;
}
} // namespace

void TexteQuelleRegistrieren(const TTexteQuelle &q)
{
    quellen().push_back(q);
}

void TexteSammeln(TUebersetzung &u, const QString &sprache)
{
    TTextSammler s(u, sprache);
    // From here until the function is left, lookups through the global TextUebersetzen register
    // their texts as well. The previous collector is kept so that a nested call hands back to it.
    TTextSammler *vorher = std::exchange(g_sammler, &s);
    // Restores the pointer even when a source throws. It is declared after s and so destroyed
    // before it, which keeps g_sammler from ever pointing to a dead collector.
    struct Zurueck {
        TTextSammler *v;
        ~Zurueck() { g_sammler = v; }
    } zurueck{vorher};
    // A source must not register another one while this loop runs: push_back may move the vector's
    // elements under the iteration.
    for (const auto &q : quellen())
        q(s);
}
