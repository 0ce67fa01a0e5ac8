/*
 * Puts a data list out on the printer, in the preview or in the designer, using a project file
 * named after the list. ListeAusgeben checks the list name and the forms folder first and then
 * collects the captioned columns that are not hidden. These columns feed both the layout from
 * listeVorlage, needed when no project file exists, and the values of every record. The caption
 * ties the two together: it is the text of the layout's field and the key of the value in each
 * row.
 */
#include "printing/listendruck.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtdruck.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QTableView>

namespace {

// The model's named columns the view shows: their captions are the field names.
QList<QPair<int, QString>> spalten(const QAbstractItemModel &m, const QTableView *ansicht)
{
    QList<QPair<int, QString>> s;
    for (int c = 0; c < m.columnCount(); ++c) {
        if (ansicht && ansicht->isColumnHidden(c))
            continue;
        const QString name = m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        // A column without a caption has no name to serve as a field, so it is dropped. The pair
        // keeps the model's own column number because skipped columns shift the positions: with
        // column 1 hidden, the second entry holds column 2.
        if (!name.isEmpty())
            s.append({c, name});
    }
    return s;
}

// A first layout for a list that has none: the captions in the head, one field per column.
TBerichtProjekt listeVorlage(const QString &liste, const QList<QPair<int, QString>> &sp)
{
    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektListe);
    TBerichtBand &kopf = p.Band(TBandArt::Kopf);
    TBerichtObjekt titel;
    titel.Inhalt = liste;
    titel.Lage = QRectF(0, 0, p.Innenbreite(), 10);
    titel.Schriftgroesse = 14;
    titel.Fett = true;
    kopf.Objekte.append(titel);
    // Equal shares of the inner width: at 180 with 6 columns each gets 30, and the third column
    // starts at 60. The test avoids dividing by zero when no column is left.
    const double breite = sp.isEmpty() ? 0 : (p.Innenbreite()) / sp.size();
    for (int i = 0; i < sp.size(); ++i) {
        TBerichtObjekt k;
        k.Inhalt = sp[i].second;
        k.Fett = true;
        k.Schriftgroesse = 8;
        k.Lage = QRectF(i * breite, 15, breite, 6);
        kopf.Objekte.append(k);
        // Copying the caption object gives the field the same text and size; the changed kind
        // turns that text into a field name.
        TBerichtObjekt f = k;
        f.Art = TBerichtObjektArt::Feld;
        f.Fett = false;
        f.Lage = QRectF(i * breite, 0, breite, 6);
        p.Band(TBandArt::Daten).Objekte.append(f);
    }
    TBerichtObjekt seite;
    seite.Inhalt = QStringLiteral("Seite [Seite] von [Seiten]");
    seite.Ausrichtung = 2;
    seite.Schriftgroesse = 8;
    seite.Lage = QRectF(0, 2, p.Innenbreite(), 6);
    p.Band(TBandArt::Fuss).Objekte.append(seite);
    return p;
}

} // namespace

bool ListeAusgeben(const QString &liste, QAbstractItemModel *daten, TListenAusgabe art, QWidget *eltern,
                   const QTableView *ansicht)
{
    if (liste.isEmpty() || !daten) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Keine Liste gewählt !")));
        return false;
    }
    // the list name is a file name in the forms folder, never a path
    if (liste.contains(QLatin1Char('/')) || liste.contains(QLatin1Char('\\')) || liste.startsWith(QLatin1Char('.'))) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Ungültiger Listenname !")), liste);
        return false;
    }
    // An empty FormularDir skips the folder check, and the path below is then relative to the
    // current directory.
    if (!FormularDir.isEmpty() && !QDir().mkpath(FormularDir)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Formularordner ist nicht vorhanden !")),
                      FormularDir);
        return false;
    }
    const QString datei = QDir(FormularDir).filePath(liste + QStringLiteral(".lst"));
    const QList<QPair<int, QString>> sp = spalten(*daten, ansicht);

    if (art == TListenAusgabe::Formular) {
        QList<QPair<QString, QString>> namen;
        for (const auto &[c, name] : sp)
            namen.append({name, daten->rowCount() > 0 ? daten->index(0, c).data().toString() : QString()});
        // The designer opens a file, so the first layout is saved before it starts. An existing
        // project is not overwritten here.
        if (!QFileInfo::exists(datei)) {
            QString fehler;
            if (!BerichtSpeichern(datei, listeVorlage(liste, sp), fehler)) {
                HinweisZeigen(fehler);
                return false;
            }
        }
        TBerichtDesigner d(namen, eltern);
        if (!d.Oeffnen(datei, ProjektListe, liste))
            return false;
        ModalZeigen(&d);
        return true;
    }

    // a list without its project yet prints its columns as they are
    TBerichtProjekt projekt = listeVorlage(liste, sp);
    QString fehler;
    // A missing file is no error, as projekt already holds the column layout. Only a file that
    // exists and fails to load stops the output.
    if (QFileInfo::exists(datei) && !BerichtLaden(datei, projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    TBerichtWerte werte;
    werte.Variablen.insert(QStringLiteral("Liste"), liste);
    // Each record maps caption to display text. If two columns share a caption, the later one
    // replaces the earlier.
    for (int r = 0; r < daten->rowCount(); ++r) {
        QMap<QString, QString> z;
        for (const auto &[c, name] : sp)
            z.insert(name, daten->index(r, c).data(Qt::DisplayRole).toString());
        werte.Zeilen.append(z);
    }
    const QString titel = QStringLiteral("drucke ") + liste;
    return art == TListenAusgabe::Vorschau ? BerichtVorschau(projekt, werte, titel, eltern)
                                           : BerichtDrucken(projekt, werte, titel, eltern);
}
