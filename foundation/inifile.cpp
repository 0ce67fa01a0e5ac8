/*
 * Turns INI text into sections of lines, answers lookups through indexes of case-folded names and
 * writes the lines back. Loading sorts the lines into sections first and builds the indexes
 * afterwards: section name to its occurrences, and in each section key to line. Reads and writes
 * share findKey, so a write changes the very line a read would return. Edits touch only memory and
 * set the modified flag; saving joins the raw lines, not the parsed values, which is how unknown
 * content survives. The indexes hold plain positions, so each edit has to leave them matching the
 * vectors.
 */
#include "foundation/inifile.h"

#include "foundation/cp1252.h"
#include "foundation/dateischreiben.h"
#include "foundation/germanformat.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <vector>

namespace {

using germanformat::trimBlanks;

// Lookup form of a name: outer blanks and case do not count, so " Port " and "PORT" meet. Stored
// names are trimmed already, which is why other places only fold their case.
QString fold(const QString &name)
{
    return trimBlanks(name).toCaseFolded();
}

// Names that would change the file's structure when written are refused.
bool validSectionName(const QString &name)
{
    // Tested in trimmed form because that is what writeString puts into the header; a name of
    // blanks alone counts as empty.
    const QString t = trimBlanks(name);
    return !t.isEmpty() && !t.contains(u']') && !t.contains(u'\r') && !t.contains(u'\n');
}

bool validKeyName(const QString &name)
{
    // Without the trim, a ";" or "[" behind leading blanks would pass here and the line would be
    // read back as a comment or a header.
    const QString t = trimBlanks(name);
    return !t.isEmpty() && !t.startsWith(u'[') && !t.startsWith(u';') && !t.contains(u'=')
        && !t.contains(u'\r') && !t.contains(u'\n');
}

// A value must stay on its line.
QString oneLine(const QString &value)
{
    QString v = value;
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

} // namespace

struct IniFile::Impl {
    enum Kind { Other, Key };   // Other: blank, comment or malformed line, kept as is
    // A save uses raw alone, so whoever changes value must set raw as well. name and value stay
    // empty for Other lines.
    struct Line {
        Kind kind = Other;
        QString raw;     // the line as read or written
        QString name;    // key name as in the file (trimmed)
        QString value;   // key value (trimmed)
    };
    struct Section {
        QString name;                 // as in the file; empty for the lines before the first section
        QString headerRaw;
        std::vector<Line> lines;
        QHash<QString, int> keys;     // folded key -> first line holding it
        // -1 without keys; a new key goes to lastKey + 1, which is then directly below the header.
        int lastKey = -1;             // index of the last key line

        // Must run after key lines are removed, since positions shift. The first of two equal keys
        // wins: "x=1", "X=2" give x -> 0, while lastKey becomes 1.
        void reindex()
        {
            keys.clear();
            lastKey = -1;
            for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
                const Line &l = lines[static_cast<std::size_t>(i)];
                if (l.kind != Key)
                    continue;
                const QString f = l.name.toCaseFolded();
                if (!keys.contains(f))
                    keys.insert(f, i);
                lastKey = i;
            }
        }
    };

    QString path;
    // The encoding the file was read in; a save writes the same one, so that no character is
    // lost. A new or pure ASCII file is written as Windows-1252 unless a character needs UTF-8.
    cp1252::Kodierung kodierung = cp1252::Kodierung::Ascii;
    bool exists = false;
    bool modified = false;
    std::vector<Section> sections;                    // [0]: the lines before the first section
    // Positions start at 1: the nameless section 0 is not entered, so no lookup reaches it.
    QHash<QString, std::vector<int>> occurrences;     // folded section -> its sections in file order

    Impl() { clear(); }

    // Leaves one nameless section behind, because addParsedLine appends to sections.back() and
    // needs an entry there.
    void clear()
    {
        sections.clear();
        sections.emplace_back();
        occurrences.clear();
    }

