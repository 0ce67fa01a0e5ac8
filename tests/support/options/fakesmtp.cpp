/*
 * Plays the server side of one SMTP conversation. The constructor makes a certificate and a TLS
 * context, binds a loopback port and starts a thread; there laufen accepts one client and answers
 * its commands through TLeitung, which hides whether bytes go plain or through TLS. The thread
 * fills m_prot without a lock, so the record is read only after Ergebnis has joined the thread.
 * Ergebnis blocks until the conversation ends, so a client has to connect before or while it
 * waits.
 */
#include "fakesmtp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string base64Lesen(const std::string &s)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(s)).toStdString();
}

// One connection, plain or TLS.
struct TLeitung {
    int fd = -1;
    // Null while the connection is plain; once set, reading and writing both go through it.
    SSL *ssl = nullptr;
    // Bytes received but not yet handed out, as one read may bring several lines or only part of
    // one.
    std::string puffer;

    bool schreiben(const std::string &s)
    {
        return ssl ? SSL_write(ssl, s.data(), static_cast<int>(s.size())) > 0
                   : ::send(fd, s.data(), s.size(), 0) == static_cast<ssize_t>(s.size());
    }
    // Hands out the next line without its CRLF: from "EHLO a", CRLF, "QU" it gives "EHLO a" and
    // keeps "QU" for the next call. False means that the peer closed, the read failed or the
    // timeout passed; z is then unchanged.
    bool zeile(std::string &z)
    {
        for (;;) {
            const auto p = puffer.find("\r\n");
            if (p != std::string::npos) {
                z = puffer.substr(0, p);
                puffer.erase(0, p + 2);
                return true;
            }
            char b[4096];
            const int n = ssl ? SSL_read(ssl, b, sizeof b) : static_cast<int>(::recv(fd, b, sizeof b, 0));
            if (n <= 0)
                return false;
            puffer.append(b, static_cast<std::size_t>(n));
        }
    }
};

}  // namespace

// Static, so the folder lasts until the program ends and a certificate file outlives the server
// that wrote it.
static QTemporaryDir &zertOrdner()
{
    static QTemporaryDir d;
    return d;
}

