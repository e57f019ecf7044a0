#include "QtStartUp.h"

#include "AboutWindow.h"
#include "Accessibility.h"
#include "ButtonStyle.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "Fonts.h"
#include "Pictures.h"
#include "ProgramCatalogue.h"
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

namespace {

QIcon ApplicationIcon() {
    // The 16-colour MAINICON is the 32-pixel image; the theme's renderings of the same
    // dollar sign serve the sizes around it, up to 64, which is a 32-pixel icon at twice the
    // resolution. Larger views (launchers, task switchers) take the installed theme icon
    // through the desktop entry; handing the window system 128- and 256-pixel images as well
    // cost a megabyte at every start.
    // The window system takes ARGB32 as it is, so the pixmaps share the decoded pixels.
    const auto pixmap = [](const QString& name) {
        return QPixmap::fromImage(DecodedPicture(name), Qt::NoFormatConversion);
    };
    QIcon icon(pixmap("MAINICON.pixels"));
    // The build decodes the theme's images of those sizes as "icon<size>.pixels".
    for (const QString& name : DecodedPictureNames("icon")) {
        icon.addPixmap(pixmap(name));
    }
    return icon;
}

} // namespace

void SetUpApplication() {
    // The icons and pictures are compiled into a static library; nothing else would pull
    // their registration into the program.
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(picture_pixels);
    QApplication::setApplicationName(FromCoreText(programName));
    // No display name: Qt would add it to every window title that does not end with it,
    // and the titles are the catalogue's texts exactly.
    QApplication::setApplicationVersion(FromCoreText(programVersion));
    QApplication::setWindowIcon(ApplicationIcon());
    // Desktops match the windows to the installed desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName(FromCoreText(applicationId));
    // One look on every desktop, so the laid-out pixel positions hold everywhere.
    QApplication::setStyle(new ButtonStyle);
    // The windows' font, which their message boxes and tool tips share.
    QApplication::setFont(LayoutFont(formFont));
    // The direction the catalogue's language is written in: Arabic and Hebrew mirror both
    // windows.
    QApplication::setLayoutDirection(ProgramCatalogue().RightToLeft() ? Qt::RightToLeft
                                                                      : Qt::LeftToRight);
    InstallAccessibleInterfaces();
}

void LoadToolkitTranslation(const std::string& language) {
    if (language.empty() || language == "en") {
        return;
    }
    // Kept for as long as the application runs.
    static QTranslator translator;
    if (translator.load(QLocale(QString::fromStdString(language)), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

void CreateForms() {
    MainForm = new TMainForm;
    AboutBox = new TAboutBox;
}

void RunForms() {
    MainForm->show();
    QApplication::exec();
    delete AboutBox;
    delete MainForm;
}
