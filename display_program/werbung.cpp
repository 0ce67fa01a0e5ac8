/*
 * Runs the advert slideshow as a state machine without window or timer: WerbungSchritt() changes
 * the TWerbungDef it is given and returns what the window has to do. The remaining functions read
 * a list line and sort, locate and check the media file it names.
 */
#include "display_program/werbung.h"

#include "display_program/anzeigetexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TEintragDef WerbeeintragLesen(const QString &zeile)
{
    const QStringList f = zeile.split(QLatin1Char('|'));
    const auto feld = [&](int i) { return i < f.size() ? f.at(i) : QString(); };
    TEintragDef e;
    e.Text = feld(0);
    e.Anzeigedauer = ZahlOderVorgabe(feld(1), 0);
    // "Bild.jpg|15||3" gives 15 seconds on screen, a pause of 30 and mask 3. A mask written as 0
    // stays 0 and matches no event.
    if (e.Anzeigedauer == 0)
        e.Anzeigedauer = 20;
    e.Pausendauer = ZahlOderVorgabe(feld(2), 0);
    if (e.Pausendauer == 0)
        e.Pausendauer = 30;
    const int maske = ZahlOderVorgabe(feld(3), 16);
    e.Ereignismaske = static_cast<quint16>(maske & 0xFFFF);
    return e;
}

TWerbeschritt WerbungSchritt(TWerbungDef &w, const QStringList &liste, quint16 werbemaske, bool videoLaeuft,
                             const std::function<bool(const QString &)> &existiert)
{
    TWerbeschritt s;
    if (!w.An)
        return s;
    w.Sekunden += 2;
    if (w.Zeigt) {
        if (videoLaeuft) {
            // Holds the page while the video runs; the first step after its end adds 2 and so
            // closes the page.
            w.Sekunden = w.Eintrag.Anzeigedauer;
        } else if (w.Sekunden >= w.Eintrag.Anzeigedauer) {
            w.Zeigt = false;
            w.Sekunden = 0;
            s.PanelNachHinten = true;
        }
        return s;
    }
    if (liste.isEmpty() || w.Aktuell < 0 || w.Aktuell >= liste.size()) {
        s.Fehler = true;
        return s;
    }
    w.Eintrag = WerbeeintragLesen(liste.at(w.Aktuell));
    // Sekunden keeps growing while the mask does not match, so a later match can show the entry at
    // once. With a pause of 30, the 15th step is the earliest.
    if ((w.Eintrag.Ereignismaske & werbemaske) != 0 && w.Sekunden >= w.Eintrag.Pausendauer) {
        w.Zeigt = true;
        w.Sekunden = 0;
        // A missing file still uses up its display time, but the window is not told to show
        // anything.
        if (existiert(w.Eintrag.Text)) {
            s.DateiZeigen = true;
            s.Datei = w.Eintrag.Text;
        }
        // Moves on only after an entry had its turn; with three entries, index 2 is followed by 0.
        w.Aktuell = w.Aktuell + 1 >= liste.size() ? 0 : w.Aktuell + 1;
    }
    return s;
}

TWerbedateiArt WerbedateiArt(const QString &datei)
{
    const QString ext = QFileInfo(datei).suffix().toLower();
    if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return TWerbedateiArt::Bild;
    if (ext == QLatin1String("avi") || ext == QLatin1String("mpg"))
        return TWerbedateiArt::Video;
    if (ext == QLatin1String("rtf"))
        return TWerbedateiArt::Text;
    return TWerbedateiArt::Keine;
}

QString WerbedateiPfad(const QString &datei, const QString &datenordner)
{
    QString d = datei;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // the main program names the media by the display PC's own program folder
    static const QString eigenerOrdner = QStringLiteral("C:/Anzeige/Daten/");
    // Must come before the absolute-path test, because a drive path is absolute on Windows but
    // relative elsewhere. "c:\anzeige\daten\Filme\Start.avi" becomes "Filme/Start.avi" below
    // datenordner.
    if (d.startsWith(eigenerOrdner, Qt::CaseInsensitive))
        return QDir(datenordner).filePath(d.mid(eigenerOrdner.size()));
    if (QDir::isAbsolutePath(d))
        return d;
    return QDir(datenordner).filePath(d);
}

bool VideodateiPlausibel(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(12);
    if (kopf.size() >= 12 && kopf.startsWith("RIFF") && kopf.mid(8, 3) == "AVI")
        return true;
    // MPEG pack header or video sequence header
    return kopf.size() >= 4 && kopf.startsWith(QByteArray("\x00\x00\x01", 3))
           && (static_cast<unsigned char>(kopf.at(3)) == 0xBA || static_cast<unsigned char>(kopf.at(3)) == 0xB3);
}
