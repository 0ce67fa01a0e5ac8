/*
 * Puts together the questions asked before saving and hands back the answer code unchanged. The
 * fixed words and `art` are translated piece by piece, while the name typed for the record goes in
 * as it is.
 */
#include "competitions/common/speicherfragen.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"

int SpeichernFragen(bool vorhanden, const QString &art, const QString &kurzname, const QString &neu)
{
    const QString g = QStringLiteral("Hinweis");
    // `neu` is used only when nothing is stored yet; `art` and `kurzname` only for the overwrite
    // question.
    return vorhanden ? FrageJaNein(TextUebersetzen(g, art) + QLatin1Char(' ') + kurzname
                                       + TextUebersetzen(g, QStringLiteral(" ist schon vorhanden !")),
                                   TextUebersetzen(g, QStringLiteral("Überschreiben ?")))
                     : FrageJaNein(TextUebersetzen(g, neu));
}

int VorNeuSpeichernFragen(const QString &art, const QString &bezeichnung)
{
    const QString g = QStringLiteral("Laufzeit");
    return MeldungZeigen(TextUebersetzen(g, art) + QStringLiteral(" ´") + bezeichnung + QStringLiteral("´ ")
                         + TextUebersetzen(g, QStringLiteral("speichern")) + QStringLiteral(" ?"));
}
