/*
 * Runs SQL statements so that failures surface as TDatenbankFehler, and holds bound texts against
 * the widths of their columns before anything is written. A query comes from Vorbereiten, gets its
 * values and goes to Ausfuehren, which takes the statement text apart to pair columns with
 * placeholders, then checks or shortens the texts and executes. Column widths are read once from
 * the Firebird system tables into a cache shared by all threads, which a successful schema change
 * empties. Transaktion and WarteCursor tie a rollback and the wait cursor to a scope.
 */
#include "foundation/ui/sqlhilfe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>

namespace sqlhilfe {

bool TabelleVorhanden(const QString &verbindung, const QString &tabelle)
{
    // The false keeps Qt from opening a closed connection; here that simply counts as "no such
    // table".
    QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    if (!db.isOpen())
        return false;
    const QStringList t = db.tables(QSql::Tables);
    return std::any_of(t.begin(), t.end(),
                       [&](const QString &n) { return n.trimmed().compare(tabelle, Qt::CaseInsensitive) == 0; });
}

namespace {
// Puts the caller's text on a line above the server's, or gives the server's alone when there is
// none.
QString mitText(const QString &fehlertext, const QString &server)
{
    return fehlertext.isEmpty() ? server : fehlertext + QStringLiteral(":\n") + server;
}
} // namespace

QSqlQuery Vorbereiten(const QSqlDatabase &db, const QString &sql, const QString &fehlertext)
{
    if (!db.isOpen())
        throw TDatenbankFehler(mitText(fehlertext, QStringLiteral("Datenbank nicht verbunden")));
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw TDatenbankFehler(mitText(fehlertext, q.lastError().text()));
    return q;
}

QSqlQuery Vorbereiten(const QString &verbindung, const QString &sql)
{
    // An unknown connection name yields an invalid database, which is not open, so the other
    // overload throws.
    return Vorbereiten(QSqlDatabase::database(verbindung, false), sql);
}

// ---- texts against column widths --------------------------------------------------------------

namespace {

// Guards g_breiten; it is held only for the lookup, the insert and the clearing, not while the
// database is queried.
QMutex g_breitenSperre;
QHash<QString, QHash<QString, int>> g_breiten;   // connection, file, table -> column -> width
// One counter per thread, so shortening switched on in one thread leaves the checks of the others
// strict. It counts instead of being a flag so that TexteKuerzen objects can be nested.
thread_local int g_kuerzen = 0;

// Returns an empty map when the query fails, which callers treat as "no widths known". The name
// must arrive in upper case, because the comparison is exact.
QHash<QString, int> breitenLesen(const QSqlDatabase &db, const QString &tabelle)
{
    QHash<QString, int> b;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ?")))
        return b;
    q.addBindValue(tabelle);
    if (!q.exec())
        return b;
    while (q.next()) {
        const int typ = q.value(1).toInt();
        if (typ != 14 && typ != 37)   // CHAR, VARCHAR
            continue;
        // The character length counts characters, the field length bytes; the second only stands
        // in when the first is null.
        const int n = q.value(2).isNull() ? q.value(3).toInt() : q.value(2).toInt();
        if (n > 0)
            b.insert(q.value(0).toString().trimmed().toUpper(), n);
    }
    return b;
}

QHash<QString, int> breiten(const QSqlDatabase &db, const QString &tabelle)
{
    if (!db.isOpen())
        return {};
    const QString t = tabelle.toUpper();
    // The file name is part of the key, so a connection reopened on another database does not get
    // the old widths. The separator keeps neighbouring names from running together: "a" + "bc"
    // differs from "ab" + "c".
    const QString schluessel = db.connectionName() + QChar(0x1f) + db.databaseName() + QChar(0x1f) + t;
    {
        QMutexLocker sperre(&g_breitenSperre);
        const auto it = g_breiten.constFind(schluessel);
        if (it != g_breiten.constEnd())
            return it.value();
    }
    // Read without the lock, so a slow query does not hold up other threads. Two threads may read
    // the same table at once; the later insert replaces the earlier. An empty result is cached
    // too.
    const QHash<QString, int> b = breitenLesen(db, t);
    QMutexLocker sperre(&g_breitenSperre);
    g_breiten.insert(schluessel, b);
    return b;
}

// Counts code points, so a character outside the basic plane counts as one, where QString::size()
// would give 2.
int zeichen(const QString &text) { return static_cast<int>(text.toUcs4().size()); }

// A part of a statement: where it starts in the statement and its text.
struct Teil {
    int start = 0;
    QString text;
};

// Walks s[von, bis) outside quoted texts and names; `schritt` sees each character with the
// bracket depth before it. Returns the first position where `schritt` answers true, else -1.
int durchlaufen(const QString &s, int von, int bis, const std::function<bool(int, QChar, int)> &schritt)
{
    int tiefe = 0;
    QChar zitat;
    for (int i = von; i < bis; ++i) {
        const QChar c = s[i];
        // A doubled quote needs no special case: in 'a''b' the second quote ends the text and the
        // third begins it again at once.
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            zitat = c;
            continue;
        }
        // Called before the depth changes, so a closing bracket is seen with the depth inside it;
        // nachKlammer relies on this.
        if (schritt(i, c, tiefe))
            return i;
        if (c == QLatin1Char('('))
            ++tiefe;
        else if (c == QLatin1Char(')'))
            --tiefe;
    }
    return -1;
}

// Position after the bracket that closes the one at `auf`; -1 when it is not closed.
int nachKlammer(const QString &s, int auf)
{
    // In "(a,(b))" the inner bracket closes at depth 2 and the outer at depth 1, so the result is
    // 7, just past the end. The walk must start on the opening bracket itself, or the depth would
    // be one too low.
    const int zu = durchlaufen(s, auf, static_cast<int>(s.size()),
                               [](int, QChar c, int tiefe) { return c == QLatin1Char(')') && tiefe == 1; });
    return zu < 0 ? -1 : zu + 1;
}

// s[von, bis) split at the commas outside brackets and quotes.
QVector<Teil> teilen(const QString &s, int von, int bis)
{
    QVector<Teil> teile;
    int start = von;
    // "a, f(b, c)" gives "a" and " f(b, c)": the inner comma lies at depth 1, and blanks stay so
    // that each start remains exact. The step answers false to walk to the end.
    durchlaufen(s, von, bis, [&](int i, QChar c, int tiefe) {
        if (c == QLatin1Char(',') && tiefe == 0) {
            teile.push_back({start, s.mid(start, i - start)});
            start = i + 1;
        }
        return false;
    });
    teile.push_back({start, s.mid(start, bis - start)});
    return teile;
}

// Unquoted names become upper case, as Firebird stores them; a quoted name loses only its quotes.
QString bezeichner(QString t)
{
    t = t.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2);
    return t.toUpper();
}

