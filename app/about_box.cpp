#include "app/about_box.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/build_info.h"

namespace zx {

const char* const AboutMenuText = QT_TRANSLATE_NOOP("zx::AboutBox", "&About Zephyrix_Config...");

namespace {
// Dialog units of the layout are two pixels each way.
constexpr int kUnit = 2;
QRect Units(int x, int y, int w, int h) { return QRect(x * kUnit, y * kUnit, w * kUnit, h * kUnit); }

// The layout's boxes were made for an 8-point dialog font; whatever font stands in for it here,
// a text is made small enough to show whole in its box.
void FitText(QLabel* label) {
    QFont font = label->font();
    font.setPointSizeF(8);
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width() &&
           font.pointSizeF() > 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

// The GPL's text is laid out in lines of up to 78 columns: a fixed-width font and room for them
// keep its indented paragraphs and headings as written.
constexpr int kLicenceColumns = 80;
constexpr int kLicenceRows = 32;
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About CorvaneConfig"));
    setFixedSize(190 * kUnit, 80 * kUnit);
    auto* name = new QLabel(tr("CorvaneConfig, Version 1.0"), this);
    name->setGeometry(Units(14, 12, 162, 8));
    auto* version =
        new QLabel(tr("Version %1, revision %2").arg(QString::fromLatin1(ProgramVersion), QString::fromLatin1(BuildRevision)), this);
    version->setGeometry(Units(14, 24, 162, 8));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);  // for a bug report
    auto* licence = new QLabel(tr("Free software under the GNU GPL, version 3 or later"), this);
    licence->setGeometry(Units(14, 36, 162, 8));
    for (QLabel* label : {name, version, licence}) FitText(label);

    auto* showLicence = new QPushButton(tr("&Licence..."), this);
    showLicence->setGeometry(Units(77, 56, 50, 14));
    showLicence->setAutoDefault(false);
    connect(showLicence, &QPushButton::clicked, this, &AboutBox::ShowLicence);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(Units(133, 56, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::ShowLicence() {
    if (!licence_) {
        licence_ = new QDialog(this);
        licence_->setWindowTitle(tr("Licence"));
        auto* text = new QPlainTextEdit(licence_);
        text->setReadOnly(true);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap at the view's width
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setAccessibleName(tr("GNU General Public License, version 3"));
        QFile file(QStringLiteral(":/licenses/GPL-3.0.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text->setPlainText(QString::fromUtf8(file.readAll()));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, licence_);
        connect(buttons, &QDialogButtonBox::rejected, licence_, &QDialog::reject);
        auto* layout = new QVBoxLayout(licence_);
        layout->addWidget(text);
        layout->addWidget(buttons);

        const QFontMetrics metrics(text->font());
        QSize size(metrics.horizontalAdvance(QString(kLicenceColumns, QLatin1Char('M'))) +
                       text->verticalScrollBar()->sizeHint().width(),
                   metrics.lineSpacing() * kLicenceRows);
        size += QSize(2 * text->frameWidth() + 2 * int(text->document()->documentMargin()),
                      2 * text->frameWidth() + buttons->sizeHint().height());
        size += QSize(layout->contentsMargins().left() + layout->contentsMargins().right(),
                      layout->contentsMargins().top() + layout->contentsMargins().bottom() + layout->spacing());
        if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 9 / 10);
        licence_->resize(size);
    }
    licence_->open();
}

}  // namespace zx
