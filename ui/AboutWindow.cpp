#include "AboutWindow.h"

#include "AboutLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "ProgramIdentity.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

TAboutBox* AboutBox = nullptr;

namespace {

namespace layout = about_layout;

QString Text(std::string_view text) {
    return FromCoreText(text);
}

const ControlLayout& Laid(std::string_view name) {
    return Control(layout::window, name);
}

QRect Place(std::string_view name) {
    const ControlLayout& control = Laid(name);
    return {control.left, control.top, control.width, control.height};
}

// Used while the picture comes without its caption.
const QString fallbackPictureCaption = "The Paytrove picture";

QString PictureCaption() {
    QFile file(":/AboutImg.txt");
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString caption = QString::fromUtf8(file.readLine()).trimmed();
        if (!caption.isEmpty()) {
            return caption;
        }
    }
    return fallbackPictureCaption;
}

// A panel with a lowered outer and a raised inner bevel, one pixel each, which no frame
// style of the toolkit draws exactly. The window's colour shows through everywhere else.
class BevelledPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor highlight = palette().color(QPalette::Light);
        DrawBevel(painter, rect(), shadow, highlight);
        DrawBevel(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
    }

private:
    // The bottom-right colour owns both corners where the two colours meet.
    static void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
};

QLabel* NewLabel(QWidget* parent, std::string_view name, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(Text(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(Place(name).topLeft());
    label->adjustSize();
    return label;
}

} // namespace

QPoint ScreenCentredOrigin(const QRect& screen, const QSize& outer) {
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AboutBox");
    setWindowTitle(Text(layout::window.caption));
    setFixedSize(layout::window.clientWidth, layout::window.clientHeight);
    // Hiding this window must never end the program; only the calculator window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1 = new BevelledPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(Place("Panel1"));

    const QString version = FromCoreText(programVersion);
    ProductName = NewLabel(Panel1, "ProductName", Text(layout::productName) + version);
    // Screen readers read a dialog's labels of three words and more when it opens.
    ProductName->setAccessibleName(Text(layout::spokenProductName) + version);
    QPalette productPalette = ProductName->palette();
    const unsigned red = layout::productFont.rgb;
    productPalette.setColor(QPalette::WindowText,
                            QColor(int(red >> 16) & 0xFF, int(red >> 8) & 0xFF, int(red) & 0xFF));
    ProductName->setPalette(productPalette);

    n1 = NewLabel(Panel1, "n1", Text(Laid("n1").text));

    OKButton = new QPushButton(Text(Laid("OKButton").text), this);
    OKButton->setObjectName("OKButton");
    OKButton->setAccessibleName(Text(Laid("OKButton").accessibleName));
    OKButton->setGeometry(Place("OKButton"));
    // Marked as the default button for its look; Enter itself is handled by eventFilter,
    // which leaves out Enter with Shift, Ctrl or Alt.
    OKButton->setDefault(true);
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    // The picture is drawn at its own size from the top-left corner; the image's bounds
    // cut off its bottom rows and leave a strip of panel on its right.
    AboutImg = new QLabel(Panel1);
    AboutImg->setObjectName("AboutImg");
    AboutImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AboutImg->setGeometry(Place("AboutImg"));
    const QString caption = PictureCaption();
    AboutImg->setToolTip(caption);
    AboutImg->setAccessibleName(Text(Laid("AboutImg").accessibleName));
    AboutImg->setAccessibleDescription(caption);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName(Text(Laid("Memo1").accessibleName));
    Memo1->setToolTip(Text(Laid("Memo1").hint));
    Memo1->setAccessibleDescription(Text(Laid("Memo1").hint));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(Text(Laid("Memo1").text));
    Memo1->setReadOnly(true);
    // A caret and keyboard selection, as in any read-only text box, but no editing.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setGeometry(Place("Memo1"));
    Memo1->installEventFilter(this);

    setTabOrder(OKButton, Memo1);
    OKButton->setFocus();
}

void TAboutBox::showEvent(QShowEvent* event) {
    // The picture and the title's bold italic face are needed only once the window is seen;
    // taking them at its first showing keeps their work out of every start-up.
    if (AboutImg->pixmap().isNull()) {
        // Liberation Sans stands in for Arial, with the same widths.
        QFont productFont("Liberation Sans");
        productFont.setPixelSize(layout::productFont.pixelHeight);
        productFont.setBold(layout::productFont.bold);
        productFont.setItalic(layout::productFont.italic);
        ProductName->setFont(productFont);
        ProductName->adjustSize();
        AboutImg->setPixmap(QPixmap(":/AboutImg.bmp"));
    }
    QWidget::showEvent(event);
}

void TAboutBox::ShowInFront() {
    if (!placedOnScreen) {
        move(ScreenCentredOrigin(QGuiApplication::primaryScreen()->geometry(), OuterSize()));
        placedOnScreen = true;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick() {
    const bool wasActive = isActiveWindow();
    hide();
    // Some window systems leave no window active when the active one goes away; give the
    // activation back to the calculator, which then restores its own focus.
    if (wasActive && MainForm != nullptr && MainForm->isVisible()) {
        MainForm->activateWindow();
    }
}

void TAboutBox::closeEvent(QCloseEvent* event) {
    // Closing only hides the window, so it comes back as it was left.
    event->ignore();
    OKButtonClick();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == OKButton || watched == Memo1)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const Qt::KeyboardModifiers chord =
                Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
            if ((key->modifiers() & chord) == Qt::NoModifier) {
                OKButton->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize TAboutBox::OuterSize() const {
    QSize frame = frameGeometry().size() - size();
    // Before its first showing this window has no frame yet; the calculator window's frame
    // comes from the same window manager and is the best guess for it.
    if (frame.isNull() && MainForm != nullptr && MainForm->isVisible()) {
        frame = MainForm->frameGeometry().size() - MainForm->size();
    }
    return size() + frame;
}
