// A walk over every control of every options page that holds a setting: the value from the
// settings file is shown, changed, stored with OK, and a new start shows the change.
#include "optionen_fixture.h"

#include "app/options/optionen.h"
#include "data/db/clubeinstellungen.h"
#include "data/db/datenbank.h"
#include "app/main/programmablauf.h"
#include "app/setup/assistentlogik.h"
#include "foundation/ui/werte.h"
#include "support/db/tempdatenbank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

namespace {

// Turns a control into text so that its state before OK can be compared with that of another
// dialog object after the restart. The control types match those aendern() can change, so "?"
// never enters a comparison.
QString zustand(const QWidget *w)
{
    if (auto *c = qobject_cast<const QCheckBox *>(w))
        return c->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *r = qobject_cast<const QAbstractSlider *>(w))
        return QString::number(r->value());
    return QStringLiteral("?");
}

// Changes a control as a user would; false when it offers no other value.
bool aendern(QWidget *w, int schritt)
{
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        c->setChecked(!c->isChecked());
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Moves to the next entry and wraps at the end: with three entries, index 2 goes to 0. A
        // shorter list can only be changed by typing, if it is editable.
        if (c->count() >= 2) {
            c->setCurrentIndex((c->currentIndex() + 1) % c->count());
            return true;
        }
        if (!c->isEditable())
            return false;
        c->setEditText(QStringLiteral("Rundgang%1").arg(schritt));
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        bool zahl = false;
        const int n = e->text().trimmed().toInt(&zahl);
        // A validator marks a number field even when it is empty. So "300" becomes 299, "1"
        // becomes 2, "0" becomes 1 and an empty field 1.
        if (zahl || e->validator()) {
            // downwards: stored values often stand at their upper bound
            e->setText(QString::number(!zahl ? 1 : n > 1 ? n - 1 : n + 1));
        } else {
            QString neu = QStringLiteral("R%1").arg(schritt);
            // In a field too short for "R12" the text would be cut, so one letter is used, and "S"
            // if "R" is already there, to make sure the value differs.
            if (e->maxLength() < neu.size())
                neu = e->text() == QLatin1String("R") ? QStringLiteral("S") : QStringLiteral("R");
            e->setText(neu);
        }
        return true;
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(m->toPlainText() + QStringLiteral("R%1").arg(schritt));
        return true;
    }
    if (auto *r = qobject_cast<QAbstractSlider *>(w)) {
        // At the upper end the slider steps back, since a step up would change nothing.
        r->setValue(r->value() < r->maximum() ? r->value() + r->singleStep() : r->value() - r->singleStep());
        return true;
    }
    return false;
}

// Names a control for messages: a check box by its own text, others by the label in the nearest
// form layout around them, or else by class name.
QString name(QWidget *w)
{
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->text();
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *f = qobject_cast<QFormLayout *>(p->layout()))
            if (auto *l = qobject_cast<QLabel *>(f->labelForField(w)))
                return l->text();
    return w->metaObject()->className();
}

