#pragma once
// The one way the programs write a whole file: the bytes go into a temporary file in the same
// folder, which is flushed, checked, synced to disk and closed, and only then renamed over the
// old file. A failure at any step removes the temporary file, keeps the old file as it was and
// gives the reason as a German text.
//
// A rewritten file keeps its mode; a new one gets 0666 less the umask. A file that holds a
// secret (TDateiart::Geheim, or a path given to GeheimeDateiEintragen) is always mode 0600.
#include <QByteArray>
#include <QString>

class QImage;

enum class TDateiart { Normal, Geheim };

// True when the file holds the bytes; else false and the message in *fehler.
bool DateiSchreiben(const QString &pfad, const QByteArray &inhalt, QString *fehler = nullptr,
                    TDateiart art = TDateiart::Normal);
// A file that must not exist yet (a download): created 0600, never through a link; a name that
// is taken is refused.
bool NeueDateiSchreiben(const QString &pfad, const QByteArray &inhalt, QString *fehler = nullptr);
// A copy of a file by the same way (read in pieces, so a large picture or program is not
// held whole in memory). A new file takes the source's mode less the umask.
bool DateiKopieren(const QString &quelle, const QString &ziel, QString *fehler = nullptr);

// The last step of the same way for a file another writer made complete under a temporary name
// in the target's folder (a database backup): synced, then renamed over `ziel`. A failure keeps
// the old file; the temporary file is removed either way.
bool DateiErsetzen(const QString &fertig, const QString &ziel, QString *fehler = nullptr);

// A picture in the given format ("JPG", "BMP", "PNG") by the same way.
bool BildSchreiben(const QImage &bild, const QString &pfad, const char *format, int qualitaet = -1,
                   QString *fehler = nullptr);

// The message of a failed write of the file for a reason ("Der Datenträger ist voll.").
QString SchreibfehlerText(const QString &pfad, const QString &grund);

// Files that hold a secret wherever they are written from (the settings file of the main
// program): written 0600 like TDateiart::Geheim.
void GeheimeDateiEintragen(const QString &pfad);
bool GeheimeDatei(const QString &pfad);
// Creates a folder for such files with its missing parents; a folder it creates is mode 0700.
bool GeheimenOrdnerAnlegen(const QString &ordner);
// A folder whose content is the user's alone (the data folder): every file written below it is
// 0600 (an executable 0700), every folder OrdnerAnlegen creates below it 0700.
void PrivatenOrdnerEintragen(const QString &ordner);
// Makes the folder and everything of the user's below it so (folders 0700, files without group
// and other rights); links are not followed, other users' entries stay.
void PrivatenOrdnerDurchgehen(const QString &ordner);
// Creates a folder with its missing parents (0700 below a private folder); true when it is there.
bool OrdnerAnlegen(const QString &ordner);
bool ImPrivatenOrdner(const QString &pfad);
void PrivateOrdnerVergessen();   // tests
