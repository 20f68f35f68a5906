#pragma once
// The About window: title, version, description, a disclaimer and the
// contact line. Each showing starts from the designed texts.

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace kestrin {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);

    // The words of the disclaimer and the contact line: the lines wrap
    // within their label, but no word can, so the design must fit the widest.
    static QStringList DisclaimerWords();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kestrin