// Positions of the "?" placeholders outside quotes.
QVector<int> fragezeichen(const QString &s)
{
    QVector<int> p;
    durchlaufen(s, 0, static_cast<int>(s.size()), [&](int i, QChar c, int) {
        if (c == QLatin1Char('?'))
            p << i;
        return false;
    });
    return p;
}

// Where the SET list of an UPDATE ends: the first WHERE, ROWS, RETURNING, PLAN or ORDER outside
// brackets and quotes.
int setEnde(const QString &s, int von)
{
    static const QRegularExpression wort(QStringLiteral("^(WHERE|ROWS|RETURNING|PLAN|ORDER)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Depth 0 passes over the WHERE of a subselect: "A = (SELECT B FROM T WHERE C = 1) WHERE ID =
    // ?" ends at the second WHERE. The character before is checked so that a keyword at the end of
    // a longer word does not count.
    const int ende = durchlaufen(s, von, static_cast<int>(s.size()), [&](int i, QChar, int tiefe) {
        return tiefe == 0 && (i == 0 || !s[i - 1].isLetterOrNumber()) && wort.match(QStringView(s).mid(i)).hasMatch();
    });
    return ende < 0 ? static_cast<int>(s.size()) : ende;
}

// The table and the written columns of an INSERT, UPDATE OR INSERT or UPDATE, each with the
// value expression it receives.
bool schreibziel(const QString &sql, QString &tabelle, QStringList &spalten, QVector<Teil> &werte)
{
    static const QRegularExpression einfuegen(
        QStringLiteral("^\\s*(?:UPDATE\\s+OR\\s+)?INSERT\\s+INTO\\s+(\"[^\"]+\"|[A-Za-z_][A-Za-z0-9_$]*)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression aendern(
        QStringLiteral("^\\s*UPDATE\\s+(\"[^\"]+\"|[A-Za-z_][A-Za-z0-9_$]*)\\s+SET\\s"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values(QStringLiteral("^\\s*VALUES\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = einfuegen.match(sql); m.hasMatch()) {
        tabelle = bezeichner(m.captured(1));
        // The pattern ends with the opening bracket, so the last matched character is its
        // position.
        const int auf = static_cast<int>(m.capturedEnd(0)) - 1;
        const int zu = nachKlammer(sql, auf);
        if (zu < 0)
            return false;
        for (const Teil &t : teilen(sql, auf + 1, zu - 1))
            spalten << bezeichner(t.text);
        // Matched on the rest of the statement, so VALUES must follow the column list directly; an
        // INSERT from a SELECT answers false and goes unchecked. The match positions count from
        // zu, which is therefore added back.
        const auto v = values.match(QStringView(sql).mid(zu));
        if (!v.hasMatch())
            return false;
        const int vauf = zu + static_cast<int>(v.capturedEnd(0)) - 1;
        const int vzu = nachKlammer(sql, vauf);
        if (vzu < 0)
            return false;
        werte = teilen(sql, vauf + 1, vzu - 1);
        // Columns and expressions are paired by index, so unequal counts make the pairing useless.
        return werte.size() == spalten.size();
    }
    if (const auto m = aendern.match(sql); m.hasMatch()) {
        tabelle = bezeichner(m.captured(1));
        const int von = static_cast<int>(m.capturedEnd(0));
        for (const Teil &t : teilen(sql, von, setEnde(sql, von))) {
            // The first "=" separates column and value; any later one belongs to the expression.
            const int gleich = static_cast<int>(t.text.indexOf(QLatin1Char('=')));
            if (gleich < 0)
                return false;
            spalten << bezeichner(t.text.left(gleich));
            // The start is shifted past the "=" but still counts from the beginning of the
            // statement, as the placeholder search needs.
            werte.push_back({t.start + gleich + 1, t.text.mid(gleich + 1)});
        }
        return true;
    }
    return false;
}

// A query knows its driver but not its connection name, so the driver pointers are compared.
// Without a match the result is an invalid database, for which no widths are found.
QSqlDatabase verbindungVon(const QSqlQuery &q)
{
    for (const QString &n : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(n, false);
        if (db.driver() == q.driver())
            return db;
    }
    return {};
}

// Holds the texts an INSERT or UPDATE binds against their columns.
void gebundeneTextePruefen(QSqlQuery &q)
{
    const QString sql = q.lastQuery();
    QString tabelle;
    QStringList spalten;
    QVector<Teil> ausdruecke;
    if (!schreibziel(sql, tabelle, spalten, ausdruecke))
        return;
    // Taken from the whole statement, because positional binding numbers every "?", not just those
    // of the written columns.
    const QVector<int> fragen = fragezeichen(sql);
    static const QRegularExpression marke(QStringLiteral("^:[A-Za-z_][A-Za-z0-9_]*$"));
    struct Bindung {
        int pos = -1;
        QString name;
    };
    QStringList pruefSpalten;
    QList<QVariant> werte;
    QVector<Bindung> bindungen;
    for (int i = 0; i < spalten.size(); ++i) {
        const QString a = ausdruecke[i].text.trimmed();
        Bindung b;
        // Only a bare placeholder is checked; literals and expressions such as UPPER(?) are passed
        // over, since the stored text is not the bound one.
        if (a == QLatin1String("?")) {
            // The rank among all "?" is the bind position: in "SET A = 1, B = ?, C = ?" column C
            // is the third column but has position 1.
            const int p = static_cast<int>(sql.indexOf(QLatin1Char('?'), ausdruecke[i].start));
            b.pos = static_cast<int>(std::find(fragen.begin(), fragen.end(), p) - fragen.begin());
        } else if (marke.match(a).hasMatch()) {
            b.name = a;
        } else {
            continue;
        }
        const QVariant w = b.name.isEmpty() ? q.boundValue(b.pos) : q.boundValue(b.name);
        if (w.typeId() != QMetaType::QString || w.isNull())
            continue;
        pruefSpalten << spalten[i];
        werte << w;
        bindungen << b;
    }
    if (pruefSpalten.isEmpty())
        return;
    const QSqlDatabase db = verbindungVon(q);
    // A copy to compare with, so that only values TextePruefen has shortened are bound again.
    QList<QVariant> vorher = werte;
    TextePruefen(db, tabelle, pruefSpalten, werte);
    for (int i = 0; i < werte.size(); ++i) {
        if (werte[i] == vorher[i])
            continue;
        if (bindungen[i].name.isEmpty())
            q.bindValue(bindungen[i].pos, werte[i]);
        else
            q.bindValue(bindungen[i].name, werte[i]);
    }
}

bool schemaAenderung(const QString &sql)
{
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

} // namespace

int Textbreite(const QSqlDatabase &db, const QString &tabelle, const QString &spalte)
{
    // 0 stands for "no width known": a column that is missing or not a text, or a connection that
    // is not open.
    return breiten(db, tabelle).value(spalte.toUpper(), 0);
}

namespace {
QString zuLang(const QString &feldText, int breite)
{
    return QStringLiteral("Der Text für das Feld %1 ist zu lang: höchstens %2 Zeichen sind erlaubt. "
                          "Der Datensatz wurde nicht gespeichert.")
        .arg(feldText)
        .arg(breite);
}
} // namespace

QString ZuLangText(const QString &tabelle, const QString &spalte, int breite)
{
    return zuLang(QStringLiteral("\"%1\" (%2)").arg(spalte.toUpper(), tabelle.toUpper()), breite);
}

QString FeldZuLangText(const QString &feld, int breite) { return zuLang(QStringLiteral("\"%1\"").arg(feld), breite); }

QString AufBreite(const QString &text, int breite)
{
    if (breite <= 0 || zeichen(text) <= breite)
        return text;
    const QList<uint> z = text.toUcs4();
    // Cuts at code points, so a surrogate pair is not halved. The test above guarantees that there
    // are more than `breite` of them.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(z.constData()), breite);
}

void TextePruefen(const QSqlDatabase &db, const QString &tabelle, const QStringList &spalten, QList<QVariant> &werte)
{
    const QHash<QString, int> b = breiten(db, tabelle);
    if (b.isEmpty())
        return;
    // Stops at the shorter list; values that are null or not texts are left alone.
    for (int i = 0; i < spalten.size() && i < werte.size(); ++i) {
        const QVariant &w = werte[i];
        if (w.isNull() || w.typeId() != QMetaType::QString)
            continue;
        const int breite = b.value(spalten[i].toUpper(), 0);
        if (breite <= 0 || zeichen(w.toString()) <= breite)
            continue;
        // Unless shortening is on, the first text that is too long throws, and `werte` is still
        // unchanged then.
        if (!TexteKuerzen::Aktiv())
            throw TDatenbankFehler(ZuLangText(tabelle, spalten[i], breite));
        werte[i] = AufBreite(w.toString(), breite);
    }
}

void TextbreitenVergessen()
{
    QMutexLocker sperre(&g_breitenSperre);
    // Drops the widths of every connection and table; each is read again at its next use.
    g_breiten.clear();
}

TexteKuerzen::TexteKuerzen() { ++g_kuerzen; }
TexteKuerzen::~TexteKuerzen() { --g_kuerzen; }
bool TexteKuerzen::Aktiv() { return g_kuerzen > 0; }

// Checks the texts first, so one that is too long stops the statement before the server sees it.
void Ausfuehren(QSqlQuery &q, const QString &fehlertext)
{
    try {
        gebundeneTextePruefen(q);
    } catch (const TDatenbankFehler &e) {
        // Thrown again to put the caller's text in front, as with server errors.
        throw TDatenbankFehler(fehlertext.isEmpty() ? e.Text() : mitText(fehlertext, e.Text()));
    }
    const bool ddl = schemaAenderung(q.lastQuery());
    if (!q.exec())
        throw TDatenbankFehler(mitText(fehlertext, q.lastError().text()));
    // Only after success: a changed column may have a new width, while a failed statement left the
    // schema as it was.
    if (ddl)
        TextbreitenVergessen();
}

// In Firebird "=" ignores trailing blanks, so 'AB' equals 'AB '; comparing the lengths tells them
// apart. The cast gives the second placeholder a type. The condition holds two placeholders for
// one value, which GenauBinden fills.
QString Genau(const char *spalte, int laenge)
{
    return QStringLiteral("%1 = ? AND CHAR_LENGTH(%1) = CHAR_LENGTH(CAST(? AS VARCHAR(%2)))")
        .arg(QLatin1String(spalte))
        .arg(laenge);
}

// Binds by position, so it must be called exactly when the condition's two placeholders are next
// in line.
void GenauBinden(QSqlQuery &q, const QString &wert)
{
    q.addBindValue(wert);
    q.addBindValue(wert);
}

Transaktion::Transaktion(const QString &verbindung) : m_verbindung(verbindung)
{
    QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    if (!db.isOpen())
        throw TDatenbankFehler(QStringLiteral("Datenbank nicht verbunden"));
    // When no transaction could be started this is false, and Commit and the destructor then do
    // nothing.
    m_eigene = db.transaction();
}

Transaktion::~Transaktion()
{
    // Still set here means Commit was not reached or failed, for example because an exception left
    // the scope; the changes are then undone.
    if (m_eigene)
        QSqlDatabase::database(m_verbindung, false).rollback();
}

void Transaktion::Commit()
{
    if (!m_eigene)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    if (!db.commit())
        throw TDatenbankFehler(db.lastError().text());
    // Cleared only after a successful commit; if the commit throws, the destructor still rolls
    // back.
    m_eigene = false;
}

// In a program without a graphical application object the cast gives null, and no cursor is
// touched.
WarteCursor::WarteCursor() : m_aktiv(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (m_aktiv)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WarteCursor::~WarteCursor()
{
    // Override cursors form a stack, so each set needs exactly one restore; m_aktiv keeps the two
    // paired, also when objects are nested.
    if (m_aktiv)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace sqlhilfe
