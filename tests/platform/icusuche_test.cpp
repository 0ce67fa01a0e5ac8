// The program's own dlopen in front of the C library's: ICU libraries the dynamic linker cannot
// find are refused at once, everything else is loaded as before.
#include "platform/firebird/icusuche.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

namespace {

void anlegen(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
}

void zahl(QByteArray &b, std::uint32_t z) { b.append(reinterpret_cast<const char *>(&z), sizeof z); }

// A cache file of the dynamic linker in its current form, optionally behind the old form's part.
QByteArray cache(const std::vector<std::string> &namen, bool mitAltemTeil)
{
    QByteArray alt;
    if (mitAltemTeil) {
        alt = "ld.so-1.7.0";
        alt.append('\0');
        zahl(alt, 1);
        zahl(alt, 0);   // one old entry (12 bytes): flags, key, value
        zahl(alt, 0);
        zahl(alt, 0);
        while (alt.size() % 8)
            alt.append('\0');
    }
    QByteArray kopf("glibc-ld.so.cache1.1");
    zahl(kopf, static_cast<std::uint32_t>(namen.size()));
    kopf.append(24, '\0');   // string length, flags, padding, extension offset, unused
    QByteArray texte;
    const std::size_t anfangTexte = 48 + namen.size() * 24;
    QByteArray eintraege;
    for (const std::string &n : namen) {
        zahl(eintraege, 0x303);
        zahl(eintraege, static_cast<std::uint32_t>(anfangTexte + texte.size()));   // from the header
        zahl(eintraege, static_cast<std::uint32_t>(anfangTexte + texte.size()));
        eintraege.append(12, '\0');   // os version, hwcap
        texte.append(n.c_str(), static_cast<int>(n.size() + 1));
    }
    return alt + kopf + eintraege + texte;
}

QString schreiben(const QTemporaryDir &d, const char *name, const QByteArray &inhalt)
{
    const QString pfad = d.filePath(QString::fromLatin1(name));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

TEST(IcuSuche, NamenAusOrdnernUnterordnernUndCache)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString a = d.filePath(QStringLiteral("a")), b = d.filePath(QStringLiteral("b"));
    anlegen(a + QStringLiteral("/libicuuc.so.72"));
    anlegen(a + QStringLiteral("/libz.so.1"));
    anlegen(a + QStringLiteral("/glibc-hwcaps/x86-64-v3/libicudata.so.80"));
    anlegen(b + QStringLiteral("/libicuuc.so.72"));
    anlegen(b + QStringLiteral("/libicui18n.so.72"));
    const std::vector<std::string> ordner{a.toStdString(), b.toStdString(), d.filePath(QStringLiteral("fehlt")).toStdString()};
    const std::vector<std::string> ausOrdnern{"libicudata.so.80", "libicui18n.so.72", "libicuuc.so.72"};

    struct Fall {
        const char *was;
        QByteArray inhalt;   // empty: no cache file
        bool lesbar;
        std::vector<std::string> erwartet;
    };
    const std::vector<Fall> faelle{
        {"kein Cache", {}, true, ausOrdnern},
        {"Cache", cache({"libicuuc.so.99", "libz.so.1", "libicuio.so.72"}, false), true,
         {"libicudata.so.80", "libicui18n.so.72", "libicuio.so.72", "libicuuc.so.72", "libicuuc.so.99"}},
        {"Cache hinter dem alten Teil", cache({"libicutu.so.70"}, true), true,
         {"libicudata.so.80", "libicui18n.so.72", "libicutu.so.70", "libicuuc.so.72"}},
        {"fremde Form", QByteArray("ld.so-9.9.9 unbekannt"), false, ausOrdnern},
        {"abgeschnitten", cache({"libicuuc.so.99"}, false).left(60), false, ausOrdnern},
    };
    for (const Fall &f : faelle) {
        const QString datei = f.inhalt.isEmpty() ? d.filePath(QStringLiteral("keiner.cache"))
                                                 : schreiben(d, "ld.so.cache", f.inhalt);
        std::vector<std::string> namen{"alt"};
        EXPECT_EQ(IcuNamenLesen(ordner, datei.toLocal8Bit().constData(), namen), f.lesbar) << f.was;
        EXPECT_EQ(namen, f.erwartet) << f.was;
    }
}

// The soname of the ICU library Qt Core is linked with, as this process loaded it.
std::string geladenesIcu()
{
    std::string name;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *ergebnis) {
            const char *pfad = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
            if (pfad && std::strncmp(pfad + 1, "libicuuc.so.", 12) == 0) {
                *static_cast<std::string *>(ergebnis) = pfad + 1;
                return 1;
            }
            return 0;
        },
        &name);
    return name;
}

TEST(IcuSuche, DerEchteCacheKenntDasGeladeneIcu)
{
    const std::string icu = geladenesIcu();
    ASSERT_FALSE(icu.empty());
    std::vector<std::string> namen;
    ASSERT_TRUE(IcuNamenLesen({}, "/etc/ld.so.cache", namen));
    EXPECT_NE(std::find(namen.begin(), namen.end(), icu), namen.end()) << icu;
}

TEST(IcuSuche, DlopenWeistNurUnauffindbaresIcuAb)
{
    if (!IcuSucheAktiv())
        GTEST_SKIP() << "kein eigenes dlopen auf dieser Plattform";
    IcuSucheVorbereiten();
    // another major version than any installed one: refused without a search
    void *h = dlopen("libicuuc.so.1", RTLD_NOW);
    EXPECT_EQ(h, nullptr);
    const char *fehler = dlerror();
    ASSERT_NE(fehler, nullptr);
    EXPECT_NE(std::strstr(fehler, "/dev/null/libicuuc.so.1"), nullptr) << fehler;

    // the installed one is found, by name and from its folder
    const std::string icu = geladenesIcu();
    ASSERT_FALSE(icu.empty());
    h = dlopen(icu.c_str(), RTLD_NOW);
    ASSERT_NE(h, nullptr) << dlerror();
    const std::string fassung = icu.substr(icu.rfind('.') + 1);
    EXPECT_NE(dlsym(h, ("u_errorName_" + fassung).c_str()), nullptr);
    dlclose(h);

    // other libraries take the dynamic linker's own search, failures included
    h = dlopen("libz.so.1", RTLD_NOW);
    EXPECT_NE(h, nullptr);
    if (h)
        dlclose(h);
    EXPECT_EQ(dlopen("libgibtesnicht.so.1", RTLD_NOW), nullptr);
    fehler = dlerror();
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(std::strstr(fehler, "/dev/null"), nullptr) << fehler;
    EXPECT_NE(dlopen(nullptr, RTLD_NOW), nullptr);
}

} // namespace
