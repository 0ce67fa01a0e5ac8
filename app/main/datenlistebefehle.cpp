/*
 * Carries out the data list's bulk commands and its filter. Deleting ticked rows and importing
 * work on the table interface inside one transaction, so a failure leaves no half-done change. A
 * filter text is split into tokens, read into a tree of nodes and evaluated per record.
 * TDatenmengeListe joins both halves: it implements the table on a data set and maps list rows to
 * records through the filter, a mapping that has to be rebuilt after each change of the data.
 */
#include "app/main/datenlistebefehle.h"

#include "data/settings/einstellungen.h"

#include <QHash>
#include <algorithm>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <exception>

namespace {

// Runs `arbeit` in one transaction: commit when it returns true, roll back when it returns
// false or raises.
template <class F>
bool inTransaktion(IDatenlisteTabelle &t, F &&arbeit)
{
    t.TransaktionStarten();
    try {
        if (!arbeit()) {
            t.TransaktionRollback();
            return false;
        }
    } catch (...) {
        t.TransaktionRollback();
        // The caller still gets the exception, and can put its own state back.
        throw;
    }
    t.TransaktionCommit();
    return true;
}

// Without a progress callback the work goes on; otherwise its answer decides.
bool weiter(const TDatenlisteSchritte &s, int erledigt, int gesamt)
{
    return !s.Fortschritt || s.Fortschritt(erledigt, gesamt);
}

void entfernt(const TDatenlisteSchritte &s, int zeile)
{
    if (s.DatensatzEntfernt)
        s.DatensatzEntfernt(zeile);
}

// The last column with the caption, -1 when none.
int spalte(const QStringList &spalten, std::initializer_list<const char *> titel)
{
    int gefunden = -1;
    for (int i = 0; i < spalten.size(); ++i)
        for (const char *t : titel)
            if (spalten[i] == QString::fromUtf8(t))
                gefunden = i;
    return gefunden;
}

// A column that was not found (-1) and a row shorter than the header both read as empty text.
QString zelle(const QStringList &zeile, int spalte)
{
    return spalte >= 0 && spalte < zeile.size() ? zeile[spalte] : QString();
}

} // namespace

// Deletes in one pass and keeps `marken` in step with the rows, so that mark p belongs to row p at
// every step. Returns the number of deleted rows, 0 when nothing is ticked or the table is empty.
int MarkierteZeilenLoeschen(IDatenlisteTabelle &t, QList<bool> &marken, const TDatenlisteSchritte &s)
{
    if (!marken.contains(true) || t.Anzahl() == 0)
        return 0;
    // A rollback brings the rows back, so the ticks need their old state as well.
    const QList<bool> vorher = marken;
    const int gesamt = t.Anzahl();
    int geloescht = 0;
    try {
        inTransaktion(t, [&] {
            int p = 0;
            // After a deletion the next row moves up to p, so p advances only past rows that stay.
            // With the marks 1,0,1 row 0 goes, the middle row is kept as row 0, and the last one
            // is deleted at p = 1.
            while (p < marken.size() && p < t.Anzahl()) {
                if (marken[p]) {
                    // Reported before the deletion, while the number still denotes this row.
                    entfernt(s, p);
                    t.ZeileLoeschen(p);
                    marken.removeAt(p);
                    ++geloescht;
                } else {
                    ++p;
                }
                weiter(s, p, gesamt);
            }
            return true;
        });
    } catch (...) {
        marken = vorher;
        throw;
    }
    return geloescht;
}

