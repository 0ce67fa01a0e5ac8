#include "printing/wordtext.h"

#include "foundation/dialoghook.h"
#include "printing/platzhalter.h"
#include "printing/richtext.h"

#include <QFileInfo>
#include <QTextEdit>

bool TWordtext::Aktiv() const
{
    const TRichtext *r = RichtextOffen();
    return r && r->WordDokument;
}

bool TWordtext::WordOeffnen(const QString &datei, const QString &titel)
{
    if (Aktiv())
        return false;
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Word ist nicht installiert !")));
    TRichtext &r = Richtext();
    const bool vorlage = titel == QLatin1String("Exportvorlage");
    r.TextOeffnen(vorlage ? QString() : datei, titel);
    // a mail text kept as RTF opens again
    if (QFileInfo(datei).isFile() && QFileInfo(datei).suffix().toLower() == QLatin1String("rtf"))
        r.DokumentLaden(datei);
    if (vorlage) {
        const QString ext = QFileInfo(datei).suffix().toLower();
        if (QFileInfo(datei).isFile() && (ext == QLatin1String("csv") || ext == QLatin1String("txt")))
            r.TextvorlageLaden(datei);
        r.Schliessen = TRichtext::TSchliessen::Exportvorlage;
    }
    r.WordDokument = true;
    return true;
}

bool TWordtext::WortErsetzen(const QString &platzhalter, const QString &wert)
{
    return Aktiv() && DokumentPlatzhalterErsetzen(*Richtext().Editor->document(), platzhalter, wert);
}

void TWordtext::BriefFelderErsetzen()
{
    if (!Aktiv())
        return;
    for (const TPlatzhalterWert &w : BriefFelder(true))
        WortErsetzen(w.Platzhalter, w.Wert);
}

void TWordtext::VorlageSchliessen() { Richtext().Schliessen = TRichtext::TSchliessen::Vorlage; }
void TWordtext::SerienbriefSchliessen() { Richtext().Schliessen = TRichtext::TSchliessen::Serienbrief; }
void TWordtext::MailtextSchliessen() { Richtext().Schliessen = TRichtext::TSchliessen::Mailtext; }

TWordtext &Wordtext()
{
    static TWordtext w;
    return w;
}
