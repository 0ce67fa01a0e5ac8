/*
 * Keeps the waiting lines in one queue per connection and takes one line from each in turn. A
 * queue exists only while it holds lines, so lesen may take its front unchecked, and m_anzahl must
 * stay the sum of all queue lengths.
 */
#include "display_program/empfangspuffer.h"

bool TEmpfangspuffer::schreiben(const QString &zeile, quint64 quelle)
{
    auto it = m_quellen.begin();
    while (it != m_quellen.end() && it->id != quelle)
        ++it;
    const size_t eigene = it == m_quellen.end() ? 0 : it->zeilen.size();
    if (m_anzahl == Plaetze) {
        auto groesste = m_quellen.begin();
        for (auto q = m_quellen.begin(); q != m_quellen.end(); ++q)
            if (q->zeilen.size() > groesste->zeilen.size())
                groesste = q;
        ++m_verworfen;
        // Room is made only if the longest queue has at least two lines more than the sender's: 6
        // against 4 becomes 5 and 5, while 5 against 4 drops the new line.
        if (groesste == it || groesste->zeilen.size() <= eigene + 1)
            return false;
        // The queue cannot become empty here, as it held more than eigene + 1 lines.
        groesste->zeilen.pop_back();
        --m_anzahl;
    }
    if (it == m_quellen.end()) {
        m_quellen.push_back(Quelle{quelle, {}});
        it = m_quellen.end() - 1;
    }
    it->zeilen.push_back(zeile.left(MaxZeichen));
    ++m_anzahl;
    return true;
}

bool TEmpfangspuffer::lesen(QString &zeile)
{
    if (m_anzahl == 0)
        return false;
    if (m_naechster >= m_quellen.size())
        m_naechster = 0;
    Quelle &q = m_quellen[m_naechster];
    zeile = std::move(q.zeilen.front());
    q.zeilen.pop_front();
    --m_anzahl;
    // Erasing moves the next connection to this index, so m_naechster stays.
    if (q.zeilen.empty())
        m_quellen.erase(m_quellen.begin() + static_cast<std::ptrdiff_t>(m_naechster));
    else
        ++m_naechster;
    return true;
}

int TEmpfangspuffer::anzahl(quint64 quelle) const
{
    for (const Quelle &q : m_quellen)
        if (q.id == quelle)
            return static_cast<int>(q.zeilen.size());
    return 0;
}

// The count of dropped lines is kept.
void TEmpfangspuffer::leeren()
{
    m_quellen.clear();
    m_naechster = 0;
    m_anzahl = 0;
}