TFakeSmtp::TFakeSmtp()
{
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *x = X509_new();
    // The version field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so a
    // verifying client needs this very certificate in its trust store.
    X509_set_issuer_name(x, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, x, x, nullptr, nullptr, 0);
    // A client that connects by IP address checks it against the IP entries of the alternative
    // name.
    if (X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    if (X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &v3, NID_basic_constraints, "critical,CA:TRUE")) {
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Comes after all fields and extensions are set, because the signature covers them; a later
    // change would make it invalid.
    X509_sign(x, key, EVP_sha256());

    static int zaehler = 0;
    m_zertDatei = QDir(zertOrdner().path()).filePath(QStringLiteral("fake%1.pem").arg(++zaehler));
    if (FILE *f = fopen(QFile::encodeName(m_zertDatei).constData(), "w")) {
        PEM_write_X509(f, x);
        fclose(f);
    }
    SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, x);
    SSL_CTX_use_PrivateKey(ctx, key);
    m_ctx = ctx;
    // The context keeps its own references to certificate and key, so the local ones can go.
    X509_free(x);
    EVP_PKEY_free(key);

    m_lauscher = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    a.sin_port = 0;
    ::bind(m_lauscher, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(m_lauscher, 1);
    socklen_t l = sizeof a;
    ::getsockname(m_lauscher, reinterpret_cast<sockaddr *>(&a), &l);
    m_port = ntohs(a.sin_port);
    // Started last, as laufen uses the socket and the context. The socket already listens, so a
    // client can connect even before accept runs.
    m_thread = std::thread([this] { laufen(); });
}

TFakeSmtp::~TFakeSmtp()
{
    // On Linux this makes a waiting accept fail, so the thread ends even when no client came. The
    // descriptor is closed only after the join, while nothing else uses it.
    if (m_lauscher >= 0)
        ::shutdown(m_lauscher, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    if (m_lauscher >= 0)
        ::close(m_lauscher);
    SSL_CTX_free(static_cast<SSL_CTX *>(m_ctx));
}

TFakeSmtp::TProtokoll TFakeSmtp::Ergebnis()
{
    // Only the first call joins; later ones return the same record at once.
    if (m_thread.joinable())
        m_thread.join();
    return m_prot;
}

void TFakeSmtp::laufen()
{
    TLeitung c;
    c.fd = ::accept(m_lauscher, nullptr, nullptr);
    if (c.fd < 0)
        return;
    // A client silent for ten seconds ends the conversation: the read fails, zeile returns false
    // and the loop stops.
    timeval to{10, 0};
    setsockopt(c.fd, SOL_SOCKET, SO_RCVTIMEO, &to, sizeof to);
    c.schreiben("220 fake ESMTP\r\n");
    std::string z;
    while (c.zeile(z)) {
        const std::string befehl = z.substr(0, 4);
        if (befehl == "EHLO" || befehl == "HELO") {
            // A hyphen after the code announces another line, a space marks the last. STARTTLS is
            // offered only while the connection is plain.
            c.schreiben(c.ssl ? "250-fake\r\n250 AUTH LOGIN\r\n" : "250-fake\r\n250-STARTTLS\r\n250 AUTH LOGIN\r\n");
        } else if (z == "STARTTLS") {
            c.schreiben("220 Go ahead\r\n");
            c.ssl = SSL_new(static_cast<SSL_CTX *>(m_ctx));
            SSL_set_fd(c.ssl, c.fd);
            if (SSL_accept(c.ssl) <= 0)
                break;
            // Plain bytes that came in before the handshake must not be taken for commands sent
            // under TLS.
            c.puffer.clear();
            m_prot.StartTls = true;
        } else if (z.rfind("AUTH LOGIN", 0) == 0) {
            // Stays true once set, even if a later login runs under TLS.
            m_prot.AuthVorTls = m_prot.AuthVorTls || !c.ssl;
            std::string u, p;
            // "AUTH LOGIN " has 11 characters; what follows is the user name sent along, so "AUTH
            // LOGIN YWI=" gives "YWI=" and needs no prompt for it.
            if (z.size() > 11) {
                u = z.substr(11);
            } else {
                c.schreiben("334 VXNlcm5hbWU6\r\n");
                c.zeile(u);
            }
            c.schreiben("334 UGFzc3dvcmQ6\r\n");
            c.zeile(p);
            m_prot.Benutzer = base64Lesen(u);
            m_prot.Kennwort = base64Lesen(p);
            c.schreiben("235 ok\r\n");
        } else if (z.rfind("MAIL FROM:", 0) == 0) {
            // Cuts the 10 characters of "MAIL FROM:" and keeps the rest as sent, brackets and
            // parameters included.
            m_prot.Von = z.substr(10);
            c.schreiben("250 ok\r\n");
        } else if (z.rfind("RCPT TO:", 0) == 0) {
            m_prot.An = z.substr(8);
            c.schreiben("250 ok\r\n");
        } else if (z == "DATA") {
            c.schreiben("354 go\r\n");
            std::string zeile;
            // A line with a single dot ends the message. Lines are stored with LF in place of
            // CRLF, and a dot doubled by the client stays doubled.
            while (c.zeile(zeile) && zeile != ".")
                m_prot.Daten += zeile + "\n";
            m_prot.Fertig = true;
            c.schreiben("250 queued\r\n");
        } else if (z == "QUIT") {
            c.schreiben("221 bye\r\n");
            break;
        } else {
            c.schreiben("502 no\r\n");
        }
    }
    if (c.ssl) {
        // SSL_set_fd doesn't hand over the descriptor, so SSL_free leaves it open and it is closed
        // separately afterwards.
        SSL_shutdown(c.ssl);
        SSL_free(c.ssl);
    }
    ::close(c.fd);
}