// Imports the chosen lines one by one: known records are skipped, missing key fields are
// generated, and the remaining columns go to the fields whose titles match. The report tells
// inserted from skipped lines.
TImportBericht DatenImportieren(IDatenlisteTabelle &t, const TImportAuftrag &a, const std::function<bool()> &ersetzenFragen,
                                const TDatenlisteSchritte &s)
{
    TImportBericht b;
    const bool adressen = t.Name() == QStringLiteral("ADRESSEN");
    const int sNummer = spalte(a.Spalten, {"Nummer", "Adressnr."});
    const int sKurzname = spalte(a.Spalten, {"Kurzname"});
    const int sName = spalte(a.Spalten, {"Name"});
    const int sVorname = spalte(a.Spalten, {"Vorname"});
    const int sGruppe = spalte(a.Spalten, {"Adressgruppe"});
    const int sArt = spalte(a.Spalten, {"Adressart"});
    const int sPass = adressen ? spalte(a.Spalten, {"Passnr."}) : -1;
    // Checked before the transaction, so a refused import has neither asked nor deleted anything.
    if (adressen && sGruppe < 0) {
        b.Ergebnis = TImportAusgang::KeineAdressgruppe;
        return b;
    }
    const int von = std::max(1, a.Von);
    const int bis = std::min<int>(a.Bis, a.Zeilen.size());
    const int gesamt = std::max(0, a.Bis - a.Von + 1);
    weiter(s, 0, gesamt);

    // The order of the conditions matters: the question is put only when replacing was requested
    // and there are rows to lose. Without a callback, or with a refusal, the lines are added to
    // the existing rows.
    const bool ersetzen = !a.Hinzufuegen && t.Anzahl() > 0 && ersetzenFragen && ersetzenFragen();
    const int stellen = adressen ? StellenAdressnr : StellenNummer;
    const bool ganz = inTransaktion(t, [&] {
        if (ersetzen)
            while (t.Anzahl() > 0) {
                entfernt(s, 0);
                t.ZeileLoeschen(0);
            }
        for (int n = von; n <= bis; ++n) {
            const QStringList &z = a.Zeilen[n - 1];
            // A line counts as present when its number, short name or pass number is already in
            // the table. An address without a group is skipped in the same way and raises the same
            // counter.
            const bool vorhanden = (sNummer >= 0 && t.WertVorhanden(QStringLiteral("NUMMER"), zelle(z, sNummer))) ||
                                   (sKurzname >= 0 && t.WertVorhanden(QStringLiteral("KURZNAME"), zelle(z, sKurzname))) ||
                                   (sPass >= 0 && t.PassnummerVorhanden(zelle(z, sPass))) ||
                                   (adressen && zelle(z, sGruppe).isEmpty());
            if (vorhanden) {
                ++b.Uebersprungen;
                continue;
            }
            QMap<QString, QVariant> felder;
            // Generated values stand in only for columns the file lacks altogether; an empty cell
            // in an existing column does not trigger them.
            if (sNummer < 0 && t.FeldVorhanden(QStringLiteral("NUMMER")))
                felder[QStringLiteral("NUMMER")] = t.NaechsteNummer(stellen);
            if (sKurzname < 0 && (sName >= 0 || sVorname >= 0) && t.FeldVorhanden(QStringLiteral("KURZNAME")))
                felder[QStringLiteral("KURZNAME")] = t.KurznameBilden(zelle(z, sVorname), zelle(z, sName));
            // The address type follows from the line's group; without a group column it is set to
            // NULL.
            if (sArt < 0 && t.FeldVorhanden(QStringLiteral("ADRESSART")))
                felder[QStringLiteral("ADRESSART")] =
                    sGruppe >= 0 ? QVariant(t.GruppenAdressart(zelle(z, sGruppe))) : QVariant();
            // Columns find their field by title, the first match in the layout winning. A column
            // whose title is not in the layout is ignored.
            for (int i = 0; i < a.Spalten.size(); ++i)
                for (const TListenfeld &f : a.Layout)
                    if (f.Titel == a.Spalten[i]) {
                        const QString wert = zelle(z, i);
                        // Empty cells are passed as a null value, not as empty text.
                        felder[f.Feld] = wert.isEmpty() ? QVariant() : QVariant(wert);
                        break;
                    }
            t.Einfuegen(felder);
            ++b.Eingefuegt;
            // Asked after the insertion, so the line just read still counts. Cancelling an
            // addition commits the lines so far; cancelling a replacement returns false and rolls
            // back, because the old rows are already deleted by then.
            if (!weiter(s, n - von + 1, gesamt)) {
                b.Ergebnis = TImportAusgang::Abgebrochen;
                return !ersetzen;   // replacing: back to the old rows
            }
        }
        return true;
    });
    // After the rollback none of the inserted lines exist any more. The count of skipped lines
    // stays.
    if (!ganz)
        b.Eingefuegt = 0;
    return b;
}

