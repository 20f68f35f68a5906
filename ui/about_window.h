#pragma once
// The About window: title, version, description, a disclaimer and the
// contact line. Each showing starts from the designed texts.

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace kestrin {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Black where it stands out from the window's colour, else the palette's text colour.
    void ApplyTextColours();

    QPushButton* okButton_ = nullptr;
    std::vector<QLabel*> designedBlack_;  // the title, the description and the disclaimer
};

}  // namespace kestrin
