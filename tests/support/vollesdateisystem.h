#pragma once
// A full disk for a test. In a child process with a mount namespace of its own a 64 kB tmpfs is
// mounted at a folder and filled to the last byte; where the test may not mount, the process's
// file size limit stands in (a write past it fails as on a full disk, with EFBIG).
#include <QString>
#include <functional>

struct TVollBericht {
    QString Text;        // what `pruefen` returned
    bool Tmpfs = false;  // the full tmpfs ran, not the size limit
    QString Grund() const;   // the reason the writers give: full disk or file too large
};

// `vorbereiten` puts the old files into `ordner` (an empty folder), then the disk is made full
// and `pruefen` runs; under the size limit `vorbereiten` runs with no limit set.
TVollBericht AufVollemDatentraeger(const QString &ordner, const std::function<void()> &vorbereiten,
                                   const std::function<QString()> &pruefen, std::size_t grenzeBytes = 1024);

// The same in this thread, for a check that needs the program's state (windows, database
// connection) which a child process must not share: the thread gets a mount namespace of its
// own for the time of `pruefen` and returns to the old one after. Needs the right to mount;
// else the size limit stands in as above.
TVollBericht AufVollemDatentraegerHier(const QString &ordner, const std::function<void()> &vorbereiten,
                                       const std::function<QString()> &pruefen, std::size_t grenzeBytes = 1024);