// Gives an empty string for a list without an entry, as ListenhoeheSchluessel does.
QString SpaltenPrefix(const QString &liste)
{
    static const QMap<QString, QString> prefix{
        {QStringLiteral("Clubdaten"), QStringLiteral("ClubSp")},
        {QStringLiteral("Adressen"), QStringLiteral("AdresseSp")},
        {QStringLiteral("Spielerdaten"), QStringLiteral("SpielerSp")},
        {QStringLiteral("Wettkampfdaten"), QStringLiteral("WettkampfSp")},
        {QStringLiteral("Spieldaten"), QStringLiteral("SpielSp")},
        {QStringLiteral("Training"), QStringLiteral("TrainingSp")},
        {QStringLiteral("Mannschaften"), QStringLiteral("MannschaftSp")},
        {QStringLiteral("Bahnbelegung"), QStringLiteral("BahnbelegungSp")},
        {QStringLiteral("Spielplan"), QStringLiteral("SpielplanSp")},
    };
    return prefix.value(liste);
}

QString ListenhoeheSchluessel(const QString &liste)
{
    static const QMap<QString, QString> schluessel{
        {QStringLiteral("Clubdaten"), QStringLiteral("SplitterClub")},
        {QStringLiteral("Adressen"), QStringLiteral("SplitterAdresse")},
        {QStringLiteral("Spielerdaten"), QStringLiteral("SplitterSpieler")},
        {QStringLiteral("Spieldaten"), QStringLiteral("SplitterSpiel")},
        {QStringLiteral("Wettkampfdaten"), QStringLiteral("SplitterWettk")},
        {QStringLiteral("Training"), QStringLiteral("SplitterTraining")},
        {QStringLiteral("Mannschaften"), QStringLiteral("SplitterMannschaft")},
        {QStringLiteral("Bahnbelegung"), QStringLiteral("SplitterBahnbelegung")},
        {QStringLiteral("Spielplan"), QStringLiteral("SplitterSpielplan")},
    };
    return schluessel.value(liste);
}

// ---- the table's filter ----------------------------------------------------------------------

