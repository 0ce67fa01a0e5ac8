// A slot's output from the main window: the mail channels (the form chosen, its file in the
// temporary folder attached in the mail window and sent to Debian's aiosmtpd), the export
// button and the import field map of the slot's form group.
#include "email_fixture.h"

#include "app/main/anzeigebefehle.h"
#include "app/main/wettkampfausgabedienst.h"
#include "app/ports.h"
#include "printing/auswahlformular.h"
#include "printing/feldzuordnungfenster.h"
#include "printing/wettkexport.h"
#include "report/pdfhilfe.h"
#include "support/arbeitsmappe.h"

namespace {

// Runs a slot's output commands against a real form database and answers the dialogs they open.
// SetUp registers two forms for the group "Liga" and puts a matching team game in slot 1. A mail
// command then goes through the form dialog to the mail window, where the callback given to
// antworten inspects or fills the fields. The attachments travel in the global EmailAuftragDaten,
// which the tests also check afterwards.
class WettkampfmailTest : public EmailTest {
protected:
    // Holds the global FormularDir, which SetUp and one of the tests redirect, until TearDown
    // restores it.
    QString altFormulare;
    void SetUp() override
    {
        EmailTest::SetUp();
        altFormulare = FormularDir;
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        // Both rows share group and form type and differ in the output channel, so the channel
        // decides which file is used. Each string is a ready list of SQL values, quotes included.
        for (const char *z : {"'S Pdf', 'Liga', 'Spielbericht', 'eMail mit Pdf', 'Spielbericht.crd'",
                              "'S xls', 'Liga', 'Spielbericht', 'eMail mit xls', 'Spielbericht.xls'"})
            m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                    " AUSGABEART, DATEI) VALUES (%1)").arg(QString::fromUtf8(z)));
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        AktWettkNr = 1;
        w.MannschaftAnzahl = 2;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KSV Nordstern");
        w.Mannschaften[2].Name = QStringLiteral("SG Talblick");
        // Group and form type must match the rows inserted above, or no form would fit this slot.
        w.Formulargruppe = QStringLiteral("Liga");
        w.Formularauswahl = QStringLiteral("Spielbericht");
    }
    void TearDown() override
    {
        FormularDir = altFormulare;
        EmailTest::TearDown();
    }
    // The form dialog with OK, then the mail window to `mail` (its result is the answer).
    void antworten(const std::function<int(TEmailSenden &)> &mail)
    {
        // The callback is copied into the hook because the hook outlives this call. Whatever the
        // callback itself captures by reference must still exist when a dialog opens.
        ModalAusfuehrenSetzen([mail](QDialog *d) {
            if (auto *a = qobject_cast<TAuswahlFormular *>(d)) {
                a->BtnOkClick();
                return a->result();
            }
            // Any other dialog fails the test here and is answered with 0, so the null pointer is
            // never used.
            auto *f = qobject_cast<TEmailSenden *>(d);
            EXPECT_NE(f, nullptr) << d->metaObject()->className();
            return f ? mail(*f) : 0;
        });
    }
};

} // namespace

TEST_F(WettkampfmailTest, EmailMitPdfSendetDenSpielberichtAlsAnhang)
{
    // Puts the real output service on the port, so the command runs through to the finished file
    // and the sent mail.
    TPortErsatz<decltype(Wettkampfausgabe), IWettkampfausgabe> ersatz(Wettkampfausgabe, &Wettkampfausgabedienst());
    AnzeigeBefehleRegistrieren();
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    ScriptedDialogs dialoge;
    QString anhang;
    antworten([&](TEmailSenden &f) {
        // The wait below ends as soon as the window is not visible. Without showing it first, the
        // wait would succeed at once, before the mail had gone out.
        f.show();
        anhang = f.EEmailAnhang->text();
        f.EEmailAdresse->setEditText(QStringLiteral("spielleiter@example.org"));
        f.EEmailAbsender->setText(QStringLiteral("verein@example.org"));
        f.EEmailBetreff->setText(QStringLiteral("Spielbericht"));
        f.BtnSendenClick();
        // Keeps the event loop running for up to 30 seconds, as sending needs it, and takes the
        // closing of the window as the end.
        EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 30000));
        return f.result();
    });
    Main->Ausfuehren(QStringLiteral("MEmailPdf"));
    EXPECT_EQ(anhang, QStringLiteral("Spielbericht.pdf"));
    const QJsonArray mails = smtp.Protokoll()["mails"].toArray();
    ASSERT_EQ(mails.size(), 1) << dialoge.letzte().zeile1.toStdString();
    const QString daten = mails[0].toObject()["daten"].toString();
    const QString kopf = QStringLiteral("filename=\"Spielbericht.pdf\"\r\n\r\n");
    // If the header is missing, indexOf gives -1 and anfang is one less than the header's length,
    // 30 instead of 31, which the next assertion catches.
    const qsizetype anfang = daten.indexOf(kopf) + kopf.size();
    ASSERT_GE(anfang, kopf.size());
    // The attachment ends at the next MIME boundary. Base64 text contains no hyphens, so the first
    // line break followed by "--" must be that boundary.
    const QByteArray pdf = QByteArray::fromBase64(daten.mid(anfang, daten.indexOf(QStringLiteral("\r\n--"), anfang) - anfang).toLatin1());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Only the text check needs the external tools. The mail and the PDF signature have been
    // tested by now.
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString empfangen = m_temp.filePath(QStringLiteral("empfangen.pdf"));
    QFile f(empfangen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closing flushes the data, so that PdfText reads the complete file.
    f.close();
    EXPECT_TRUE(PdfText(empfangen).contains(QStringLiteral("KSV Nordstern"))) << PdfText(empfangen).toStdString();
}

