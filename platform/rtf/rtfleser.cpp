/*
 * Turns RTF bytes into the contents of a QTextDocument in one forward pass. Plain characters and
 * escapes go to zeichen(), which sends them where the current group's destination points: the text
 * buffer, the font or colour table, or a picture's hex digits. Control words go through
 * steuerung() to wortAusfuehren(), which changes the entry on top of the group stack. Buffered
 * text takes its format from that entry, so textAusgeben() has to run before the format changes or
 * the group is popped.
 */
#include "platform/rtf/rtfleser.h"

#include "foundation/cp1252.h"

#include <QColor>
#include <cctype>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVector>

namespace {

// Character format of one group. Font -1 falls back to the \deff font, sizes are in half points
// (24 is 12 pt), and colour 0 sets no colour.
struct Zeichenzustand {
    int schrift = -1;
    int halbpunkte = 24;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int farbe = 0;
    int hintergrund = 0;
    int uc = 1;                 // characters skipped after \u
};

enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle, Bild };

// Pushed as a copy on an opening brace and dropped on the closing one, which brings back the outer
// format and destination without any undo code.
struct Gruppe {
    Zeichenzustand z;
    Ziel ziel = Ziel::Text;
};

class Leser {
public:
    Leser(const QByteArray &daten, QTextDocument &dok) : m_d(daten), m_dok(dok), m_cursor(&dok) {}

