#include "AboutWindow.h"

#include "AboutLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "FormWindow.h"
#include "LayoutText.h"
#include "PictureCaption.h"
#include "ProgramIdentity.h"
#include "ScreenPlacement.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

TAboutBox* AboutBox = nullptr;

namespace {

namespace layout = about_layout;

QString PictureFile(const char* extension) {
    return ":/" + FromCoreText(layout::picture) + extension;
}

// The caption that comes with the picture.
QString LoadedPictureCaption() {
    QFile file(PictureFile(".txt"));
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return FromCoreText(
        LayoutText(PictureCaption(std::string_view(text.constData(), std::size_t(text.size())))));
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent, Qt::Window), FormWindow(layout::window) {
    setObjectName("AboutBox");
    Create(this, ControlsMade::WhenFirstShown);
    // Hiding this window must never end the program; only the calculator window does.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TAboutBox::setVisible(bool visible) {
    if (visible) {
        MakeControls();
    }
    QWidget::setVisible(visible);
}

void TAboutBox::ControlsMadeNow() {
    Panel1 = ControlWindow<QFrame>("Panel1");
    ProductName = ControlWindow<QLabel>("ProductName");
    n1 = ControlWindow<QLabel>("n1");
    OKButton = ControlWindow<QPushButton>("OKButton");
    AboutImg = ControlWindow<QLabel>("AboutImg");
    Memo1 = ControlWindow<QPlainTextEdit>("Memo1");

    // Screen readers read a dialog's labels of three words and more when it opens.
    ProductName->setAccessibleName(FromCoreText(LayoutText(layout::spokenProductName)));
    ProductName->adjustSize();

    // Enter is handled by eventFilter, which leaves out Enter with Shift, Ctrl or Alt.
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    Memo1->installEventFilter(this);

    AddHint(AboutImg, LoadedPictureCaption());
    AboutImg->setPixmap(QPixmap(PictureFile(".bmp")));
}

void TAboutBox::ShowInFront() {
    // Its size, for centring it, is its controls'.
    MakeControls();
    if (!placedOnScreen) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = OuterSize();
        const ScreenPoint origin =
            ScreenCentredOrigin({screen.x(), screen.y(), screen.width(), screen.height()},
                                outer.width(), outer.height());
        move(origin.x, origin.y);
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
