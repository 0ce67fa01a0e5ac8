#pragma once
// The read-only test memo of the service and league pages: it lies over its page and hides
// when it is clicked.
#include <QMouseEvent>
#include <QPlainTextEdit>

class TTestMemo : public QPlainTextEdit {
public:
    explicit TTestMemo(QWidget *parent) : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("MemoTest"));
        setReadOnly(true);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        QPlainTextEdit::mousePressEvent(e);
        hide();
    }
};
