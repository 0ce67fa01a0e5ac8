// The FTP options and the address options dialogs.
#include "optionen_fixture.h"

#include "app/options/adressoptionen.h"
#include "app/options/ftpconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// Fills the two dialogs without showing them, calls their button handlers directly and checks
// where the values end up. The FTP dialog works on the TFtpDef behind Optionen and changes it on
// OK, while the address dialog's OK writes straight to the settings file.
TEST_F(OptionenTest, FtpOptionenStandardAbbrechenUndLeereZahlen)
{
    TFtpDef ftp;
    ftp.Timeout = 5000;
    ftp.Proxy = 0;
    ftp.ProxyHost = QStringLiteral("proxy.example.org");
    ftp.ProxyTyp = 2;
    {
        TFtpConfig d;
        d.Optionen = &ftp;
        d.FormActivate();
        EXPECT_FALSE(d.EProxyHost->isEnabled());
        EXPECT_EQ(d.EProxyHost->text(), QStringLiteral("proxy.example.org"));
        // The standard values go into the controls only: after reject() the definition must still
        // hold 5000 and type 2.
        d.BtnFtpStandardClick();
        d.reject();
    }
    EXPECT_EQ(ftp.Timeout, 5000);
    EXPECT_EQ(ftp.ProxyTyp, 2);

    TFtpConfig d;
    d.Optionen = &ftp;
    d.FormActivate();
    // An emptied number is taken over as 0, so Timeout falls from 5000 to 0.
    d.ETimeout->clear();
    d.CBProxy->setChecked(true);
    EXPECT_TRUE(d.EProxyHost->isEnabled());
    d.EProxyPort->clear();
    d.BtnOkClick();
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(ftp.Timeout, 0);
    EXPECT_EQ(ftp.ProxyPort, 0);
    EXPECT_EQ(ftp.Proxy, 1);
}

TEST_F(OptionenTest, AdressoptionenSchreibenSofort)
{
    TAdressoptionen d;
    d.FormActivate();
    // Here an empty number falls back to 3, not to 0.
    d.EStellen->clear();
    d.CBBriefInhaltHistorie->setChecked(true);   // allowed without its history switch
    d.EBriefvorlage->setText(QStringLiteral("serie.rvf"));
    ASSERT_TRUE(d.BtnOkClick());
    EXPECT_EQ(wert("Adressen", "StellenAdressnr"), QStringLiteral("3"));
    EXPECT_EQ(wert("Adressen", "BriefHistorie"), QStringLiteral("0"));
    EXPECT_EQ(wert("Adressen", "BriefInhaltHistorie"), QStringLiteral("1"));
    EXPECT_EQ(wert("Formulare", "Serienbrief"), QStringLiteral("serie.rvf"));
}