// A file that is missing or cannot be opened reads as empty.
QByteArray datei(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Adds temporary databases with the preset lists, so that a restart can bring back the club's
// settings as well as the settings file.
class RundgangTest : public OptionenTest {
protected:
    void SetUp() override
    {
        OptionenTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        // the lists the presets choose from
        WurfvorwahlenAnlegen(m_dbs->Db());
        for (const char *art : {"Gruppe", "Klasse", "Probe"})
            WerteAnlegen(m_dbs->Db(), QString::fromLatin1(art), WerteVorgabe(QString::fromLatin1(art)));
        // relative folders the general page creates stay in here
        m_vorherOrdner = QDir::currentPath();
        QDir::setCurrent(m_ordner.path());
    }
    void TearDown() override
    {
        // Left before the temporary folder is deleted along with the fixture.
        QDir::setCurrent(m_vorherOrdner);
        // The globals point into m_dbs and this fixture, so they are cleared before the databases
        // go.
        Datenbank = nullptr;
        Werte = nullptr;
        m_dbs.reset();
        qunsetenv("VARNIX_DATA_ROOT");
        OptionenTest::TearDown();
    }
    // The program as started anew: the settings file and the club's settings read into a
    // fresh state.
    void neuStarten()
    {
        // The fake holds the club's settings only in memory. They are moved into the database
        // first, because that is where the restart reads them from.
        for (const auto &[schluessel, wert] : dienste.konfig) {
            // Splits at the first slash: "Vorwahl/SpielerMax" gives the group "Vorwahl" and the
            // name "SpielerMax".
            const qsizetype strich = schluessel.indexOf(QLatin1Char('/'));
            m_dbs->Db().KonfigSchreiben(schluessel.left(strich), schluessel.mid(strich + 1), wert);
        }
        // Wiping the state before loading makes a value that was applied but never stored show up
        // as lost.
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        EinstellungenLadenAus(m_ordner.path());
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
        Datenbank = &m_dbs->Db();
        ClubEinstellungenLaden(m_dbs->Db());
        Werte = &m_werte;
        WertelistenBinden();
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TWerte m_werte;
    QString m_vorherOrdner;
};

// Every pass changes one control in a newly opened dialog, confirms with OK, restarts and
// compares. Stored changes are not undone, so later passes run on top of the earlier ones.
TEST_F(RundgangTest, JedesSteuerelementKommtNachDemNeustartWieder)
{
    // a lane printer with a port, so the throw-sheet group can be set
    ASSERT_TRUE(startLesen([](IniFile &ini) { ini.writeInt(QStringLiteral("Drucker"), QStringLiteral("Schnittstelle1"), 5); }));
    // startLesen() put the variable back, but each later neuStarten() must find the same file;
    // TearDown removes it.
    qputenv("VARNIX_DATA_ROOT", m_ordner.filePath(QStringLiteral("wurzel")).toLocal8Bit());
    neuStarten();

    auto oeffnen = [this] {
        auto o = std::make_unique<TOptionen>();
        o->Dienste = &dienste;
        o->SeiteZeigen(1);
        o->FormActivate();
        return o;
    };
    // Counted on a dialog that is discarded at once. The assertion keeps the test from passing
    // with an empty loop.
    std::size_t anzahl = oeffnen()->Steuerelemente().size();
    ASSERT_GT(anzahl, 0u);
    QStringList ohneAuswahl;
    for (std::size_t i = 0; i < anzahl; ++i) {
        auto o = oeffnen();
        const std::vector<QWidget *> vorher = o->Steuerelemente();
        // Controls are matched across dialogs by index, which works only while their number stays
        // the same.
        ASSERT_EQ(vorher.size(), anzahl);
        QWidget *w = vorher[i];
        const QString was = QStringLiteral("%1 (%2)").arg(name(w)).arg(i);
        if (!aendern(w, static_cast<int>(i))) {
            ohneAuswahl << was;   // a list with a single entry
            continue;
        }
        // Read back after the change, so it is what the control really shows, including any
        // shortening by the control itself.
        const QString gezeigt = zustand(w);
        const QByteArray dateiVorher = datei(Einstellungsdatei);
        const auto konfigVorher = dienste.konfig;
        o->BtnOkClick();
        ASSERT_EQ(o->result(), static_cast<int>(mrOk))
            << was.toStdString() << " " << gezeigt.toStdString() << ": "
            << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
        // A matching display after the restart is not enough; the settings file or the club's
        // settings must have changed too.
        EXPECT_TRUE(datei(Einstellungsdatei) != dateiVorher || dienste.konfig != konfigVorher)
            << was.toStdString() << ": nothing stored";
        o.reset();

        neuStarten();
        auto neu = oeffnen();
        // the large display needs a second screen: stored, but switched off at start without one
        if (neu->Steuerelemente()[i] == neu->CBGrossAnzeige && QGuiApplication::screens().size() < 2)
            EXPECT_EQ(zustand(neu->CBGrossAnzeige), QStringLiteral("aus"));
        else
            EXPECT_EQ(zustand(neu->Steuerelemente()[i]), gezeigt) << was.toStdString();
    }
    // Comparing with an empty list makes a failure print the names of the controls that could not
    // be changed.
    EXPECT_EQ(ohneAuswahl, QStringList());
}
