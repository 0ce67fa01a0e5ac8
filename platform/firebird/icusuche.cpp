#include "platform/firebird/icusuche.h"

#include "foundation/sanitizer.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__x86_64__) && defined(__linux__) && !defined(VARNIX_MIT_SANITIZER)
#define VARNIX_ICU_ABKUERZEN 1
#endif

namespace {

bool istIcuName(const char *name) { return std::strncmp(name, "libicu", 6) == 0; }

void ordnerLesen(const std::string &ordner, std::vector<std::string> &namen, bool unterordner)
{
    DIR *d = ::opendir(ordner.c_str());
    if (!d)
        return;
    std::vector<std::string> hwcaps;
    while (const dirent *e = ::readdir(d)) {
        if (istIcuName(e->d_name))
            namen.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (!unterordner)
        return;
    // the dynamic linker also looks in glibc-hwcaps/<level>/ of each folder
    const std::string caps = ordner + "/glibc-hwcaps";
    if (DIR *c = ::opendir(caps.c_str())) {
        while (const dirent *e = ::readdir(c)) {
            if (e->d_name[0] != '.')
                hwcaps.push_back(caps + '/' + e->d_name);
        }
        ::closedir(c);
    }
    for (const std::string &h : hwcaps)
        ordnerLesen(h, namen, false);
}

std::uint32_t zahl(const std::string &s, std::size_t stelle)
{
    std::uint32_t z;
    std::memcpy(&z, s.data() + stelle, sizeof z);
    return z;
}

// The dynamic linker's cache: "glibc-ld.so.cache1.1", possibly behind the old "ld.so-1.7.0" part.
// Header of 48 bytes (entry count at 20), entries of 24 bytes (name offset at 4), names as
// offsets from the header.
bool cacheLesen(const char *datei, std::vector<std::string> &namen)
{
    std::FILE *f = std::fopen(datei, "rbe");
    if (!f)
        return errno == ENOENT;
    std::string inhalt;
    char puffer[65536];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
        inhalt.append(puffer, n);
    const bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    if (fehler)
        return false;
    static const char alt[] = "ld.so-1.7.0";
    static const char neu[] = "glibc-ld.so.cache1.1";
    std::size_t anfang = 0;
    if (inhalt.size() >= 16 && inhalt.compare(0, sizeof alt - 1, alt) == 0) {
        const std::uint64_t alteEintraege = zahl(inhalt, 12);
        anfang = static_cast<std::size_t>((16 + alteEintraege * 12 + 7) & ~std::uint64_t{7});
    }
    if (inhalt.size() < anfang + 48 || inhalt.compare(anfang, sizeof neu - 1, neu) != 0)
        return false;
    const std::uint64_t eintraege = zahl(inhalt, anfang + 20);
    if (anfang + 48 + eintraege * 24 > inhalt.size())
        return false;
    for (std::uint64_t i = 0; i < eintraege; ++i) {
        const std::size_t name = anfang + zahl(inhalt, static_cast<std::size_t>(anfang + 48 + i * 24 + 4));
        if (name >= inhalt.size())
            return false;
        const char *text = inhalt.c_str() + name;   // the string ends at the latest with the buffer's own 0
        if (istIcuName(text))
            namen.emplace_back(text);
    }
    return true;
}

} // namespace

bool IcuNamenLesen(const std::vector<std::string> &ordner, const char *cachedatei, std::vector<std::string> &namen)
{
    namen.clear();
    for (const std::string &o : ordner)
        ordnerLesen(o, namen, true);
    const bool lesbar = cacheLesen(cachedatei, namen);
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return lesbar;
}

#ifdef VARNIX_ICU_ABKUERZEN

namespace {

// What the last request found out, valid for the same call site while no object was loaded or
// unloaded: the engine asks from one place, version after version.
struct TLetzteAnfrage {
    std::pair<unsigned long long, unsigned long long> Stand{0, 0};
    const void *Aufrufer = nullptr;
    std::shared_ptr<const std::vector<std::string>> Namen;     // nullptr: the cache was unreadable
    std::shared_ptr<const std::vector<std::string>> Geladen;   // nullptr: not yet found out
};

// The known ICU names for each list of search folders, and the last request.
struct TSuchstand {
    std::mutex Sperre;
    std::map<std::string, std::shared_ptr<const std::vector<std::string>>> Listen;
    TLetzteAnfrage Letzte;
};

// never destroyed: the engine may still load libraries while the program's statics go
TSuchstand &suchstand()
{
    static TSuchstand *s = new TSuchstand;
    return *s;
}

// The folders the dynamic linker searches for a bare name asked for by the object.
bool suchordner(void *objekt, std::vector<std::string> &ordner)
{
    Dl_serinfo groesse;
    if (::dlinfo(objekt, RTLD_DI_SERINFOSIZE, &groesse) != 0)
        return false;
    std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(static_cast<Dl_serinfo *>(std::malloc(groesse.dls_size)),
                                                           &std::free);
    if (!info || ::dlinfo(objekt, RTLD_DI_SERINFOSIZE, info.get()) != 0 ||
        ::dlinfo(objekt, RTLD_DI_SERINFO, info.get()) != 0)
        return false;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        std::string o = info->dls_serpath[i].dls_name;
        while (o.size() > 1 && o.back() == '/')
            o.pop_back();
        ordner.push_back(o);
    }
    return true;
}

// Called without the lock held: reading the folders goes through the dynamic linker's own locks,
// which a library's constructor calling dlopen may hold.
std::shared_ptr<const std::vector<std::string>> bekannteNamen(void *objekt)
{
    std::vector<std::string> ordner;
    if (!suchordner(objekt, ordner))
        return nullptr;
    std::string schluessel;
    for (const std::string &o : ordner)
        schluessel += o + '\n';
    TSuchstand &s = suchstand();
    {
        const std::lock_guard<std::mutex> g(s.Sperre);
        const auto it = s.Listen.find(schluessel);
        if (it != s.Listen.end())
            return it->second;
    }
    auto namen = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<const std::vector<std::string>> liste;
    if (IcuNamenLesen(ordner, "/etc/ld.so.cache", *namen))
        liste = std::move(namen);
    const std::lock_guard<std::mutex> g(s.Sperre);
    return s.Listen.emplace(schluessel, liste).first->second;
}

// The dynamic linker's count of objects loaded and unloaded so far; {0, 0} where it keeps none.
std::pair<unsigned long long, unsigned long long> ladestand()
{
    std::pair<unsigned long long, unsigned long long> stand{0, 0};
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t groesse, void *z) {
            if (groesse >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs)
                *static_cast<std::pair<unsigned long long, unsigned long long> *>(z) = {info->dlpi_adds,
                                                                                        info->dlpi_subs};
            return 1;
        },
        &stand);
    return stand;
}

