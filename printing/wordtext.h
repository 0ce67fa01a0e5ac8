#pragma once
// The word-processor service of the letters, serial letters, mail texts and text templates:
// the office suite's word processor (platform/office/office.h) in a window of its own. Without
// the office suite opening says so and hands the file with the caller's caption to the
// built-in editor, whose close steps keep the document.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;

// True when the office suite runs (it is started at the first call); else the notice
// "Word ist nicht installiert !" and false: the caller goes on in the built-in editor.
bool TextverarbeitungBereit();

class TWordtext : public QObject {
    Q_OBJECT
public:
    TWordtext();
    // False while a document opened here is still open (one at a time) or nothing could be
    // opened. An empty or missing file gives a new document. The caption "Exportvorlage" opens
    // a text template (".csv"/".txt") that is kept as Windows-1252 text with CR LF in the forms
    // folder when it was changed.
    bool WordOeffnen(const QString &datei, const QString &titel);
    bool Aktiv() const;
    // The document is in the office suite (not in the built-in editor standing in).
    bool ImOffice() const { return m_dok != 0; }
    int Dokument() const { return m_dok; }
    // The file given at opening, then the name under which the user saved it.
    QString Datei() const { return m_datei; }

    // The letter fields in the opened document, each at its first occurrence.
    void BriefFelderErsetzen();
    bool WortErsetzen(const QString &platzhalter, const QString &wert);
    // The picker's placeholder at the selection.
    bool Tippen(const QString &text);

    // Close steps chosen by the caller after a successful opening.
    void VorlageSchliessen();
    void SerienbriefSchliessen();
    void MailtextSchliessen();
    // The field that receives the name the document was kept under (cleared at every opening).
    void ZielSetzen(QLineEdit *feld);

    // Serial letters: hidden while the run prints, each letter printed with the copies asked
    // and closed without a question.
    void Verstecken();
    bool Drucken(int kopien, bool sortieren);
    void DokumentSchliessen();
    // Told before each print with the copies asked (tests read the filled letter there).
    std::function<void(int dok, int kopien)> VorDemDrucken;

private:
    enum class TArt { Keine, Vorlage, Serienbrief, Mailtext };
    void schliesst(int dok, bool geaendert, const QString &kopie);
    void geschlossen(int dok);
    bool behalten(const QString &frage, const QString &titel, const QString &ordner, const QString &filter,
                  const QString &vorschlag, QString &datei);
    int m_dok = 0;
    bool m_vorlage = false, m_geaendert = false, m_leise = false;
    QString m_datei, m_kopie;
    TArt m_art = TArt::Keine;
    QPointer<QLineEdit> m_ziel;
};

TWordtext &Wordtext();