namespace {

// One piece of the filter text. For Text, `Wert` holds the content without quotes; numbers stay
// text until they are compared. Ende closes the list, so the reader can look at the current token
// without a bounds check.
struct TToken {
    enum TArt { Ende, Klammer, Operator, Text, Zahl, Wort } Art = Ende;
    QString Wert;
};

// Splits the filter text into tokens. A successful result holds at least the Ende token, so an
// empty list means an error, described in `fehler`.
QList<TToken> zerlegen(const QString &a, QString &fehler)
{
    QList<TToken> t;
    int i = 0;
    while (i < a.size()) {
        const QChar c = a[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'(' || c == u')') {
            t.append({TToken::Klammer, QString(c)});
            ++i;
        } else if (c == u'\'') {
            QString w;
            ++i;
            bool zu = false;
            while (i < a.size()) {
                if (a[i] == u'\'') {
                    // Two quotes in a row stand for one quote inside the text: 'a''b' gives a'b.
                    if (i + 1 < a.size() && a[i + 1] == u'\'') {
                        w += u'\'';
                        i += 2;
                        continue;
                    }
                    zu = true;
                    ++i;
                    break;
                }
                w += a[i++];
            }
            if (!zu) {
                fehler = QStringLiteral("Ein Text im Filter ist nicht abgeschlossen.");
                return {};
            }
            t.append({TToken::Text, w});
        } else if (QStringLiteral("<>=!").contains(c)) {
            QString op(c);
            // "=" takes no second character. "==" therefore becomes two operators, and the reader
            // reports a missing value at the second.
            if (i + 1 < a.size() && QStringLiteral("<>=").contains(a[i + 1]) && op != QLatin1String("="))
                op += a[i + 1];
            if (op == QLatin1String("!")) {
                fehler = QStringLiteral("Unbekannter Vergleich im Filter.");
                return {};
            }
            // Advances by the length as written; "!=" is stored as "<>", so the comparison knows
            // one form of unequal.
            i += op.size();
            t.append({TToken::Operator, op == QLatin1String("!=") ? QStringLiteral("<>") : op});
        } else if (c.isDigit() || c == u'-' || c == u'+') {
            // Collects digits, signs, commas and points without checking their order. An unquoted
            // date such as dd.MM.yyyy thus arrives as one token, and vergleichen() decides by the
            // field how to read it.
            QString w;
            while (i < a.size() && (a[i].isDigit() || QStringLiteral(",.-+").contains(a[i])))
                w += a[i++];
            t.append({TToken::Zahl, w});
        } else if (c.isLetter() || c == u'_') {
            QString w;
            // Points belong to the word, so a.b is read as one field name.
            while (i < a.size() && (a[i].isLetterOrNumber() || a[i] == u'_' || a[i] == u'.'))
                w += a[i++];
            t.append({TToken::Wort, w});
        } else {
            fehler = QStringLiteral("Unerwartetes Zeichen \"%1\" im Filter.").arg(c);
            return {};
        }
    }
    t.append({TToken::Ende, QString()});
    return t;
}

bool istWort(const TToken &t, const char *wort)
{
    return t.Art == TToken::Wort && t.Wert.compare(QLatin1String(wort), Qt::CaseInsensitive) == 0;
}

// Recursive reader for the filter grammar: Oder() calls Und(), Und() calls Faktor(), so "and"
// binds tighter than "or". Each returns the index of its node in the list, or -1 after an error,
// and operands are stored before the node that joins them. For a=1 or b=2 and c=3 the comparisons
// become nodes 0, 1 and 2, the "and" of 1 and 2 becomes node 3, and the "or" of 0 and 3 becomes
// node 4, the root.
class TFilterLeser {
public:
    TFilterLeser(const QList<TToken> &t, QList<TListenfilter::TKnoten> &k) : m_t(t), m_k(k) {}
    int Oder()
    {
        int l = Und();
        while (l >= 0 && istWort(m_t[m_p], "or")) {
            ++m_p;
            const int r = Und();
            if (r < 0)
                return -1;
            l = knoten(TListenfilter::TKnoten::Oder, l, r);
        }
        return l;
    }
    // Has to be asked after Oder(), which stops without an error at a token it cannot use, as at
    // the second b in "a=1 b=2".
    bool AmEnde() const { return m_t[m_p].Art == TToken::Ende; }
    QString Fehler;

private:
    int Und()
    {
        int l = Faktor();
        while (l >= 0 && istWort(m_t[m_p], "and")) {
            ++m_p;
            const int r = Faktor();
            if (r < 0)
                return -1;
            l = knoten(TListenfilter::TKnoten::Und, l, r);
        }
        return l;
    }
    int Faktor()
    {
        if (m_t[m_p].Art == TToken::Klammer && m_t[m_p].Wert == QLatin1String("(")) {
            // Limits the recursion before descending; the check in knoten() comes only once the
            // operands have been read.
            if (m_klammern >= FilterTiefeMax)
                return fehler(ZuTief);
            ++m_p;
            ++m_klammern;
            const int k = Oder();
            --m_klammern;
            if (k < 0)
                return -1;
            if (!(m_t[m_p].Art == TToken::Klammer && m_t[m_p].Wert == QLatin1String(")")))
                return fehler("Eine Klammer im Filter ist nicht geschlossen.");
            ++m_p;
            return k;
        }
        // "and" and "or" are reserved and cannot serve as field names.
        if (m_t[m_p].Art != TToken::Wort || istWort(m_t[m_p], "and") || istWort(m_t[m_p], "or"))
            return fehler("Im Filter fehlt ein Feldname.");
        TListenfilter::TKnoten v;
        v.Feld = m_t[m_p++].Wert;
        if (istWort(m_t[m_p], "like"))
            v.Operator = QStringLiteral("LIKE");
        else if (m_t[m_p].Art == TToken::Operator)
            v.Operator = m_t[m_p].Wert;
        else
            return fehler("Im Filter fehlt ein Vergleich.");
        ++m_p;
        const TToken &w = m_t[m_p];
        if (w.Art == TToken::Text)
            v.Wert = w.Wert;
        else if (istWort(w, "true") || istWort(w, "false"))
            v.Wert = istWort(w, "true");
        else if (w.Art == TToken::Zahl)
            v.Wert = w.Wert;   // compared as a number where the field is one
        else
            return fehler("Im Filter fehlt ein Wert.");
        ++m_p;
        // Comparisons get no entry in m_tiefe; the lookup then yields 0, which is their depth.
        m_k.append(v);
        return static_cast<int>(m_k.size()) - 1;
    }
    int knoten(TListenfilter::TKnoten::TArt art, int l, int r)
    {
        // the tree is evaluated recursively: its depth is bounded, not only the brackets'
        const int tiefe = std::max(m_tiefe.value(l), m_tiefe.value(r)) + 1;
        // Chains count as well, because they lean to the left: a and b and c builds depth 1 for
        // the first pair and depth 2 for the whole. The limit therefore also bounds how many terms
        // can follow one another without brackets.
        if (tiefe > FilterTiefeMax)
            return fehler(ZuTief);
        TListenfilter::TKnoten k;
        k.Art = art;
        k.Links = l;
        k.Rechts = r;
        m_k.append(k);
        m_tiefe.insert(static_cast<int>(m_k.size()) - 1, tiefe);
        return static_cast<int>(m_k.size()) - 1;
    }
    static constexpr const char *ZuTief = "Der Filter ist zu tief verschachtelt.";
    QHash<int, int> m_tiefe;   // node -> depth of its subtree (a comparison: 0)
    int m_klammern = 0;
    int fehler(const char *text)
    {
        // The first message is kept, as it belongs to the place where reading stopped.
        if (Fehler.isEmpty())
            Fehler = QString::fromUtf8(text);
        return -1;
    }
    // Both lists are held by reference and must outlive the reader.
    const QList<TToken> &m_t;
    QList<TListenfilter::TKnoten> &m_k;
    // Moves on only past a token that was recognised. Ende is not among them, so the position
    // stays inside the list.
    int m_p = 0;
};

// Accepts a decimal comma or point: "12,5" gives 12.5. With a thousands point, "1.234,5" turns
// into "1.234.5" and is no number.
bool zahlLesen(const QString &text, double &d)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    d = t.toDouble(&ok);
    return ok;
}

