// The relay's frame reader and queue: any bytes as the stream of one connection from the main
// program, cut into pieces of the sizes its first bytes give; every frame goes into the queue
// of a relay without targets, which is then worked off.
#include "fuzzziel.h"

#include "platform/link/varlinkrahmen.h"
#include "relay/varlinkkern.h"

#include <QDir>

FUZZ_ZIEL(varlink)
{
    const QByteArray strom(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    TVarlinkKern kern(FuzzOrdner(), QStringLiteral("192.168.7.5"));
    kern.protokoll().modusSetzen();
    kern.protokoll().aufzeichnen(true);
    TVarlinkLeser leser;
    const int stueck = groesse ? 1 + daten[0] % 64 : 1;
    int auftraege = 0;
    for (qsizetype i = 0; i < strom.size(); i += stueck) {
        leser.hinzufuegen(strom.mid(i, stueck));
        TVarlinkLeser::Auftrag a;
        while (leser.naechster(a)) {
            // the reader keeps no more of a frame than the relay takes
            FUZZ_PRUEFEN(a.daten.size() <= Varlink::MaxTextlaenge + 1);
            FUZZ_PRUEFEN(a.laenge <= Varlink::MaxRahmenlaenge);
            kern.AuftragEinreihen(a.ziel, a.daten, a.laenge);
            ++auftraege;
        }
        if (leser.fehlerhaft()) {
            kern.VerbindungAbgewiesen(leser.abgewiesenLaenge());
            break;
        }
    }
    // work the queue off: every entry is dropped (no target has an address) or ends the relay
    for (int tick = 0; tick < 4 * auftraege + 8 && !kern.warteschlange().leer() && !kern.beendet(); ++tick)
        kern.TimerSendenGo();
    FUZZ_PRUEFEN(kern.warteschlange().leer() || kern.beendet() || kern.endet());
    return 0;
}

FUZZ_SAAT(varlink)
{
    SaatSchreiben(ordner, QStringLiteral("befehle"),
                  "\x07" + Varlink::TextRahmen(3, QStringLiteral("4|1|Laden")) + Varlink::Rahmen(0, QByteArray())
                      + Varlink::TextRahmen(22, QStringLiteral("20|Test")) + Varlink::TextRahmen(5, QStringLiteral("Init"))
                      + Varlink::TextRahmen(23, QStringLiteral("Init")) + Varlink::TextRahmen(18, QStringLiteral("x"))
                      + Varlink::Rahmen(21, QByteArray(1500, 'x')));
    SaatSchreiben(ordner, QStringLiteral("ende"),
                  QByteArray(1, '\0') + Varlink::TextRahmen(1, QStringLiteral("1|0|Aus")) + Varlink::TextRahmen(0, QStringLiteral("Ende"))
                      + Varlink::TextRahmen(2, QStringLiteral("danach")));
}
