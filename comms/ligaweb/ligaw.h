#pragma once
// The dialog "Ligaweb": use of the league link and its library folder, the league upload of
// the current slot or the program's default, "Update senden" and the test page.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TWettkDef;

class TLigaw : public QDialog {
    Q_OBJECT
public:
    explicit TLigaw(QWidget *parent = nullptr);

    // The scope of this showing: with `team` the team window's settings (its league upload
    // line), else the current slot (`slotNr` 1..6) or, with 0, the program.
    void BereichSetzen(int slotNr, TWettkDef *team = nullptr);
    void CBVerwendenClick();
    void BtnOkClick();
    void BtnUpdateSendenClick();
    void BtnTestClick();
    void EVerzeichnisKnopfClick();

    // The folder dialog "Pfad suchen" from a start folder; tests replace it.
    std::function<QString(const QString &)> OrdnerWaehlen;

    QCheckBox *CBVerwenden, *CBUpdate;
    QLineEdit *EVerzeichnis;
    QPushButton *EVerzeichnisKnopf;
    QLabel *BtnUpdateSenden;
    QPushButton *BtnTest, *BtnOk, *BtnAbbrechen;
    QPlainTextEdit *MemoTest;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    TWettkDef *slot() const;
    // Another running slot uploads to the league system.
    bool andererLaedtHoch() const;
    int m_slot = 0;
    TWettkDef *m_team = nullptr;
};
