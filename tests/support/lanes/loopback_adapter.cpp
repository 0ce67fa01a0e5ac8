/*
 * Stands in for a CAN card with plain queues, and can be told to fail on opening or writing.
 */
#include "support/lanes/loopback_adapter.h"

bool TLoopbackAdapter::Oeffnen(const TCanOeffnung &timing)
{
    Timing = timing;
    m_offen = OeffnenGelingt;
    return m_offen;
}

bool TLoopbackAdapter::Schreiben(const TBahnNachricht &rahmen)
{
    if (!m_offen)
        return false;
    Versuche.push_back(rahmen);
    if (ImmerAblehnen)
        return false;
    // With Ablehnen = 2 the next two writes fail and the third is accepted; refused frames appear
    // only in Versuche.
    if (Ablehnen > 0) {
        --Ablehnen;
        return false;
    }
    Gesendet.push_back(rahmen);
    if (BeimSenden)
        BeimSenden(rahmen);
    return true;
}

bool TLoopbackAdapter::Lesen(TBahnNachricht &rahmen)
{
    if (!m_offen || Eingang.empty())
        return false;
    rahmen = Eingang.front();
    Eingang.pop_front();
    return true;
}
