#include "display_program/empfangspuffer.h"

TEmpfangspuffer::TEmpfangspuffer() : m_plaetze(Plaetze) {}

bool TEmpfangspuffer::schreiben(const QString &zeile)
{
    if (m_anzahl == Plaetze) {
        ++m_verworfen;
        return false;
    }
    m_plaetze[static_cast<size_t>((m_lesen + m_anzahl) % Plaetze)] = zeile.left(MaxZeichen);
    ++m_anzahl;
    return true;
}

bool TEmpfangspuffer::lesen(QString &zeile)
{
    if (m_anzahl == 0)
        return false;
    QString &platz = m_plaetze[static_cast<size_t>(m_lesen)];
    zeile = platz;
    platz.clear();
    m_lesen = (m_lesen + 1) % Plaetze;
    if (--m_anzahl == 0)
        m_lesen = 0;
    return true;
}

void TEmpfangspuffer::leeren()
{
    for (QString &p : m_plaetze)
        p.clear();
    m_lesen = 0;
    m_anzahl = 0;
}