TEST_F(WettkampfmailTest, AlteXlsVorlageHinweisUndFensterOhneAnhang)
{
    TPortErsatz<decltype(Wettkampfausgabe), IWettkampfausgabe> ersatz(Wettkampfausgabe, &Wettkampfausgabedienst());
    AnzeigeBefehleRegistrieren();
    QTemporaryDir formulare;
    FormularDir = formulare.path();
    QFile x(formulare.filePath(QStringLiteral("Spielbericht.xls")));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    // The content is plain text, so the file is an xls template by its name only.
    x.write("altes Format");
    x.close();
    // A leftover from an earlier job. The run has to clear it, or it would go out with this mail.
    EmailAuftragDaten().Anhaenge = QStringList{QStringLiteral("/alt/anhang.pdf")};
    ScriptedDialogs dialoge;
    bool gezeigt = false;
    antworten([&](TEmailSenden &f) {
        gezeigt = true;
        EXPECT_TRUE(f.EEmailAnhang->text().isEmpty());
        return 0;
    });
    Main->Ausfuehren(QStringLiteral("MEmailXls"));
    // The check inside the callback would pass unnoticed if the window never opened, so its
    // opening is checked separately.
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral(".xls"))) << dialoge.letzte().zeile1.toStdString();
    EXPECT_TRUE(EmailAuftragDaten().Anhaenge.isEmpty());
    EXPECT_TRUE(QDir(TempDir).entryList(QDir::Files).filter(QStringLiteral("Spielbericht")).isEmpty());
}

TEST_F(WettkampfmailTest, ExportknopfUndImportfelderDesSlots)
{
    TPortErsatz<decltype(Wettkampfausgabe), IWettkampfausgabe> ersatz(Wettkampfausgabe, &Wettkampfausgabedienst());
    AnzeigeBefehleRegistrieren();
    ExtrasBefehleRegistrieren();
    // One field for the group "Liga", which is also the slot's form group, so the dialog must
    // preselect it and show exactly one row.
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD VALUES ('Liga', 'Spielnr', 'Kopf', 'B4')"));
    QStringList gezeigt;
    // Starts at -1 so that a dialog that never opened differs from one with an empty table.
    int zeilen = -1;
    QString gruppe;
    // Sets its own hook, since the one from antworten accepts only the form dialog and the mail
    // window.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *f = qobject_cast<TFeldzuordnungFenster *>(d)) {
            gruppe = f->CGruppe->currentText();
            zeilen = f->Modell->rowCount();
        }
        return static_cast<int>(mrAbbrechen);
    });
    ScriptedDialogs dialoge;
    Main->Ausfuehren(QStringLiteral("MImportfelder"));
    Main->Ausfuehren(QStringLiteral("BtnExport"));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, (QStringList{"TFeldzuordnungFenster", "TWettkExport"}));
    EXPECT_EQ(gruppe, QStringLiteral("Liga"));
    EXPECT_EQ(zeilen, 1);
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(WettkampfmailTest, SpielberichtAlsTabelleAnDenSpielleiter)
{
    // The placeholder is replaced by the slot's game number, so "Bericht <Spielnr>" becomes
    // "Bericht 42".
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET BETREFF = 'Bericht <Spielnr>' WHERE NAME = 'Vorstand'"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI)"
                                            " VALUES ('S xlsx', 'Liga', 'Spielbericht', 'eMail mit xls', 'Spielbericht120Wurf.xlsx')"));
    // Leaves the xlsx form as the only one for the channel "eMail mit xls".
    m_dbs->Sql(TDbArt::Club, QStringLiteral("DELETE FROM FORMULAR WHERE BEZEICHNUNG = 'S xls'"));
    TWettkDef &w = *AktWettk();
    w.Spielnummer = QStringLiteral("42");
    // The match director and the slot's own recipient differ on purpose, so the address shown
    // reveals which of them was used.
    w.Spielleiter.Name = QStringLiteral("Vorstand");
    w.EmailAn = QStringLiteral("Presse");
    w.EmailListe = QStringLiteral("Presse");
    w.EmailVon = QStringLiteral("KC Süd");
    QString adresse, betreff, anhang;
    // Starts as true, so the false expected below can only come from the window.
    bool liste = true;
    antworten([&](TEmailSenden &f) {
        adresse = f.EEmailAdresse->currentText();
        betreff = f.EEmailBetreff->text();
        anhang = f.EEmailAnhang->text();
        liste = f.Listenmodus();
        return 0;
    });
    // With true as the last argument the mail goes to the Spielleiter and not to the recipient in
    // EmailAn.
    WettkampfMailZeigen(w, QStringLiteral("eMail mit xls"), Main, true);
    EXPECT_EQ(adresse, QStringLiteral("vorstand@example.org"));
    EXPECT_EQ(betreff, QStringLiteral("Bericht 42"));
    // The attachment is named after the form type, not after the template file
    // Spielbericht120Wurf.xlsx.
    EXPECT_EQ(anhang, QStringLiteral("Spielbericht.xlsx"));
    EXPECT_FALSE(liste);
    EXPECT_EQ(w.EmailAn, QStringLiteral("Presse"));   // the game's own recipient stays
    EXPECT_EQ(w.EmailListe, QStringLiteral("Presse"));
    ASSERT_EQ(EmailAuftragDaten().Anhaenge.size(), 1);
    // Reads the cells of the attached workbook, which shows that the slot's data was filled in and
    // the template not merely copied.
    EXPECT_TRUE(ArbeitsmappeZellen(EmailAuftragDaten().Anhaenge.first()).contains(QStringLiteral("KSV Nordstern")));
}
