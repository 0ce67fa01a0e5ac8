#pragma once
// Named text fields of a multipart form post, in their order, as UTF-8.
#include <QList>
#include <QPair>
#include <QString>

class QHttpMultiPart;

using TFormfelder = QList<QPair<QString, QString>>;

// One form-data part per field, appended to `form`.
void FormfelderAnhaengen(QHttpMultiPart &form, const TFormfelder &felder);