// Tries the formats in turn and returns an invalid date when none fits.
QDate datumLesen(const QString &text)
{
    for (const char *f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

// Goes by the type, not the content: a null value of a numeric column is still a number here.
bool istZahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// `c` is a three-way result of which only the sign counts. An operator not listed matches nothing.
bool ergebnis(const QString &op, int c)
{
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String(">="))
        return c >= 0;
    return false;
}

// The way of comparing is chosen in steps: LIKE first, then a true/false value, then a numeric
// field with a readable number, then a date field with a readable date. Whatever is left is
// compared as text.
bool vergleichen(const QVariant &feld, const QString &op, const QVariant &wert)
{
    if (op == QLatin1String("LIKE")) {
        QString muster;
        // "%" stands for any run of characters and "_" for exactly one; other characters are
        // escaped and match literally. "A%_" becomes "A.*.", which needs at least one character
        // after the A.
        for (QChar c : wert.toString())
            muster += c == u'%' ? QStringLiteral(".*") : c == u'_' ? QStringLiteral(".") : QRegularExpression::escape(QString(c));
        const QRegularExpression r(QRegularExpression::anchoredPattern(muster),
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        // A null field matches no pattern, not even "%".
        return !feld.isNull() && r.match(feld.toString()).hasMatch();
    }
    if (wert.typeId() == QMetaType::Bool) {
        // Fields of another type count as true for the text "true" or "1" and as false otherwise.
        // A null field is therefore false and satisfies "= false".
        const bool f = feld.typeId() == QMetaType::Bool ? feld.toBool()
                                                        : feld.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                                                              feld.toString() == QLatin1String("1");
        return ergebnis(op, int(f) - int(wert.toBool()));
    }
    const QString text = wert.toString();
    double a = 0, b = 0;
    // Compares by value: 9 is below 10 here, whereas as text "9" would come after "10".
    if (istZahl(feld) && zahlLesen(text, b)) {
        // For numbers and dates a null field satisfies only "<>".
        if (feld.isNull())
            return op == QLatin1String("<>");
        a = feld.toDouble();
        return ergebnis(op, a < b ? -1 : a > b ? 1 : 0);
    }
    if (feld.typeId() == QMetaType::QDate || feld.typeId() == QMetaType::QDateTime) {
        // A text that is no date leaves this branch and ends in the text comparison.
        const QDate d = datumLesen(text);
        if (d.isValid()) {
            if (feld.isNull())
                return op == QLatin1String("<>");
            // The time of day is dropped, so a timestamp equals its day at any hour.
            const QDate f = feld.toDate();
            return ergebnis(op, f < d ? -1 : f > d ? 1 : 0);
        }
    }
    // Null counts as empty text here, so it satisfies = ''. Unlike LIKE, this comparison
    // distinguishes upper and lower case.
    return ergebnis(op, QString::compare(feld.isNull() ? QString() : feld.toString(), text));
}

} // namespace

// The brackets keep an "or" inside either part from being torn apart by the "and". Both parts must
// be non-empty, since the reader rejects "()" for lack of a field name.
QString FilterVerbinden(const QString &filter, const QString &bedingung)
{
    return QStringLiteral("(%1) and (%2)").arg(filter, bedingung);
}

// Drops the old filter first, so after an error the object has no condition and lets every row
// pass. `fehler` is written only on failure.
bool TListenfilter::Setzen(const QString &ausdruck, QString &fehler)
{
    m_knoten.clear();
    m_wurzel = -1;
    if (ausdruck.trimmed().isEmpty())
        return true;
    const QList<TToken> t = zerlegen(ausdruck, fehler);
    if (t.isEmpty())
        return false;
    QList<TKnoten> k;
    TFilterLeser l(t, k);
    const int w = l.Oder();
    // An expression followed by leftover tokens fails too; the reader has no message of its own
    // for that case.
    if (w < 0 || !l.AmEnde()) {
        fehler = l.Fehler.isEmpty() ? QStringLiteral("Der Filter enthält mehr als einen Ausdruck.") : l.Fehler;
        return false;
    }
    m_knoten = k;
    m_wurzel = w;
    return true;
}

// Evaluates the node and its operands recursively, asking `wert` only for the fields it needs: the
// right side is skipped once the left one decides.
bool TListenfilter::auswerten(int k, const std::function<QVariant(const QString &)> &wert) const
{
    const TKnoten &n = m_knoten[k];
    switch (n.Art) {
    case TKnoten::Und: return auswerten(n.Links, wert) && auswerten(n.Rechts, wert);
    case TKnoten::Oder: return auswerten(n.Links, wert) || auswerten(n.Rechts, wert);
    case TKnoten::Vergleich: return vergleichen(wert(n.Feld), n.Operator, n.Wert);
    }
    return false;
}

// No root means no condition, and every row passes.
bool TListenfilter::Passt(const std::function<QVariant(const QString &)> &wert) const
{
    return m_wurzel < 0 || auswerten(m_wurzel, wert);
}

// ---- on the data module ----------------------------------------------------------------------

#include "data/db/datenbank.h"

namespace {

bool zeileVorhanden(TDatenbank &db, TDbArt art, const QString &tabelle, const QString &feld, const QString &wert)
{
    TAbfrage q(&db, art, tabelle);
    TSchliessen schliessen{q};
    // table and field come from the schema and the fixed names above, the value is bound
    q.SqlSetzen(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :wert").arg(feld, tabelle));
    q.ParameterSetzen(QStringLiteral("wert"), wert);
    q.Oeffnen();
    return !q.Leer();
}

} // namespace

QString TDatenmengeListe::Name() const { return m_daten.Tabelle(); }
int TDatenmengeListe::Anzahl() const
{
    // unfiltered the positions are the data set's own rows, also after it was read again
    return m_gefiltert ? static_cast<int>(m_zeilen.size()) : (m_daten.Offen() ? m_daten.Anzahl() : 0);
}

// Reads the expression into a temporary filter, so a faulty text leaves the current filter and its
// rows untouched. With `gefiltert` false the text is stored without being checked.
bool TDatenmengeListe::FilterSetzen(const QString &ausdruck, bool gefiltert, QString &fehler)
{
    TListenfilter f;
    if (gefiltert && !f.Setzen(ausdruck, fehler))
        return false;
    m_filter = f;
    m_filtertext = ausdruck;
    m_gefiltert = gefiltert;
    Aktualisieren();
    return true;
}

// Rebuilds the map from list rows to records. If records 1 and 4 of five match, m_zeilen holds 1
// and 4, and list row 1 is record 4. Without a filter all records are entered.
void TDatenmengeListe::Aktualisieren()
{
    m_zeilen.clear();
    const int n = m_daten.Offen() ? m_daten.Anzahl() : 0;
    const QStringList &spalten = m_daten.Spalten();
    for (int r = 0; r < n; ++r) {
        // A field name the data set does not know gives a null value, which is compared like any
        // other null, without an error.
        const bool passt = !m_gefiltert || m_filter.Passt([&](const QString &feld) {
            const int i = m_daten.FeldIndex(feld);
            return i >= 0 && i < spalten.size() ? m_daten.Wert(r, i) : QVariant();
        });
        if (passt)
            m_zeilen << r;
    }
}

// Translates a list row into a record number, both counted from 0; -1 for a row outside the list.
int TDatenmengeListe::Datensatz(int zeile) const
{
    if (!m_gefiltert)
        return zeile >= 0 && zeile < Anzahl() ? zeile : -1;
    return zeile >= 0 && zeile < m_zeilen.size() ? m_zeilen[zeile] : -1;
}

QVariant TDatenmengeListe::Wert(int zeile, const QString &feld) const
{
    const int r = Datensatz(zeile), i = m_daten.FeldIndex(feld);
    return r >= 0 && i >= 0 ? m_daten.Wert(r, i) : QVariant();
}

void TDatenmengeListe::ZeileLoeschen(int zeile)
{
    // GeheZu is given the position counted from 1, hence r + 1. If the record cannot be reached,
    // nothing is deleted.
    const int r = Datensatz(zeile);
    if (r < 0 || !m_daten.GeheZu(r + 1))
        return;
    m_daten.Loeschen();
    // Later records have moved up, so the stored numbers would point one too far.
    Aktualisieren();
}

bool TDatenmengeListe::FeldVorhanden(const QString &feld) const { return m_daten.FeldIndex(feld) >= 0; }

bool TDatenmengeListe::WertVorhanden(const QString &feld, const QString &wert)
{
    // Empty values do not count as duplicates, so several lines without a number can be imported.
    // The search runs on the table itself, so rows hidden by the filter are found too.
    if (wert.isEmpty() || !FeldVorhanden(feld))
        return false;
    return zeileVorhanden(m_db, m_daten.Datenbank(), m_daten.Tabelle(), feld, wert);
}

bool TDatenmengeListe::PassnummerVorhanden(const QString &passnummer) { return m_db.PassnummerVorhanden(passnummer); }
QString TDatenmengeListe::NaechsteNummer(int stellen) { return m_db.NaechsteNummer(m_daten.Tabelle(), stellen); }

QString TDatenmengeListe::KurznameBilden(const QString &vorname, const QString &name)
{
    return m_db.KurznameBilden(m_daten.Tabelle(), vorname, name);
}

// Looks the address type up by the group's number; an unknown group gives empty text.
QString TDatenmengeListe::GruppenAdressart(const QString &gruppe)
{
    TAbfrage q(&m_db, TDbArt::Club, QStringLiteral("ADRESSGRUPPE"));
    TSchliessen schliessen{q};
    q.SqlSetzen(QStringLiteral("SELECT ADRESSART FROM ADRESSGRUPPE WHERE NUMMER = :nummer"));
    q.ParameterSetzen(QStringLiteral("nummer"), gruppe);
    q.Oeffnen();
    return q.Leer() ? QString() : q.Wert(0, 0).toString();
}

// Fills and saves a new record, then rebuilds the row map, because the record may or may not pass
// the filter.
void TDatenmengeListe::Einfuegen(const QMap<QString, QVariant> &felder)
{
    m_daten.Anfuegen();
    try {
        for (auto it = felder.begin(); it != felder.end(); ++it)
            m_daten.FeldSetzen(it.key(), it.value());
        m_daten.Speichern();
    } catch (...) {
        // Discards the half-filled record before the exception reaches the import, whose
        // transaction is then rolled back.
        m_daten.Abbrechen();
        throw;
    }
    Aktualisieren();
}

void TDatenmengeListe::TransaktionStarten() { m_db.Transaktion(m_daten.Datenbank()).Starten(); }
void TDatenmengeListe::TransaktionCommit() { m_db.Transaktion(m_daten.Datenbank()).Commit(); }

void TDatenmengeListe::TransaktionRollback()
{
    m_db.Transaktion(m_daten.Datenbank()).Rollback();
    // The data set may still hold rows the rollback has undone. It is read again only after the
    // rollback, and the row map only after that, since it relies on the fresh records.
    m_daten.Schliessen();
    m_daten.Oeffnen();
    Aktualisieren();
}