    void reindexSections()
    {
        occurrences.clear();
        for (int i = 1; i < static_cast<int>(sections.size()); ++i)
            occurrences[sections[static_cast<std::size_t>(i)].name.toCaseFolded()].push_back(i);
    }

    void parse(const QString &text)
    {
        clear();
        qsizetype start = 0;
        const qsizetype n = text.size();
        while (start < n) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = n;
            // For "a=1\r\nb=2" the break is at 4, stop goes back to 3 and the next line starts at
            // 5. A break at the very end yields no extra empty line.
            qsizetype stop = end;
            if (stop > start && text[stop - 1] == u'\r')
                --stop;
            addParsedLine(text.sliced(start, stop - start));
            start = end + 1;
        }
        for (Section &sec : sections)
            sec.reindex();
        reindexSections();
    }

    // Files one line: a header opens a new section, and whatever else comes joins the section
    // opened last. Indexes are not touched; parse builds them at the end.
    void addParsedLine(const QString &raw)
    {
        const QString t = trimBlanks(raw);
        Line l;
        l.raw = raw;
        if (t.startsWith(u'[')) {
            // A "[" without "]" falls through and is kept as Other, even if it holds "=". Text
            // after the "]" is not part of the name but survives in headerRaw.
            const qsizetype close = t.indexOf(u']');
            if (close > 0) {
                Section sec;
                sec.name = trimBlanks(QStringView(t).sliced(1, close - 1));
                sec.headerRaw = raw;
                sections.push_back(std::move(sec));
                return;
            }
        } else if (!t.isEmpty() && !t.startsWith(u';') && sections.size() > 1) {
            // The first "=" splits, so "a=b=c" has the value "b=c". "k=" is a key with an empty
            // value, which reads as empty and not as the default.
            const qsizetype eq = t.indexOf(u'=');
            if (eq > 0) {   // else malformed: kept, never read
                l.kind = Key;
                l.name = trimBlanks(QStringView(t).first(eq));
                l.value = trimBlanks(QStringView(t).sliced(eq + 1));
            }
        }
        sections.back().lines.push_back(std::move(l));
    }

    // The pointer leads into the hash and holds only until occurrences changes.
    const std::vector<int> *findSections(const QString &section) const
    {
        const auto it = occurrences.constFind(fold(section));
        return it == occurrences.cend() ? nullptr : &it.value();
    }

    // Searches the occurrences in file order and takes the first that has the key. With [A] x=1
    // and a later [a] x=2, y=3, x gives 1 and y gives 3. The pointer ends with the next insertion
    // or removal of lines or sections.
    Line *findKey(const QString &section, const QString &key)
    {
        const std::vector<int> *occ = findSections(section);
        if (!occ)
            return nullptr;
        const QString k = fold(key);
        for (int si : *occ) {
            Section &sec = sections[static_cast<std::size_t>(si)];
            const auto it = sec.keys.constFind(k);
            if (it != sec.keys.cend())
                return &sec.lines[static_cast<std::size_t>(it.value())];
        }
        return nullptr;
    }

    const Line *findKey(const QString &section, const QString &key) const
    {
        return const_cast<Impl *>(this)->findKey(section, key);
    }

    // Ends each line with CRLF, also the last one and those read with a bare LF.
    QByteArray serialize() const
    {
        QString text;
        qsizetype size = 0;
        for (const Section &sec : sections) {
            size += sec.headerRaw.size() + 2;
            for (const Line &l : sec.lines)
                size += l.raw.size() + 2;
        }
        text.reserve(size);
        const QLatin1String crlf("\r\n");
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Section &sec = sections[i];
            if (i > 0)
                text += sec.headerRaw + crlf;
            for (const Line &l : sec.lines)
                text += l.raw + crlf;
        }
        // a character without a Windows-1252 code turns the file into UTF-8, which every
        // reader accepts, rather than being lost
        cp1252::Kodierung k = kodierung;
        // Only the local k changes: kodierung stays, so once such a character is gone, the next
        // save goes by the stored encoding again.
        if ((k == cp1252::Kodierung::Ascii || k == cp1252::Kodierung::Cp1252) && !cp1252::darstellbar(text))
            k = cp1252::Kodierung::Utf8;
        return cp1252::encode(text, k);
    }
};

