/*
 * Turns a workbook into tables in memory and answers cell lookups from them. VorlageOeffnen finds
 * the template's path, checks its extension and existence and hands it to SpielmappeOeffnen, which
 * reads an .xlsx directly and has other formats converted to a temporary .xlsx first. Both ways
 * end in a TXlsxSpielmappe that already holds the first sheet; a further sheet is loaded when
 * ArbeitsblattWaehlen asks for it. Failure reasons travel back through `fehler`, and
 * VorlageOeffnen shows them to the user.
 */
#include "printing/spielmappe.h"

#include "foundation/state.h"
#include "foundation/dialoghook.h"
#include "printing/datenimportlogik.h"
#include "printing/druckformular.h"
#include "platform/office/office.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

namespace {

// Keeps each sheet it has read in m_blaetter. The file must stay in place as long as the object
// lives, because a sheet not read yet is fetched from m_datei on demand.
class TXlsxSpielmappe : public ISpielmappe {
public:
    TXlsxSpielmappe(const QString &datei, TImportTabelle erstes, std::shared_ptr<QTemporaryDir> ordner = nullptr)
        : m_datei(datei), m_ordner(std::move(ordner))
    {
        m_blaetter.insert(QString(), erstes);
    }

    void ArbeitsblattWaehlen(const QString &name) override
    {
        // A sheet that cannot be read leaves m_aktuell unchanged, so later Zelle calls go on
        // reading the sheet chosen before.
        if (!m_blaetter.contains(name)) {
            TImportTabelle t;
            QString fehler;
            if (!XlsxBlattLesen(m_datei, name, t, fehler))
                return;
            m_blaetter.insert(name, t);
        }
        m_aktuell = name;
    }

    QString Zelle(const QString &bezug) override
    {
        int zeile = 0, spalte = 0;
        if (!ZellbezugLesen(bezug, zeile, spalte))
            return QString();
        // value() returns a default for a missing key or index, so a cell outside the stored rows
        // or columns reads as an empty string.
        return m_blaetter.value(m_aktuell).Zeilen.value(zeile).value(spalte);
    }

private:
    QString m_datei;
    std::shared_ptr<QTemporaryDir> m_ordner;   // holds the converted copy of an old workbook
    QHash<QString, TImportTabelle> m_blaetter;   // "" the first sheet
    QString m_aktuell;
};

} // namespace

std::unique_ptr<ISpielmappe> XlsxSpielmappeOeffnen(const QString &datei, QString &fehler)
{
    TImportTabelle erstes;
    if (!XlsxLesen(datei, erstes, fehler))
        return nullptr;
    return std::make_unique<TXlsxSpielmappe>(datei, erstes);
}

std::unique_ptr<ISpielmappe> SpielmappeOeffnen(const QString &datei, QString &fehler)
{
    if (QFileInfo(datei).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return XlsxSpielmappeOeffnen(datei, fehler);
    // another workbook format (.xls, .xlt, .xltx) is read from the office suite's .xlsx copy of it
    if (!Office().Bereit()) {
        fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Nur Arbeitsmappen im Format .xlsx können gelesen werden."));
        return nullptr;
    }
    auto ordner = std::make_shared<QTemporaryDir>();
    const QString kopie = ordner->filePath(QStringLiteral("Spielerliste.xlsx"));
    // Returning here drops the only reference to `ordner`, which deletes the temporary folder and
    // anything converted into it.
    if (!ordner->isValid() || !Office().Umwandeln(datei, kopie, &fehler))
        return nullptr;
    TImportTabelle erstes;
    if (!XlsxLesen(kopie, erstes, fehler))
        return nullptr;
    // The workbook takes over the folder; releasing it here would delete the copy from which
    // further sheets are read.
    return std::make_unique<TXlsxSpielmappe>(kopie, erstes, std::move(ordner));
}

std::unique_ptr<ISpielmappe> TSpielmappeDienst::VorlageOeffnen(const QString &formulargruppe)
{
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    const QString datei =
        TDruckformular::DateiSuchen(formulargruppe, QStringLiteral("Spielerliste"), QStringLiteral("Excel Import"));
    if (datei.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Es ist keine Excel-Vorlage \"Spielerliste\" eingetragen.")),
                      TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Formulargruppe:")) + QLatin1Char(' ') + formulargruppe);
        return nullptr;
    }
    // A relative name counts from FormularDir: "Liste.xlt" with the folder "/formulare" becomes
    // "/formulare/Liste.xlt".
    const QString pfad = QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei);
    QString fehler;
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung != QLatin1String("xlsx") && endung != QLatin1String("xls") && endung != QLatin1String("xlt")
        && endung != QLatin1String("xltx"))
        fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Nur Arbeitsmappen im Format .xlsx können gelesen werden."));
    else if (!QFileInfo::exists(pfad))
        fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Datei ist nicht vorhanden."));
    std::unique_ptr<ISpielmappe> mappe;
    // An extension or existence failure skips the opening, so `mappe` stays null and the one
    // message below covers these cases as well as read errors.
    if (fehler.isEmpty())
        mappe = SpielmappeOeffnen(pfad, fehler);
    if (!mappe)
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Excel-Vorlage kann nicht gelesen werden:")) + QLatin1Char(' ') + pfad,
                      fehler);
    return mappe;
}
