// The hand switching window: switching lanes by their field buttons sends their board's
// pattern, a run-down time switches the lane off by the minute timer, the up and down buttons
// step the hours or the minutes where the caret stands.
#include "club/bahnschalten.h"
#include "club/relaisschnittstellen.h"
#include "data/settings/einstellungen.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"

#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Records every transmission of a port as one string.
class TMitschnitt : public IRohdrucker {
public:
    explicit TMitschnitt(QStringList &gesendet, bool oeffnet) : m_gesendet(gesendet), m_oeffnet(oeffnet) {}
    bool Oeffnen() override
    {
        m_offen = m_oeffnet;
        if (!m_oeffnet)
            m_fehler = QStringLiteral("Die Schnittstelle /dev/fehlt lässt sich nicht öffnen: No such file or directory");
        return m_offen;
    }
    bool Offen() const override { return m_offen; }
    void Schliessen() override { m_offen = false; }
    int Status() override { return 0; }
    qint64 Schreiben(const QByteArray &daten) override
    {
        m_gesendet << QString::fromLatin1(daten);
        return daten.size();
    }

private:
    QStringList &m_gesendet;
    bool m_oeffnet;
    bool m_offen = false;
};

class BahnSchaltenFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bahnenAnzahl = BahnenAnzahl;
        BahnenAnzahl = 8;
        SchalterComMode[1] = 0;
        bahnen[0].Port = bahnen[1].Port = 1;
        bahnen[0].Relais = 1;
        bahnen[1].Relais = 2;
        fenster = std::make_unique<TBahnSchalten>(bahnen, ports);
        fenster->show();
    }
    void TearDown() override
    {
        fenster.reset();
        BahnenAnzahl = m_bahnenAnzahl;
        MonitorAnzeige = false;
    }
    QLineEdit *feld(int k) const { return fenster->EBahn[static_cast<size_t>(k - 1)]; }
    // the visible one of the field's two buttons
    QToolButton *schalter(int k) const
    {
        const size_t i = static_cast<size_t>(k - 1);
        return fenster->BtnEin[i]->isVisible() ? fenster->BtnEin[i] : fenster->BtnAus[i];
    }

    TBahnSchaltungen bahnen{};
    QStringList gesendet;
    bool oeffnet = true;
    int eingestellt = 0;
    TRelaisSchnittstellen ports{[this](const TSerielleEinstellung &) {
        ++eingestellt;
        return std::make_unique<TMitschnitt>(gesendet, oeffnet);
    }};
    std::unique_ptr<TBahnSchalten> fenster;
    int m_bahnenAnzahl = 0;
};

} // namespace

TEST_F(BahnSchaltenFenster, SchalterSendenDasMusterIhresBoards)
{
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Steuerung"));
    EXPECT_EQ(fenster->LKopf->text(), QStringLiteral("Bahnen schalten"));
    EXPECT_EQ(eingestellt, 2);   // the port of each wired lane, once per lane
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(feld(k)->isVisible(), k <= 8) << k;
        EXPECT_EQ(fenster->LBahn[static_cast<size_t>(k - 1)]->isVisible(), k <= 8) << k;
    }
    EXPECT_EQ(schalter(1)->toolTip(), QStringLiteral("nicht startbereit"));
    EXPECT_TRUE(feld(1)->isReadOnly());
    EXPECT_TRUE(feld(1)->text().isEmpty());

    schalter(1)->click();
    EXPECT_TRUE(bahnen[0].Ein);
    EXPECT_EQ(schalter(1)->toolTip(), QStringLiteral("startbereit"));
    EXPECT_EQ(feld(1)->text(), QStringLiteral("00:00"));
    EXPECT_FALSE(feld(1)->isReadOnly());
    schalter(2)->click();
    schalter(1)->click();
    schalter(2)->click();
    EXPECT_EQ(gesendet, (QStringList{"10000000000000", "11000000000000", "01000000000000", "00000000000000"}));
    EXPECT_TRUE(feld(1)->isReadOnly());
    EXPECT_TRUE(feld(1)->text().isEmpty());
    EXPECT_FALSE(fenster->TimerSchalten.isActive());

    // a lane without relay port switches, but nothing is sent
    schalter(3)->click();
    EXPECT_TRUE(bahnen[2].Ein);
    EXPECT_EQ(gesendet.size(), 4);

    // a port that does not open: its reason, the lane keeps its new state
    ScriptedDialogs dialoge;
    oeffnet = false;
    fenster->SchnittstelleEinstellen(1);
    schalter(1)->click();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1,
              QStringLiteral("Die Schnittstelle /dev/fehlt lässt sich nicht öffnen: No such file or directory"));
    EXPECT_TRUE(bahnen[0].Ein);
}