IniFile::IniFile() : d(std::make_unique<Impl>()) {}

// The result of load is dropped; exists() tells afterwards whether the file was read.
IniFile::IniFile(const QString &path) : IniFile()
{
    load(path);
}

IniFile::~IniFile() = default;

QString IniFile::path() const
{
    return d->path;
}

// Resets everything before opening, so a failed load leaves no old content. The path is kept even
// then, and a later save can create the file there.
bool IniFile::load(const QString &path)
{
    d->path = path;
    d->clear();
    d->modified = false;
    d->exists = false;
    d->kodierung = cp1252::Kodierung::Ascii;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // readAll returns what it got up to a failure, so only error() tells a broken read from a
    // short file.
    if (f.error() != QFileDevice::NoError)
        return false;
    d->exists = true;
    d->parse(cp1252::decodeUtf8OrCp1252(bytes, d->kodierung));
    return true;
}

// The flags change only after the write succeeded; after a failure modified() still reports the
// unsaved edits.
bool IniFile::save(QString *fehler)
{
    if (d->path.isEmpty()) {
        if (fehler)
            *fehler = SchreibfehlerText(d->path, QStringLiteral("Kein Dateiname."));
        return false;
    }
    if (!DateiSchreiben(d->path, d->serialize(), fehler))
        return false;
    d->exists = true;
    d->modified = false;
    return true;
}

// save takes its target from d->path, so the new path is set first and taken back on failure.
// After success later saves go to the new file.
bool IniFile::saveAs(const QString &path, QString *fehler)
{
    const QString old = d->path;
    d->path = path;
    if (save(fehler))
        return true;
    d->path = old;
    return false;
}

bool IniFile::exists() const
{
    return d->exists;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Impl::Line *l = d->findKey(section, key);
    return l ? l->value : def;
}

// A value that does not parse as an integer is treated like a missing key and gives def.
int IniFile::readInt(const QString &section, const QString &key, int def) const
{
    const Impl::Line *l = d->findKey(section, key);
    if (!l)
        return def;
    bool ok = false;
    const int v = germanformat::parseInteger(l->value, &ok);
    return ok ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    const Impl::Line *l = d->findKey(section, key);
    if (!l)
        return def;
    bool ok = false;
    const int v = germanformat::parseInteger(l->value, &ok);
    return ok ? v != 0 : def;
}

double IniFile::readDouble(const QString &section, const QString &key, double def) const
{
    const Impl::Line *l = d->findKey(section, key);
    if (!l)
        return def;
    bool ok = false;
    const double v = germanformat::parseDecimal(l->value, &ok);
    return ok ? v : def;
}

// Changes the line findKey finds, or else adds the key to the section's first occurrence, creating
// the section at the end of the file if there is none.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (!validSectionName(section) || !validKeyName(key)) {
        qWarning("IniFile: Schlüssel [%s] %s ungültig, nicht geschrieben", qPrintable(section), qPrintable(key));
        return;
    }
    const QString v = oneLine(value);
    if (Impl::Line *l = d->findKey(section, key)) {
        // Compared without outer blanks, as values are stored; an equal value leaves the raw line
        // and the modified flag alone.
        if (l->value == trimBlanks(v))
            return;
        // The key keeps its spelling from the file; blanks around the old name and "=" are not
        // kept.
        l->raw = l->name + u'=' + v;
        l->value = trimBlanks(v);
        d->modified = true;
        return;
    }
    Impl::Line nl;
    nl.kind = Impl::Key;
    nl.name = trimBlanks(key);
    nl.value = trimBlanks(v);
    nl.raw = nl.name + u'=' + v;
    const std::vector<int> *occ = d->findSections(section);
    if (!occ) {
        Impl::Section sec;
        sec.name = trimBlanks(section);
        sec.headerRaw = u'[' + sec.name + u']';
        d->sections.push_back(std::move(sec));
        // The new section is last, so its position is size - 1: in an empty file that is 1, behind
        // the nameless section.
        d->occurrences[fold(section)].push_back(static_cast<int>(d->sections.size()) - 1);
        occ = d->findSections(section);
    }
    // after the last key of the section's first occurrence, so that the blank and comment
    // lines in front of the next section stay with it (no key line moves)
    Impl::Section &sec = d->sections[static_cast<std::size_t>(occ->front())];
    // With "a=1", "b=2" and a blank line, lastKey is 1 and the new key goes to 2. Only non-key
    // lines move down, so the positions in keys stay right without a reindex.
    const int at = sec.lastKey + 1;
    sec.keys.insert(nl.name.toCaseFolded(), at);
    sec.lines.insert(sec.lines.begin() + at, std::move(nl));
    sec.lastKey = at;
    d->modified = true;
}