// The file names of the ICU objects loaded: a bare name matching one is not searched for.
std::vector<std::string> geladeneIcu()
{
    std::vector<std::string> namen;
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *z) {
            const char *pfad = info->dlpi_name;
            const char *datei = pfad ? std::strrchr(pfad, '/') : nullptr;
            datei = datei ? datei + 1 : pfad;
            if (datei && istIcuName(datei))
                static_cast<std::vector<std::string> *>(z)->emplace_back(datei);
            return 0;
        },
        &namen);
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace

extern "C" {

// The C library's dlopen; the trampoline below jumps to it.
__attribute__((visibility("hidden"))) void *VarnixDlopenEcht = nullptr;

// The name handed on to the C library's dlopen: the asked one, or for an ICU library the dynamic
// linker cannot find a path below /dev/null, which fails at once with the usual error text.
__attribute__((visibility("hidden"), used)) const char *VarnixDlopenName(const char *name, const void *aufrufer)
{
    if (!__atomic_load_n(&VarnixDlopenEcht, __ATOMIC_ACQUIRE))
        __atomic_store_n(&VarnixDlopenEcht, ::dlsym(RTLD_NEXT, "dlopen"), __ATOMIC_RELEASE);
    if (!name || std::strchr(name, '/') || !istIcuName(name))
        return name;
    const auto stand = ladestand();
    TLetzteAnfrage a;
    {
        TSuchstand &s = suchstand();
        const std::lock_guard<std::mutex> g(s.Sperre);
        if (stand != std::make_pair(0ull, 0ull) && s.Letzte.Stand == stand && s.Letzte.Aufrufer == aufrufer)
            a = s.Letzte;
    }
    if (!a.Geladen) {
        Dl_info info;
        void *objekt = nullptr;
        if (!::dladdr1(aufrufer, &info, &objekt, RTLD_DL_LINKMAP) || !objekt)
            return name;
        a = {stand, aufrufer, bekannteNamen(objekt), std::make_shared<const std::vector<std::string>>(geladeneIcu())};
        TSuchstand &s = suchstand();
        const std::lock_guard<std::mutex> g(s.Sperre);
        s.Letzte = a;
    }
    const std::string gesucht(name);
    if (!a.Namen || std::binary_search(a.Namen->begin(), a.Namen->end(), gesucht) ||
        std::binary_search(a.Geladen->begin(), a.Geladen->end(), gesucht))
        return name;
    thread_local char pfad[512];
    if (std::snprintf(pfad, sizeof pfad, "/dev/null/%s", name) >= static_cast<int>(sizeof pfad))
        return name;
    return pfad;
}

} // extern "C"

// dlopen(name, mode): asks VarnixDlopenName(name, return address) for the name, then jumps to the
// C library's dlopen, which so sees the original caller (its search folders, its namespace).
asm(R"(
    .text
    .globl dlopen
    .type dlopen, @function
    .p2align 4
dlopen:
    .cfi_startproc
    endbr64
    pushq %rsi
    .cfi_adjust_cfa_offset 8
    movq 8(%rsp), %rsi
    call VarnixDlopenName
    popq %rsi
    .cfi_adjust_cfa_offset -8
    movq %rax, %rdi
    jmpq *VarnixDlopenEcht(%rip)
    .cfi_endproc
    .size dlopen, .-dlopen
)");

void IcuSucheVorbereiten()
{
    if (void *programm = ::dlopen(nullptr, RTLD_LAZY)) {
        bekannteNamen(programm);
        ::dlclose(programm);
    }
}

bool IcuSucheAktiv()
{
    // the libraries' calls reach the program's dlopen only if the program exports it
    return ::dlsym(RTLD_DEFAULT, "dlopen") == reinterpret_cast<void *>(&::dlopen);
}

#else

void IcuSucheVorbereiten() {}

bool IcuSucheAktiv() { return false; }

#endif
