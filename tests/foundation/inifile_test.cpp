#include "foundation/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const QString &name = QStringLiteral("Varnix.inf")) const { return dir.filePath(name); }

    QString schreiben(const QByteArray &bytes, const QString &name = QStringLiteral("Varnix.inf")) const
    {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray lesen(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

} // namespace

TEST_F(IniFileTest, NamesWithoutCaseFirstDuplicateWins)
{
    IniFile ini(schreiben("[Color]\nColorFaxsenden=1\nColorFaxSenden=2\n[color]\nExtra=3\n"));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(ini.readInt("COLOR", "colorfaxsenden"), 1);
    EXPECT_EQ(ini.readInt("color", "EXTRA"), 3);   // a repeated section adds its keys
    EXPECT_TRUE(ini.hasSection("cOlOr"));
    EXPECT_EQ(ini.sections(), QStringList{"Color"});
    EXPECT_EQ(ini.keys("color"), (QStringList{"ColorFaxsenden", "Extra"}));

    ini.writeInt("color", "COLORFAXSENDEN", 5);   // rewrites the first, keeps its spelling
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(lesen(ini.path()), QByteArray("[Color]\r\nColorFaxsenden=5\r\nColorFaxSenden=2\r\n[color]\r\nExtra=3\r\n"));
}

TEST_F(IniFileTest, ValueKinds)
{
    IniFile ini(schreiben("[S]\nDez=28\nDollar=$1C\nNull=0x1C\nGross=0X1c\nBlank=  28  \nNeg=-16777201\n"
                          "Farbe=$FF00000F\nMin=-2147483648\nZuGross=2147483648\nText=abc\nLeer=\n"
                          "Halb=1C\nNurDollar=$\nZahlText=12abc\nNeun=$123456789\n"
                          "Eins=1\nNull0=0\nFuenf=5\nJa=ja\n"
                          "Komma=1,5\nPunkt= 2.25 \nMinus=-0,5\nKeineZahl=1.234,5\n"));
    const struct {
        const char *key;
        int expected;
    } ints[] = {
        {"Dez", 28}, {"Dollar", 28}, {"Null", 28}, {"Gross", 28}, {"Blank", 28}, {"Neg", -16777201},
        {"Farbe", -16777201}, {"Min", -2147483647 - 1}, {"ZuGross", -1}, {"Text", -1}, {"Leer", -1},
        {"Halb", -1}, {"NurDollar", -1}, {"ZahlText", -1}, {"Neun", -1}, {"Fehlt", -1},
    };
    for (const auto &c : ints)
        EXPECT_EQ(ini.readInt("S", c.key, -1), c.expected) << c.key;

    EXPECT_TRUE(ini.readBool("S", "Eins"));
    EXPECT_FALSE(ini.readBool("S", "Null0", true));
    EXPECT_TRUE(ini.readBool("S", "Fuenf"));
    EXPECT_TRUE(ini.readBool("S", "Ja", true));    // no integer: the default
    EXPECT_FALSE(ini.readBool("S", "Ja", false));

    EXPECT_DOUBLE_EQ(ini.readDouble("S", "Komma"), 1.5);
    EXPECT_DOUBLE_EQ(ini.readDouble("S", "Punkt"), 2.25);
    EXPECT_DOUBLE_EQ(ini.readDouble("S", "Minus"), -0.5);
    EXPECT_DOUBLE_EQ(ini.readDouble("S", "KeineZahl", 7.0), 7.0);
    EXPECT_DOUBLE_EQ(ini.readDouble("S", "Text", 7.0), 7.0);

    EXPECT_EQ(ini.readString("S", "Blank"), "28");   // blanks around a value are not part of it
    EXPECT_EQ(ini.readString("S", "Leer", "x"), "");
    EXPECT_EQ(ini.readString("S", "Fehlt", "x"), "x");
    EXPECT_EQ(ini.readString("Fehlt", "Dez", "x"), "x");

    ini.writeDouble("S", "Zeit", 0.5416666666666666);
    ini.writeBool("S", "B", true);
    EXPECT_EQ(ini.readString("S", "Zeit"), "0,5416666666666666");
    EXPECT_EQ(ini.readDouble("S", "Zeit"), 0.5416666666666666);
    EXPECT_EQ(ini.readString("S", "B"), "1");
}

// One rewrite changes one line; comments, blanks, malformed lines, unknown keys and every
// byte of the code page stay as they were.
TEST_F(IniFileTest, RewriteKeepsEveryOtherLineByteForByte)
{
    QByteArray alleBytes = "; ";
    for (int b = 0x20; b < 0x100; ++b)
        alleBytes += char(b);
    const QByteArray vorher = "; Einstellungen\r\n"
                              "[Allgemein]\r\n"
                              "  ReturnTaste = 0\r\n"
                              "Unbekannt=Gr\xFC\xDF" "e\r\n"
                              "kaputte Zeile\r\n"
                              + alleBytes + "\r\n"
                              "Sprache=Standard\r\n"
                              "\r\n"
                              "; Bahnen\r\n"
                              "[Bahnsteuerung]\r\n"
                              "Bahnen=4\r\n";
    IniFile ini(schreiben(vorher));
    EXPECT_EQ(ini.readString("Allgemein", "Unbekannt"), QString::fromUtf8("Grüße"));
    EXPECT_EQ(ini.keys("Allgemein"), (QStringList{"ReturnTaste", "Unbekannt", "Sprache"}));
    EXPECT_FALSE(ini.hasKey("Allgemein", "kaputte Zeile"));
    EXPECT_FALSE(ini.modified());

    ini.writeString("allgemein", "sprache", "Standard");   // same value: nothing changes
    EXPECT_FALSE(ini.modified());
    ini.writeBool("Allgemein", "ReturnTaste", true);
    EXPECT_TRUE(ini.modified());
    ASSERT_TRUE(ini.save());
    EXPECT_FALSE(ini.modified());
    QByteArray erwartet = vorher;
    erwartet.replace("  ReturnTaste = 0\r\n", "ReturnTaste=1\r\n");
    EXPECT_EQ(lesen(ini.path()), erwartet);

    // a new key follows the last key of its section, a new section goes to the end
    ini.writeInt("Allgemein", "StellenNummer", 3);
    ini.writeString("Neu", "Schluessel", QString::fromUtf8("Wert €"));
    ASSERT_TRUE(ini.save());
    erwartet.replace("Sprache=Standard\r\n", "Sprache=Standard\r\nStellenNummer=3\r\n");
    erwartet += "[Neu]\r\nSchluessel=Wert \x80\r\n";
    EXPECT_EQ(lesen(ini.path()), erwartet);
}

TEST_F(IniFileTest, LineEndsAndUtf8)
{
    // LF, CR LF and a last line without line end; UTF-8 with BOM in, UTF-8 with BOM out
    IniFile ini(schreiben("\xEF\xBB\xBF[Anzeige]\nText=Gr\xC3\xBC\xC3\x9F" "e\r\nZahl=2"));
    EXPECT_EQ(ini.readString("Anzeige", "Text"), QString::fromUtf8("Grüße"));
    EXPECT_EQ(ini.readInt("Anzeige", "Zahl"), 2);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(lesen(ini.path()), QByteArray("\xEF\xBB\xBF[Anzeige]\r\nText=Gr\xC3\xBC\xC3\x9F" "e\r\nZahl=2\r\n"));
}

// A save keeps the file's encoding, so that no character of an untouched key is lost.
TEST_F(IniFileTest, SpeichernBehaeltDieKodierung)
{
    const QString verein = QString::fromUtf8("KS Łódź – Schützen");
    // UTF-8 without BOM stays UTF-8
    IniFile utf8(schreiben("[Club]\r\nName=" + verein.toUtf8() + "\r\nZahl=1\r\n", "utf8.inf"));
    EXPECT_EQ(utf8.readString("Club", "Name"), verein);
    utf8.writeInt("Club", "Zahl", 2);
    utf8.writeString("Club", "Neu", QString::fromUtf8("Zürich €"));
    ASSERT_TRUE(utf8.save());
    EXPECT_EQ(lesen(utf8.path()), "[Club]\r\nName=" + verein.toUtf8() + "\r\nZahl=2\r\nNeu=Z\xC3\xBCrich \xE2\x82\xAC\r\n");
    EXPECT_EQ(IniFile(utf8.path()).readString("Club", "Name"), verein);

    // Windows-1252 stays Windows-1252
    IniFile ansi(schreiben("[Club]\r\nName=Sch\xFCtzen \x96 Gr\xFC\xDF" "e\r\nZahl=1\r\n", "ansi.inf"));
    ansi.writeInt("Club", "Zahl", 2);
    ASSERT_TRUE(ansi.save());
    EXPECT_EQ(lesen(ansi.path()), QByteArray("[Club]\r\nName=Sch\xFCtzen \x96 Gr\xFC\xDF" "e\r\nZahl=2\r\n"));

    // ... unless a value has no Windows-1252 code: then the whole file becomes UTF-8, which
    // the readers take, and no character is lost
    IniFile ansiNeu(schreiben("[Club]\r\nName=Sch\xFCtzen\r\n", "ansineu.inf"));
    ansiNeu.writeString("Club", "Gast", verein);
    ASSERT_TRUE(ansiNeu.save());
    EXPECT_EQ(lesen(ansiNeu.path()), "[Club]\r\nName=Sch\xC3\xBCtzen\r\nGast=" + verein.toUtf8() + "\r\n");
    EXPECT_EQ(IniFile(ansiNeu.path()).readString("Club", "Gast"), verein);
    EXPECT_EQ(IniFile(ansiNeu.path()).readString("Club", "Name"), QString::fromUtf8("Schützen"));

    // a pure ASCII file is written as Windows-1252, unless a character needs UTF-8
    IniFile ascii(schreiben("[Club]\r\nZahl=1\r\n", "ascii.inf"));
    ascii.writeString("Club", "Ort", QString::fromUtf8("Köln"));
    ASSERT_TRUE(ascii.save());
    EXPECT_EQ(lesen(ascii.path()), QByteArray("[Club]\r\nZahl=1\r\nOrt=K\xF6ln\r\n"));
    IniFile neu(schreiben("[Club]\r\nZahl=1\r\n", "neu.inf"));
    neu.writeString("Club", "Name", verein);
    ASSERT_TRUE(neu.save());
    EXPECT_EQ(lesen(neu.path()), "[Club]\r\nZahl=1\r\nName=" + verein.toUtf8() + "\r\n");
    EXPECT_EQ(IniFile(neu.path()).readString("Club", "Name"), verein);
}

TEST_F(IniFileTest, EraseAndDelete)
{
    IniFile ini(schreiben("[A]\nx=1\n; zu B\n[B]\ny=2\ny=3\nz=4\n\n[a]\nw=5\n"));
    ini.deleteKey("b", "Y");
    EXPECT_FALSE(ini.hasKey("B", "y"));   // every occurrence goes
    EXPECT_EQ(ini.readInt("B", "z"), 4);
    ini.eraseSection("A");
    EXPECT_FALSE(ini.hasSection("a"));
    EXPECT_EQ(ini.sections(), QStringList{"B"});
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(lesen(ini.path()), QByteArray("; zu B\r\n[B]\r\nz=4\r\n\r\n"));
}

TEST_F(IniFileTest, MissingFileAndUnsafeValues)
{
    IniFile ini;
    EXPECT_FALSE(ini.load(pfad("Start.inf")));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readInt("Start", "Port", 8888), 8888);

    // a value cannot open a line of its own, a name cannot break the structure
    ini.writeString("Start", "Name", "PC1\r\n[Sicherheit]\nAdminPasswort=x");
    ini.writeString("Start", "A=B", "1");
    ini.writeString("Sek]tion", "K", "1");
    ini.writeString("", "K", "1");
    ASSERT_TRUE(ini.save());
    EXPECT_TRUE(ini.exists());

    IniFile neu(ini.path());
    EXPECT_EQ(neu.sections(), QStringList{"Start"});
    EXPECT_EQ(neu.keys("Start"), QStringList{"Name"});
    EXPECT_EQ(neu.readString("Start", "Name"), "PC1  [Sicherheit] AdminPasswort=x");
}

TEST_F(IniFileTest, FailedSaveKeepsOldFile)
{
    const QByteArray alt = "[Allgemein]\r\nSprache=Standard\r\n";
    IniFile ini(schreiben(alt));
    ini.writeString("Allgemein", "Sprache", "English");

    EXPECT_FALSE(ini.saveAs(dir.filePath("fehlt/Varnix.inf")));
    EXPECT_EQ(ini.path(), pfad());   // a failed saveAs keeps the old path

    // The file system refuses to let the file grow beyond a limit: the write breaks off
    // half way, yet the old file stays whole.
    for (int i = 0; i < 2000; ++i)
        ini.writeString("Viel", QStringLiteral("Schluessel%1").arg(i), QString(40, u'x'));
    struct rlimit vorher;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    auto *signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit grenze = vorher;
    grenze.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const bool gespeichert = ini.save();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(lesen(pfad()), alt);
    EXPECT_TRUE(ini.modified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Varnix.inf"});   // no temp file left

    if (geteuid() != 0) {   // root writes into read-only folders
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(ini.save());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(lesen(pfad()), alt);
    }
}
