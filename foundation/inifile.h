#pragma once
// INI files of the system ("Varnix.inf", "Anzeige.inf", ...): section and key names without case,
// order, comments and unknown keys kept, one key rewritten in place, "$"/"0x" hex integers,
// Windows-1252 on disk (valid UTF-8 accepted when read), atomic save. A save keeps the file's
// encoding: a file read as UTF-8 (with or without BOM) is written as UTF-8, a Windows-1252 file
// as Windows-1252; a new, pure ASCII or Windows-1252 file is written as Windows-1252, or as
// UTF-8 when one of its characters has no Windows-1252 code.
#include <QString>
#include <QStringList>
#include <memory>

class IniFile {
public:
    IniFile();
    explicit IniFile(const QString &path);   // loads the file when it exists
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString path() const;
    bool load(const QString &path);          // false when the file cannot be read (then empty)
    // Through DateiSchreiben: a failure keeps the old file, returns false and gives the German
    // message in *fehler.
    bool save(QString *fehler = nullptr);
    bool saveAs(const QString &path, QString *fehler = nullptr);
    bool exists() const;                     // the file was there when loaded

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    int readInt(const QString &section, const QString &key, int def = 0) const;   // decimal, "$1C", "0x1C"
    bool readBool(const QString &section, const QString &key, bool def = false) const; // int != 0
    double readDouble(const QString &section, const QString &key, double def = 0.0) const; // "," or "."

    // Writes change the file only on save(). A section or key name that would break the
    // file's structure (empty, or holding "]", "=", a line break, or a key starting with
    // ";" or "[") is refused with a warning; line breaks in a value become blanks.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInt(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);     // "1" / "0"
    void writeDouble(const QString &section, const QString &key, double value); // German decimal comma

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QStringList sections() const;                      // in file order
    QStringList keys(const QString &section) const;    // in file order
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    bool modified() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
