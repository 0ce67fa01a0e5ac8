// A stand-in for the league-results library: the 27 functions with the arguments and results
// the program relies on, a game of fixed data, and a log of the calls the test reads back.
// Built as libInterface.so; its source ends in .cc so that the test glob leaves it alone.
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
std::string protokoll;
std::string host = "liga.example.org";
std::string puffer;

void log(const std::string &zeile) { protokoll += zeile + "\n"; }

const char *text(const std::string &t)
{
    puffer = t;
    return puffer.c_str();
}

void setzen(const char *name, std::int32_t p, std::int32_t s, std::int32_t v)
{
    char z[96];
    std::snprintf(z, sizeof z, "%s %d %d %d", name, p, s, v);
    log(z);
}
} // namespace

extern "C" {

// control of the test
const char *Test_Protokoll() { return protokoll.c_str(); }
void Test_Leeren() { protokoll.clear(); }
void Test_HostSetzen(const char *h) { host = h; }

const char *Interface_GetHost()
{
    log("GetHost");
    return text(host);
}
void Interface_SetClient(const char *k) { log(std::string("SetClient ") + k); }
std::int16_t Interface_GetSpielNr() { return 4711; }
std::int16_t Interface_GetSpieltagNr() { return 7; }
std::int16_t Interface_GetSpielCount() { return 6; }
const char *Interface_GetGG() { return text("KSV Nord"); }
const char *Interface_GetG() { return text("SG S\xfc" "d"); }   // 8-bit text: "SG Süd"
std::int32_t Interface_GetIdGG() { return 0; }
std::int32_t Interface_GetIdG() { return 0; }
const char *Interface_GetPassnummerGG(std::int32_t i) { return text("H" + std::to_string(100 + i)); }
const char *Interface_GetPassnummerG(std::int32_t i) { return text("G" + std::to_string(200 + i)); }
const char *Interface_GetVornameGG(std::int32_t i) { return text("Heim" + std::to_string(i)); }
const char *Interface_GetVornameG(std::int32_t i) { return text("Gast" + std::to_string(i)); }
const char *Interface_GetNachnameGG(std::int32_t i) { return text("Nord" + std::to_string(i)); }
const char *Interface_GetNachnameG(std::int32_t i) { return text("Sued" + std::to_string(i)); }
void Interface_SetVolleGG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetVolleGG", p, s, v); }
void Interface_SetVolleG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetVolleG", p, s, v); }
void Interface_SetAbrGG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetAbrGG", p, s, v); }
void Interface_SetAbrG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetAbrG", p, s, v); }
void Interface_SetFehlerGG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetFehlerGG", p, s, v); }
void Interface_SetFehlerG(std::int32_t p, std::int32_t s, std::int32_t v) { setzen("SetFehlerG", p, s, v); }
std::int32_t Interface_GetVolleGG() { return 0; }
std::int32_t Interface_GetVolleG() { return 0; }
std::int32_t Interface_GetAbrGG() { return 0; }
std::int32_t Interface_GetAbrG() { return 0; }
std::int32_t Interface_GetFehlerGG() { return 0; }
std::int32_t Interface_GetFehlerG() { return 0; }
}
