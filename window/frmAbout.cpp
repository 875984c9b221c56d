/*
 * Builds the about box by hand at fixed twip positions. A move over the icon shows the frame of
 * other programs, and a move over the dialog's own surface hides it again; the icon's event filter
 * consumes its moves so the two don't fight. A release on the icon opens the translation editor,
 * creating an inventory if none loads. The edited inventory is then saved, after a question when
 * the target file would replace one this program did not load.
 */
#include "frmAbout.h"

#include "DialogService.h"
#include "Twips.h"
#include "modMain.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <stdexcept>

namespace {
// Labels wrap inside their rectangle, anchored at the top left, so longer translated texts take
// more lines instead of running past the right edge.
QLabel* Label(QWidget* parent, const char* name, const QRect& place, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Only the position and length are twips; the thickness is in pixels, so the two rules stay thin
// at any scale. Every line gets the same object name.
QFrame* Line(QWidget* parent, int left, int top, int right, const QColor& color, int width)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(Twips(left), Twips(top), Twips(right - left), width);
    QPalette colors = line->palette();
    colors.setColor(QPalette::Window, color);
    line->setPalette(colors);
    line->setAutoFillBackground(true);
    return line;
}

const char* const Description =
    "Der Zentrow Sudoku Resolver wurde von Zentrow entwickelt, um Rätselfreunden beim Lösen von Sudokus aus der "
    "Zeitung zur Seite zu stehen.\n\"Wer knobelt, bleibt jung.\"\nwww.zentrow.example";
const char* const OtherPrograms =
    "Zentrow Kalender: Termine und Geburtstage im Blick\n"
    "Zentrow Notizblock: schnelle Notizen auf dem Bildschirm\n"
    "Zentrow Vokabeltrainer: Wörter lernen mit Karteikarten\n"
    "Zentrow Haushaltsbuch: Einnahmen und Ausgaben übersichtlich";
}

frmAbout::frmAbout(modMain& module, QWidget* mainWindow, DialogService& dialogs)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      module(module), mainWindow(mainWindow), dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Zentrow Sudoku Resolver"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zentrow.svg")));
    // Fixed size in twips: 7425 by 5010 at the design's scale.
    setFixedSize(Twips(7425), Twips(5010));
    QFont zoomed = font();
    zoomed.setPointSizeF(Points(zoomed.pointSizeF()));
    setFont(zoomed);
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Mouse tracking delivers moves without a pressed button, so mouseMoveEvent can hide the frame
    // as soon as the pointer leaves the icon.
    setMouseTracking(true);
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(Points(8.25));
    setFont(design);

    // Created from the last of the design's list to the first: earlier ones lie above.
    // The frame of other programs, last in the list, is raised over the title area below.
    fmeOtherSoftware = new QFrame(this);
    fmeOtherSoftware->setObjectName(QStringLiteral("fmeOtherSoftware"));
    fmeOtherSoftware->setGeometry(TwipsRect(1785, 1230, 5490, 2190));
    fmeOtherSoftware->setAutoFillBackground(true);
    Label1 = Label(fmeOtherSoftware, "Label1", TwipsRect(180, 225, 3960, 420),
        QStringLiteral("Weitere clevere Programme (Freeware oder Shareware) von Zentrow:"));
    QFont bold = design;
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = Label(fmeOtherSoftware, "Label2", TwipsRect(210, 780, 5160, 1335), QString::fromUtf8(OtherPrograms));
    // The frame stays hidden until the pointer moves over the icon.
    fmeOtherSoftware->hide();

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(5175, 3645, 1260, 765));
    cmdOK->setDefault(true); // Enter; Escape rejects the dialog, which closes it the same way
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    lblDisclaimer = Label(this, "lblDisclaimer", TwipsRect(1035, 3645, 3705, 825), QStringLiteral(" "));
    // A grey one-pixel rule with a white two-pixel rule 15 twips lower and to the right, together
    // an etched line above the button row.
    Line(this, 870, 3465, 6434, QColor(128, 128, 128), 1);
    Line(this, 885, 3480, 6434, Qt::white, 2);
    lblDescription = Label(this, "lblDescription", TwipsRect(1830, 2055, 4515, 1380), QString::fromUtf8(Description));
    lblVersion = Label(this, "lblVersion", TwipsRect(1830, 1710, 3885, 225),
        QStringLiteral("Version %1.%2").arg(PROJECT_VERSION_MAJOR).arg(PROJECT_VERSION_MINOR));
    lblTitle = Label(this, "lblTitle", TwipsRect(1830, 1260, 4545, 480), QStringLiteral("Zentrow Sudoku Resolver"));
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(Points(18));
    title.setBold(true);
    lblTitle->setFont(title);
    picIcon = Label(this, "picIcon", TwipsRect(1020, 1260, 540, 555));
    // The icon is rendered at the label's pixel size, so it stays sharp at any scale.
    picIcon->setPixmap(QIcon(QStringLiteral(":/icons/zentrow.svg")).pixmap(picIcon->size()));
    picIcon->setToolTip(QStringLiteral("Symbol: für den Zentrow Sudoku Resolver gezeichnet"));
    // Without tracking, the icon's filter would see moves only while a button is held.
    picIcon->setMouseTracking(true);
    picIcon->installEventFilter(this);
    Picture1 = Label(this, "Picture1", TwipsRect(120, 180, 7155, 915));
    Picture1->setPixmap(QIcon(QStringLiteral(":/icons/banner.svg")).pixmap(Picture1->size()));

    // Created first, the frame would lie under every later control; raising it puts it over the
    // title, version and description it overlaps.
    fmeOtherSoftware->raise();

    // Placed relative to the main window, 135 twips left of it and 555 twips below its top.
    move(mainWindow->x() - Twips(135), mainWindow->y() + Twips(555));
    // The translation is applied only when a language other than SG is chosen and its file is
    // loaded.
    if (module.strLanguageCode != QLatin1String("SG") && module.bolTranslationLoaded)
        module.objTranslation->Inventory().Translation().TranslateForm(this, module.strLanguageCode);
    // Fitted after translating, because the translated texts decide how many lines the labels
    // need.
    FitOtherSoftware();
}