    RtfErgebnis lesen()
    {
        RtfErgebnis e;
        if (!m_d.startsWith("{\\rtf")) {
            e.fehler = QStringLiteral("Die Datei ist kein RTF-Text.");
            return e;
        }
        m_dok.clear();
        m_cursor = QTextCursor(&m_dok);
        // This base entry lies below the file's own outer group, so g() is valid from the start. A
        // closing brace too many removes it and ends the loop.
        m_gruppen.append(Gruppe{});
        m_block = QTextBlockFormat();
        m_cursor.setBlockFormat(m_block);
        while (m_pos < m_d.size()) {
            const char c = m_d.at(m_pos);
            if (c == '{') {
                ++m_pos;
                textAusgeben();
                m_gruppen.append(m_gruppen.last());
                m_gruppeNeu = true;
            } else if (c == '}') {
                ++m_pos;
                // The buffered text belongs to the closing group, so it is written while that
                // group's format is still on the stack.
                textAusgeben();
                gruppeEnde();
                if (m_gruppen.isEmpty())
                    break;
            } else if (c == '\\') {
                ++m_pos;
                steuerung();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else {
                ++m_pos;
                zeichen(cp1252::decodeChar(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
            }
        }
        textAusgeben();
        e.ok = true;
        e.bilder = m_bilder;
        e.bilderUebersprungen = m_uebersprungen;
        return e;
    }

private:
    Gruppe &g() { return m_gruppen.last(); }

    void gruppeEnde()
    {
        if (m_gruppen.isEmpty())
            return;
        const Gruppe alt = m_gruppen.takeLast();
        if (alt.ziel == Ziel::Bild)
            bildEinfuegen();
        // A font entry may end with its group instead of a semicolon. schriftEintragen() sets the
        // number back to -1, so an entry already stored is not stored again.
        if (alt.ziel == Ziel::Schrifttabelle && m_schriftNr >= 0 && !m_schriftName.isEmpty())
            schriftEintragen();
    }

    // ch is the decoded character, roh the source byte. Hex escapes and named characters pass 0
    // for roh, so they cannot count as hex digits of a picture.
    void zeichen(QChar ch, unsigned char roh)
    {
        m_gruppeNeu = false;
        if (m_ueberspringen > 0) {
            --m_ueberspringen;
            return;
        }
        switch (g().ziel) {
        case Ziel::Text:
            m_text += ch;
            break;
        case Ziel::Schrifttabelle:
            if (ch == QLatin1Char(';'))
                schriftEintragen();
            else
                m_schriftName += ch;
            break;
        case Ziel::Farbtabelle:
            if (ch == QLatin1Char(';')) {
                // A semicolon closes one entry. In "\colortbl ;\red255\green0\blue0;" the first
                // entry has no components and becomes an invalid colour at index 0, and red gets
                // index 1.
                m_farben.append(m_farbeGesetzt ? QColor(m_rot, m_gruen, m_blau) : QColor());
                m_rot = m_gruen = m_blau = 0;
                m_farbeGesetzt = false;
            }
            break;
        case Ziel::Bild:
            if (std::isxdigit(roh))
                m_bildHex.append(static_cast<char>(roh));
            break;
        case Ziel::Ueberspringen:
            break;
        }
    }

    void schriftEintragen()
    {
        m_schriften.insert(m_schriftNr, m_schriftName.trimmed());
        m_schriftName.clear();
        m_schriftNr = -1;
    }

    // Font and colour numbers are resolved at insertion. An unlisted font sets no family, and a
    // colour number that is 0, outside the table or without components sets no colour.
    QTextCharFormat format()
    {
        const Zeichenzustand &z = g().z;
        QTextCharFormat f;
        const QString name = m_schriften.value(z.schrift < 0 ? m_standardSchrift : z.schrift);
        if (!name.isEmpty())
            f.setFontFamilies({name});
        f.setFontPointSize(z.halbpunkte / 2.0);
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unterstrichen);
        if (z.farbe > 0 && z.farbe < m_farben.size() && m_farben.at(z.farbe).isValid())
            f.setForeground(m_farben.at(z.farbe));
        if (z.hintergrund > 0 && z.hintergrund < m_farben.size() && m_farben.at(z.hintergrund).isValid())
            f.setBackground(m_farben.at(z.hintergrund));
        return f;
    }

    void textAusgeben()
    {
        if (m_text.isEmpty())
            return;
        m_cursor.insertText(m_text, format());
        m_text.clear();
    }

    // The new block takes over m_block, since alignment and indents stay in force from paragraph
    // to paragraph until \pard.
    void absatz()
    {
        textAusgeben();
        m_cursor.insertBlock(m_block, format());
    }

    void blockformatSetzen()
    {
        textAusgeben();
        m_cursor.setBlockFormat(m_block);
    }

    // Runs when the picture's group closes. Data not marked as PNG or JPEG, or that QImage cannot
    // decode, is counted as skipped and places nothing; the digits are emptied either way.
    void bildEinfuegen()
    {
        const QByteArray daten = QByteArray::fromHex(m_bildHex);
        m_bildHex.clear();
        QImage bild;
        if (!m_bildLesbar || !bild.loadFromData(daten)) {
            ++m_uebersprungen;
            return;
        }
        const QString name = QStringLiteral("rtfbild%1").arg(++m_bilder);
        m_dok.addResource(QTextDocument::ImageResource, QUrl(name), bild);
        QTextImageFormat f;
        f.setName(name);
        // twips to pixels at 96 dpi
        if (m_bildBreite > 0 && m_bildHoehe > 0) {
            // An inch is 1440 twips or 96 pixels, so 15 twips make a pixel: \picwgoal3000 gives a
            // width of 200.
            f.setWidth(m_bildBreite / 15.0);
            f.setHeight(m_bildHoehe / 15.0);
        }
        m_cursor.insertImage(f);
    }

    void steuerung()
    {
        if (m_pos >= m_d.size())
            return;
        const char c = m_d.at(m_pos);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            switch (c) {
            case '\\': case '{': case '}':
                zeichen(QChar::fromLatin1(c), static_cast<unsigned char>(c));
                return;
            case '~':
                zeichen(QChar(0x00A0), 0);
                return;
            case '_':
                zeichen(QChar(0x2011), 0);
                return;
            case '-':
                return;
            case '*':
                // unknown destinations are skipped; pictures inside \*\shppict are read
                m_sternGruppe = true;
                return;
            case '\'': {
                if (m_pos + 2 <= m_d.size()) {
                    bool ok = false;
                    // Two hex digits give one Windows-1252 byte: \'e4 is 0xE4, an "ä". Digits that
                    // do not parse are passed over without output.
                    const int wert = m_d.mid(m_pos, 2).toInt(&ok, 16);
                    m_pos += 2;
                    if (ok)
                        zeichen(cp1252::decodeChar(static_cast<unsigned char>(wert)), 0);
                }
                return;
            }
            case '\r': case '\n':
                absatz();
                return;
            default:
                return;
            }
        }
        const qsizetype anfang = m_pos;
        while (m_pos < m_d.size() && std::isalpha(static_cast<unsigned char>(m_d.at(m_pos))))
            ++m_pos;
        const QByteArray wort = m_d.mid(anfang, m_pos - anfang);
        bool hatZahl = false;
        int zahl = 0;
        const qsizetype zahlAnfang = m_pos;
        // A minus sign belongs to the number, as in \fi-360. A lone minus or a value too large for
        // int leaves hatZahl false and zahl 0.
        if (m_pos < m_d.size() && (m_d.at(m_pos) == '-' || std::isdigit(static_cast<unsigned char>(m_d.at(m_pos))))) {
            ++m_pos;
            while (m_pos < m_d.size() && std::isdigit(static_cast<unsigned char>(m_d.at(m_pos))))
                ++m_pos;
            zahl = m_d.mid(zahlAnfang, m_pos - zahlAnfang).toInt(&hatZahl);
        }
        // One blank after the word is its delimiter; a second one would be text.
        if (m_pos < m_d.size() && m_d.at(m_pos) == ' ')
            ++m_pos;
        wortAusfuehren(wort, hatZahl, zahl);
    }

    void zielSetzen(Ziel z)
    {
        textAusgeben();
        g().ziel = z;
    }

    void wortAusfuehren(const QByteArray &w, bool hatZahl, int n)
    {
        // \* applies only to the word right after it, so the flag is cleared even when that word
        // is then ignored.
        const bool stern = m_sternGruppe;
        m_sternGruppe = false;
        // A switch is on without a number or with one other than 0: \b and \b1 turn bold on, \b0
        // turns it off.
        const bool an = !hatZahl || n != 0;
        Zeichenzustand &z = g().z;
        if (g().ziel == Ziel::Ueberspringen)
            return;
        // \bin moves m_pos past its n raw bytes, because braces or backslashes among them would
        // otherwise be parsed. The jump stops at the end of the data.
        if (g().ziel == Ziel::Bild) {
            if (w == "pngblip" || w == "jpegblip")
                m_bildLesbar = true;
            else if (w == "picwgoal")
                m_bildBreite = n;
            else if (w == "pichgoal")
                m_bildHoehe = n;
            else if (w == "bin" && n > 0)
                m_pos = qMin<qsizetype>(m_d.size(), m_pos + n);   // binary picture data is not read
            return;
        }
        if (g().ziel == Ziel::Schrifttabelle) {
            if (w == "f") {
                m_schriftNr = n;
                m_schriftName.clear();
            } else if (w == "panose" || w == "falt") {
                g().ziel = Ziel::Ueberspringen;
            }
            return;
        }
        if (g().ziel == Ziel::Farbtabelle) {
            if (w == "red") { m_rot = n; m_farbeGesetzt = true; }
            else if (w == "green") { m_gruen = n; m_farbeGesetzt = true; }
            else if (w == "blue") { m_blau = n; m_farbeGesetzt = true; }
            return;
        }
        // Returning ahead of the check of stern leaves this group's destination as it is, so the
        // nested picture is reached. The \nonshppict copy is skipped below, which keeps the
        // picture from appearing twice.
        if (w == "shppict")
            return;   // its \pict is read
        if (w == "pict") {
            zielSetzen(Ziel::Bild);
            // Reset for each picture, so one without a type or size word does not inherit those of
            // the last.
            m_bildHex.clear();
            m_bildLesbar = false;
            m_bildBreite = m_bildHoehe = 0;
            return;
        }
        // An unhandled word after \*, or a destination listed here, silences the rest of its
        // group. Nested groups stay silent too, as they copy the destination.
        if (stern || w == "stylesheet" || w == "info" || w == "nonshppict" || w == "header" || w == "footer"
            || w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "pntext"
            || w == "listtable" || w == "listoverridetable" || w == "rsidtbl" || w == "generator"
            || w == "xmlnstbl" || w == "themedata" || w == "colorschememapping" || w == "latentstyles"
            || w == "datastore" || w == "object" || w == "fldinst" || w == "filetbl" || w == "revtbl") {
            zielSetzen(Ziel::Ueberspringen);
            return;
        }
        if (w == "fonttbl") { zielSetzen(Ziel::Schrifttabelle); return; }
        if (w == "colortbl") { zielSetzen(Ziel::Farbtabelle); return; }
        if (w == "deff") { m_standardSchrift = n; return; }
        if (w == "par") { absatz(); return; }
        if (w == "line") { zeichen(QChar::LineSeparator, 0); return; }
        if (w == "tab") { zeichen(QLatin1Char('\t'), 0); return; }
        if (w == "pard") {
            m_block = QTextBlockFormat();
            blockformatSetzen();
            return;
        }
        if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            m_block.setAlignment(w == "qc" ? Qt::AlignHCenter : w == "qr" ? Qt::AlignRight
                                 : w == "qj" ? Qt::AlignJustify : Qt::AlignLeft);
            blockformatSetzen();
            return;
        }
        if (w == "li") { m_block.setLeftMargin(n / 15.0); blockformatSetzen(); return; }
        if (w == "ri") { m_block.setRightMargin(n / 15.0); blockformatSetzen(); return; }
        if (w == "fi") { m_block.setTextIndent(n / 15.0); blockformatSetzen(); return; }
        if (w == "sb") { m_block.setTopMargin(n / 15.0); blockformatSetzen(); return; }
        if (w == "sa") { m_block.setBottomMargin(n / 15.0); blockformatSetzen(); return; }
        if (w == "u" && hatZahl) {
            zeichen(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n)), 0);
            // Set after zeichen(), which would otherwise drop the character itself.
            m_ueberspringen = z.uc;
            return;
        }
        if (w == "uc") { z.uc = n; return; }
        if (w == "emdash") { zeichen(QChar(0x2014), 0); return; }
        if (w == "endash") { zeichen(QChar(0x2013), 0); return; }
        if (w == "bullet") { zeichen(QChar(0x2022), 0); return; }
        if (w == "lquote") { zeichen(QChar(0x2018), 0); return; }
        if (w == "rquote") { zeichen(QChar(0x2019), 0); return; }
        if (w == "ldblquote") { zeichen(QChar(0x201C), 0); return; }
        if (w == "rdblquote") { zeichen(QChar(0x201D), 0); return; }

        // character formatting: flush the text in the old format first
        textAusgeben();
        if (w == "plain") {
            // The fallback count is not character formatting, so it survives the reset.
            const int uc = z.uc;
            z = Zeichenzustand{};
            z.uc = uc;
        } else if (w == "f") {
            z.schrift = n;
        } else if (w == "fs") {
            // 0 or less gives 12 pt; the cap of 2000 half points is 1000 pt.
            z.halbpunkte = n > 0 ? qMin(n, 2000) : 24;
        } else if (w == "b") {
            z.fett = an;
        } else if (w == "i") {
            z.kursiv = an;
        } else if (w == "ul") {
            z.unterstrichen = an;
        } else if (w == "ulnone") {
            z.unterstrichen = false;
        } else if (w == "cf") {
            z.farbe = n;
        } else if (w == "cb" || w == "highlight" || w == "chcbpat") {
            z.hintergrund = n;
        }
    }

    // Only referenced, so the bytes must outlive the reader.
    const QByteArray &m_d;
    QTextDocument &m_dok;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    QVector<Gruppe> m_gruppen;
    QTextBlockFormat m_block;
    QString m_text;
    bool m_gruppeNeu = false;
    bool m_sternGruppe = false;
    int m_ueberspringen = 0;
    // font table
    QHash<int, QString> m_schriften;
    int m_schriftNr = -1;
    QString m_schriftName;
    int m_standardSchrift = 0;
    // colour table
    QVector<QColor> m_farben;
    int m_rot = 0, m_gruen = 0, m_blau = 0;
    bool m_farbeGesetzt = false;
    // picture
    QByteArray m_bildHex;
    bool m_bildLesbar = false;
    int m_bildBreite = 0, m_bildHoehe = 0;
    int m_bilder = 0;
    int m_uebersprungen = 0;
};

} // namespace

// lesen() refuses a text before it touches the document, so the emptying on failure happens here.
// Text that breaks off inside a group still gives ok = true.
RtfErgebnis RtfLesen(const QByteArray &rtf, QTextDocument &dokument)
{
    Leser l(rtf, dokument);
    RtfErgebnis e = l.lesen();
    if (!e.ok)
        dokument.clear();
    return e;
}

RtfErgebnis RtfDateiLesen(const QString &pfad, QTextDocument &dokument)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        dokument.clear();
        RtfErgebnis e;
        e.fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad);
        return e;
    }
    // The temporary from readAll() lives until the call has returned, which is as long as Leser
    // needs its reference.
    return RtfLesen(f.readAll(), dokument);
}
