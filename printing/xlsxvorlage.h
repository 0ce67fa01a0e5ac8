#pragma once
// A spreadsheet template (.xlsx/.xltx) held unpacked in memory: placeholders are replaced in
// the texts of its first sheets, cells are read by sheet and reference, and the workbook is
// written anew with every other part as it was.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class TXlsxVorlage {
public:
    // At most this many sheets are searched by the replacement.
    static constexpr int MaxBlaetter = 4;

    // False with a German reason when the file is no readable workbook.
    bool Oeffnen(const QString &datei, QString &fehler);
    bool Offen() const { return !m_teile.isEmpty(); }
    // The sheets searched: the workbook's sheet count, at most four.
    int Blattanzahl() const { return std::min<int>(static_cast<int>(m_blaetter.size()), MaxBlaetter); }
    QStringList Blattnamen() const;

    // Every occurrence on sheets 1 to Blattanzahl, as part of a cell's text, case-sensitive;
    // an empty value removes it. False when no searched sheet holds it.
    bool PlatzhalterErsetzen(const QString &platzhalter, const QString &wert);

    // The text a cell shows ("B4"), on the sheet of that 0-based position; empty when missing.
    QString Zellentext(int blatt, const QString &zelle) const;
    // The position of the first searched sheet of that name; -1 when none.
    int BlattSuchen(const QString &name) const;

    // Writes the workbook; an existing file of that name is replaced. False with a reason.
    bool Speichern(const QString &datei, QString &fehler) const;

private:
    struct TBlatt {
        QString Name;
        QString Teil;        // path of the part in the archive
        QString Xml;         // searched sheets only: the text, shared texts made inline
        QSet<QString> Marken; // the escaped placeholders the sheet holds
        bool Geaendert = false;
    };
    QByteArray teil(const QString &name) const;
    void markenSammeln(TBlatt &b) const;

    QList<QPair<QString, QByteArray>> m_teile;
    QList<TBlatt> m_blaetter;
    QStringList m_texte;      // the shared texts, as the XML inside each <si>
};
