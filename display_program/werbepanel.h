#pragma once
// Advert panel PanelWerbung: picture, rich-text view, idle picture, video surface and the
// version strip at its foot.
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

class TVideoanzeige;

// A surface that shows its picture scaled to its size, keeping the aspect ratio.
class TBildflaeche : public QWidget {
    Q_OBJECT
public:
    explicit TBildflaeche(QWidget *parent = nullptr) : QWidget(parent) {}
    bool laden(const QString &datei);
    void bildSetzen(const QImage &bild);
    const QImage &bild() const { return m_bild; }
    void leeren();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_bild;
};

class TWerbepanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Hintergrundfarbe = 8937293;   // Windows colour value

    TWerbepanel(const QString &versionstext, QWidget *parent = nullptr);

    // The fixed idle picture of the window.
    static QImage Ruhebild(const QSize &groesse);

    TBildflaeche *Image;
    QTextEdit *REText;
    TBildflaeche *ImageGround;
    QLabel *PanelVersion;
    TVideoanzeige *Video;

protected:
    void resizeEvent(QResizeEvent *) override;
};