void IniFile::writeInt(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeDouble(const QString &section, const QString &key, double value)
{
    writeString(section, key, germanformat::formatDecimal(value));
}

bool IniFile::hasSection(const QString &section) const
{
    return d->findSections(section) != nullptr;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return d->findKey(section, key) != nullptr;
}

// Lists a repeated section once, at its first occurrence and in that spelling: [A], [B], [a] give
// A, B.
QStringList IniFile::sections() const
{
    QStringList out;
    for (int i = 1; i < static_cast<int>(d->sections.size()); ++i) {
        const Impl::Section &sec = d->sections[static_cast<std::size_t>(i)];
        if (d->occurrences.value(sec.name.toCaseFolded()).front() == i)
            out << sec.name;
    }
    return out;
}

// Merges all occurrences of the section; a repeated key appears once, in its first spelling.
QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const std::vector<int> *occ = d->findSections(section);
    if (!occ)
        return out;
    QSet<QString> seen;
    for (int si : *occ)
        for (const Impl::Line &l : d->sections[static_cast<std::size_t>(si)].lines) {
            if (l.kind != Impl::Key)
                continue;
            const QString f = l.name.toCaseFolded();
            if (!seen.contains(f)) {
                seen.insert(f);
                out << l.name;
            }
        }
    return out;
}

void IniFile::eraseSection(const QString &section)
{
    const std::vector<int> *occ = d->findSections(section);
    if (!occ)
        return;
    // Each occurrence loses its header and everything up to its last key; blank and comment
    // lines after the last key belong to what follows and stay.
    const std::vector<int> drop = *occ;
    // Back to front, so that the positions still to come stay valid. Position - 1 exists because
    // occurrences start at 1. The lines moved to prev hold no keys, so its own index needs no
    // rebuild.
    for (auto it = drop.rbegin(); it != drop.rend(); ++it) {
        Impl::Section &sec = d->sections[static_cast<std::size_t>(*it)];
        Impl::Section &prev = d->sections[static_cast<std::size_t>(*it - 1)];
        prev.lines.insert(prev.lines.end(), std::make_move_iterator(sec.lines.begin() + (sec.lastKey + 1)),
                          std::make_move_iterator(sec.lines.end()));
        d->sections.erase(d->sections.begin() + *it);
    }
    d->reindexSections();
    d->modified = true;
}

// Removes the key from every occurrence, duplicates included; otherwise a later one would show up
// in the next read. The section itself stays, even without keys.
void IniFile::deleteKey(const QString &section, const QString &key)
{
    const std::vector<int> *occ = d->findSections(section);
    if (!occ)
        return;
    const QString k = fold(key);
    bool changed = false;
    for (int si : *occ) {
        Impl::Section &sec = d->sections[static_cast<std::size_t>(si)];
        if (!sec.keys.contains(k))
            continue;
        std::erase_if(sec.lines, [&](const Impl::Line &l) { return l.kind == Impl::Key && l.name.toCaseFolded() == k; });
        sec.reindex();
        changed = true;
    }
    if (changed)
        d->modified = true;
}

bool IniFile::modified() const
{
    return d->modified;
}
