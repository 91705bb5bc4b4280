// The About box: the program's name and version, and an OK button that closes it.
#pragma once

#include <QDialog>

namespace zx {

extern const char* const AboutMenuText;  // "&About Zephyrix_Config..."

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace zx
