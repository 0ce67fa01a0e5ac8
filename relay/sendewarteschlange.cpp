/*
 * Implements the ring with two numbers: m_lesen is the slot of the oldest entry, m_anzahl the
 * fill, and the slot to write follows from both.
 */
#include "relay/sendewarteschlange.h"

TSendeWarteschlange::TSendeWarteschlange() : m_slots(Groesse) {}

bool TSendeWarteschlange::einreihen(const TSendeEintrag &e, int grenze)
{
    if (m_anzahl >= grenze)
        return false;
    // Wraps at the end: m_lesen 8190 with 3 entries gives 8193 % 8192 = slot 1.
    TSendeEintrag &s = m_slots[(m_lesen + m_anzahl) % Groesse];
    s.Anzeige = e.Anzeige;
    s.Monitor = e.Monitor;
    s.Text = e.Text;
    ++m_anzahl;
    return true;
}

bool TSendeWarteschlange::auftragEinreihen(const TSendeEintrag &e)
{
    // Stops at 8192 - 64 = 8128 entries.
    return einreihen(e, Groesse - Reserve);
}

bool TSendeWarteschlange::eigenenEinreihen(const TSendeEintrag &e)
{
    return einreihen(e, Groesse);
}

void TSendeWarteschlange::entfernen()
{
    if (m_anzahl == 0)
        return;
    // Slots are reused and never destroyed, so the text is released here.
    m_slots[m_lesen].Text.clear();
    m_lesen = (m_lesen + 1) % Groesse;
    --m_anzahl;
    if (m_anzahl == 0)
        m_lesen = 0;
}

void TSendeWarteschlange::leeren()
{
    while (m_anzahl > 0)
        entfernen();
    m_lesen = 0;
}