void frmAbout::FitOtherSoftware()
{
    // The heading as high as its lines; the list below it down to the frame's lower
    // edge, in a font small enough for all of its lines.
    Label1->resize(Label1->width(), qMax(Twips(420), Label1->heightForWidth(Label1->width())));
    // Example: a heading needing 600 twips from y 225 ends near 825, so the list starts at about
    // 885 instead of 780.
    const int top = qMax(Twips(780), Label1->geometry().bottom() + Twips(60));
    Label2->setGeometry(Label2->x(), top, Label2->width(), fmeOtherSoftware->height() - top - Twips(75));
    QFont font = Label2->font();
    // The font shrinks in quarter points only while the list overflows and stays above 6 points.
    // From 8.25 that is at most nine steps, so the loop always ends, even when the list still
    // doesn't fit.
    while (Label2->heightForWidth(Label2->width()) > Label2->height() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        Label2->setFont(font);
    }
}

void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    // Any move over the dialog's own surface hides the frame, which is how it disappears when the
    // pointer leaves the icon.
    fmeOtherSoftware->hide();
    QDialog::mouseMoveEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picIcon && event->type() == QEvent::MouseMove) {
        fmeOtherSoftware->show();
        return true; // not on to the box's own surface, which would hide the frame again
    }
    // A release on the icon opens the editor and is still passed on to the base filter.
    if (watched == picIcon && event->type() == QEvent::MouseButtonRelease)
        picIcon_Click();
    return QDialog::eventFilter(watched, event);
}

void frmAbout::picIcon_Click()
{
    // Set first, so it holds on every way out below, including a declined question.
    bolHiddenByEntry = true;
    if (!module.bolTranslationLoaded) {
        // The modal box is hidden before any question or the editor can show.
        hide();
        if (!module.LoadTranslation()) {
            // On No, nothing is created or saved and the box stays hidden.
            if (dialogs.ShowMessage("Create new Translation Inventory?", MsgBox::YesNoQuestion, "New Iventory") == MsgBox::No)
                return;
            // A new inventory is filled from the controls of this box and of the main window, so
            // both can be translated.
            module.objTranslation = std::make_unique<clsTranslation>();
            module.objTranslation->NewInventory();
            module.objTranslation->Inventory().AddFormToInventory(this);
            module.objTranslation->Inventory().AddFormToInventory(mainWindow);
        }
    }
    // The editor works on the current language code, with the main window as its parent.
    module.objTranslation->Inventory().Translation().EditTranslation(module.strLanguageCode, mainWindow);
    hide();
    const QString target = module.InventoryToSave();
    // Asks before overwriting a file this program did not load or that changed since; any answer
    // but Yes returns without saving.
    if (module.objTranslation->WouldReplaceOtherFile(target)) {
        const std::string crlf = MsgBox::CrLf;
        const int answer = dialogs.ShowMessage("Die Übersetzungsdatei" + crlf
                + QDir::toNativeSeparators(target).toStdString() + crlf
                + "wurde nicht von diesem Programm geladen oder seither verändert. Soll sie mit der bearbeiteten Übersetzung "
                  "überschrieben werden?",
            MsgBox::YesNoQuestion, "Zentrow Sudoku");
        if (answer != MsgBox::Yes)
            return;
    }
    try {
        // Only a std::exception is caught here; its text goes into the message as %1.
        module.objTranslation->SaveInventory(target);
    } catch (const std::exception& error) {
        dialogs.ShowMessage(module.Message("Die Übersetzung konnte nicht gespeichert werden (%1).", error.what()),
            MsgBox::OkExclamation, "Zentrow Sudoku");
    }
}
