// A letter in the office suite's word processor, once the office runs: the template opened,
// its letter fields filled, the letter saved as .docx and closed. The office runs headless with
// a profile of its own; the template is written by the office itself before the measurement.
#include "foundation/modul.h"
#include "foundation/records_programm.h"
#include "foundation/state.h"
#include "platform/office/office.h"
#include "printing/wordtext.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Starting the office, writing the template and setting the address happen before the loop, so
// they stay out of the measured time. Each iteration opens, fills, saves and closes one letter.
void BM_BriefFuellenUndSpeichern(benchmark::State &state)
{
    QTemporaryDir ordner;
    // Both variables are set before Bereit is called, so they are in place when the office starts.
    qputenv("VARNIX_OFFICE_UNSICHTBAR", "1");
    qputenv("VARNIX_OFFICE_PROFIL", ordner.filePath(QStringLiteral("profil")).toLocal8Bit());
    QString fehler;
    TOffice &o = Office();
    if (!o.Bereit(&fehler)) {
        state.SkipWithError(("office suite not started: " + fehler).toStdString().c_str());
        return;
    }
    const QString vorlage = ordner.filePath(QStringLiteral("brief.docx"));
    const int dok = o.Oeffnen(QString(), QString(), false);
    // The text has ten different fields in angle brackets; <Adresse.Vorname> occurs twice, so one
    // value has to land in two places.
    o.Aendern(dok, QStringLiteral("<Adresse.Anrede> <Adresse.Vorname> <Adresse.Name>\n<Adresse.Strasse>\n<Adresse.Plz> "
                                  "<Adresse.Ort>\n\n<Absender.Ort>, <Datum>\n\nLiebe <Adresse.Vorname>, die Kegelbahn ist "
                                  "reserviert.\n<Absender.Name1>, <Absender.Tel>"));
    if (!o.Speichern(dok, vorlage, true)) {
        state.SkipWithError("template not written");
        return;
    }
    o.Schliessen(dok);
    // These global records supply values for the letter's fields, so they are filled before
    // BriefFelderErsetzen runs.
    BriefAdresse.Anrede = QStringLiteral("Frau");
    BriefAdresse.Vorname = QStringLiteral("Erika");
    BriefAdresse.Name = QStringLiteral("Mustermann");
    BriefAdresse.Strasse = QStringLiteral("Bahnweg 9");
    BriefAdresse.Plz = QStringLiteral("12345");
    BriefAdresse.Ort = QStringLiteral("Musterstadt");
    AktClub.Name1 = QStringLiteral("KSV Musterstadt");
    // The filled letter goes to a second file. Saving it over the template would leave no fields
    // to replace from the second iteration on.
    const QString ziel = ordner.filePath(QStringLiteral("brief_aus.docx"));
    TWordtext &w = Wordtext();
    for (auto _ : state) {
        if (!w.WordOeffnen(vorlage, QStringLiteral("Brief"))) {
            state.SkipWithError("letter not opened");
            return;
        }
        w.BriefFelderErsetzen();
        if (!o.Speichern(w.Dokument(), ziel, true)) {
            state.SkipWithError("letter not saved");
            return;
        }
        // Closes the letter within the iteration, so that open documents do not pile up over the
        // 20 rounds.
        w.DokumentSchliessen();
    }
    o.Beenden();
}
// Real time is used because the office works in its own process, whose CPU time this one's would
// not include.
BENCHMARK(BM_BriefFuellenUndSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModulErsatzordner = QStringLiteral(VARNIX_MODULORDNER);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
