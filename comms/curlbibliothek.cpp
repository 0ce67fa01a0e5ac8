/*
 * Resolves the libcurl functions at run time and keeps them in one shared table. CurlLaden has to
 * succeed before CurlFunktionen is used, as the table holds null pointers until then.
 */
#include "comms/curlbibliothek.h"

#include "foundation/bibliothek.h"

namespace {
TCurlBibliothek g_curl;
} // namespace

bool CurlLaden(QString *fehler)
{
    static TEinmalGeladen einmal;
    return einmal.Laden([fehler] {
        CURLcode (*global_init)(long) = nullptr;
        // The pointers go into a local table first, so a failed attempt leaves the shared one
        // untouched.
        TCurlBibliothek c;
        void *bib = BibliothekLaden("libcurl.so.4", "libcurl",
                                    {{"curl_global_init", global_init}, {"curl_easy_init", c.easy_init},
                                     {"curl_easy_setopt", c.easy_setopt}, {"curl_easy_perform", c.easy_perform},
                                     {"curl_easy_cleanup", c.easy_cleanup}, {"curl_easy_strerror", c.easy_strerror},
                                     {"curl_slist_append", c.slist_append}, {"curl_slist_free_all", c.slist_free_all}},
                                    fehler);
        if (!bib)
            return false;
        // The global initialisation has to precede the other curl calls, so the table is published
        // only after it succeeded.
        if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            if (fehler)
                *fehler = QStringLiteral("Die Bibliothek libcurl lässt sich nicht einrichten !");
            BibliothekSchliessen(bib);
            return false;
        }
        g_curl = c;   // stays loaded for the run
        return true;
    });
}

const TCurlBibliothek &CurlFunktionen() { return g_curl; }