TEST_F(BahnSchaltenFenster, AuslaufzeitSchaltetNachIhrenMinutenAus)
{
    MonitorAnzeige = true;
    MonitorBereitJeBahn[1] = true;
    MonitorAktiv = 0b11;
    schalter(1)->click();
    schalter(2)->click();
    gesendet.clear();
    // typed, then the field is left
    QApplication::setActiveWindow(fenster.get());
    feld(1)->setFocus();
    feld(1)->selectAll();
    QTest::keyClicks(feld(1), QStringLiteral("00:02"));
    feld(1)->clearFocus();
    EXPECT_DOUBLE_EQ(bahnen[0].Auslauf, 2 / 1440.0);
    EXPECT_TRUE(fenster->TimerSchalten.isActive());
    EXPECT_EQ(fenster->TimerSchalten.interval(), 60000);

    fenster->TimerSchaltenGo();
    EXPECT_TRUE(bahnen[0].Ein);
    EXPECT_DOUBLE_EQ(bahnen[0].Auslauf, 1 / 1440.0);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(feld(1)->text(), QStringLiteral("00:01"));
    EXPECT_TRUE(gesendet.isEmpty());
    EXPECT_TRUE(fenster->TimerSchalten.isActive());
    fenster->TimerSchaltenGo();
    EXPECT_FALSE(bahnen[0].Ein);
    EXPECT_EQ(gesendet, (QStringList{"01000000000000"}));
    EXPECT_EQ(schalter(1)->toolTip(), QStringLiteral("nicht startbereit"));
    EXPECT_EQ(MonitorAktiv, 0b10);
    EXPECT_FALSE(fenster->TimerSchalten.isActive());
    // lane 2, left at 00:00, keeps running
    EXPECT_TRUE(bahnen[1].Ein);
    MonitorBereitJeBahn[1] = false;
    MonitorAktiv = 0;
}

TEST_F(BahnSchaltenFenster, HochUndRunterAmGemerktenFeld)
{
    schalter(1)->click();
    feld(1)->setText(QStringLiteral("01:45"));
    // no field clicked yet: nothing
    fenster->BtnDown->click();
    EXPECT_EQ(feld(1)->text(), QStringLiteral("01:45"));

    QTest::mouseClick(feld(1), Qt::LeftButton, {}, QPoint(2, feld(1)->height() / 2));
    feld(1)->setCursorPosition(0);
    fenster->BtnDown->click();
    EXPECT_EQ(feld(1)->text(), QStringLiteral("00:45"));
    EXPECT_EQ(feld(1)->cursorPosition(), 0);
    fenster->BtnDown->click();   // hours below 0: nothing
    EXPECT_EQ(feld(1)->text(), QStringLiteral("00:45"));
    feld(1)->setCursorPosition(4);
    fenster->BtnUp->click();
    EXPECT_EQ(feld(1)->text(), QStringLiteral("00:46"));
    // the new text counts when the field is validated
    EXPECT_EQ(bahnen[0].Auslauf, 0.0);
    fenster->EBahnValidate(1);
    EXPECT_DOUBLE_EQ(bahnen[0].Auslauf, 46 / 1440.0);

    // not a time: a notice, the run-down time stays
    ScriptedDialogs dialoge;
    feld(1)->setText(QStringLiteral("7:"));
    fenster->EBahnValidate(1);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_DOUBLE_EQ(bahnen[0].Auslauf, 46 / 1440.0);
}

// With the monitor display on, a lane switched on by hand switches its monitor on through the
// relay ("10|Ein") and marks it active; switched off it gets "10|Aus" and loses the mark. A lane
// whose monitor has no address is switched without a monitor message.
TEST_F(BahnSchaltenFenster, MonitorDerGeschaltetenBahn)
{
    TTempDatenbanken dbs;
    TDatenbank *alt = Datenbank;
    Datenbank = &dbs.Db();
    MonitorZustandZuruecksetzen();
    std::vector<std::pair<quint32, QString>> nachrichten;
    VarlinkUmleiten([&nachrichten](quint32 ziel, const QString &text) { nachrichten.emplace_back(ziel, text); },
                    [] { return true; });
    const QString ordner = dbs.Ordner() + QStringLiteral("/monitor1");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ASSERT_TRUE(Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {1, ordner, QStringLiteral("127.0.0.1"), QStringLiteral("8888")}));
    const auto an = [&nachrichten](quint32 ziel) {
        QStringList l;
        for (const auto &[z, t] : nachrichten)
            if (z == ziel)
                l << t;
        return l;
    };
    MonitorAnzeige = true;

    schalter(1)->click();
    EXPECT_EQ(MonitorAktiv, 0b1);
    EXPECT_TRUE(an(1).contains(QStringLiteral("10|Ein"))) << an(1).join(QLatin1Char(';')).toStdString();
    schalter(2)->click();
    EXPECT_EQ(MonitorAktiv, 0b1);
    EXPECT_TRUE(an(2).isEmpty());
    nachrichten.clear();
    schalter(1)->click();
    EXPECT_EQ(MonitorAktiv, 0);
    EXPECT_EQ(an(1), QStringList{QStringLiteral("10|Aus")});
    EXPECT_EQ(gesendet.size(), 3);   // the relay board got each switch all the same

    VarlinkUmleiten({}, {});
    MonitorZustandZuruecksetzen();
    Datenbank = alt;
}
