#pragma once
// Program versions such as "1.10.2" and the checksums of program files.
#include <QString>

// Compares two versions by their first three parts (ZiffernNachZahl of each; missing: 0):
// < 0 when a is older, 0 when equal, > 0 when a is newer.
int VersionVergleichen(const QString &a, const QString &b);
// Hex SHA-256 of a file; empty when it cannot be read.
QString DateiSha256(const QString &pfad);
