// The About box: the program's name, version and build revision, its licence (the GPL's text one
// button away) and an OK button that closes it.
#pragma once

#include <QDialog>

namespace zx {

extern const char* const AboutMenuText;  // "&About Zephyrix_Config..."

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    void ShowLicence();

    QDialog* licence_ = nullptr;  // made on first use, kept while the box is open
};

}  // namespace zx
