#pragma once
// The About window: title, version, description, a disclaimer and the
// contact line. Each showing starts from the designed texts.

#include <QDialog>

class QPushButton;

namespace kestrin {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);

    static const char* const kDisclaimer;
    static const char* const kContact;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kestrin
