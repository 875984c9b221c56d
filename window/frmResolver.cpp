// The window's controls and menus, in the places and with the captions of its design.
#include "frmResolver.h"

#include "DesktopOpener.h"
#include "DialogService.h"
#include "Twips.h"
#include "clsBoard.h"
#include "clsBoardHistory.h"
#include "clsPlayerAids.h"
#include "clsSettingsStore.h"
#include "clsPenLabel.h"
#include "clsStepExplainer.h"
#include "clsSymbolBar.h"
#include "clsWrappingButton.h"
#include "clsZoom.h"
#include "frmAbout.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace {
// The background that the client, the frames and several labels share.
const QColor White{ 255, 255, 255 };
// Below the board, each in a band of its own: the explanation, as high as its longest
// sentence needs, then the note editor, then the generating warning or the entry's help.
constexpr int ExplainTop = 4035;
constexpr int ExplainHeight = 1260;
constexpr int NotesTop = ExplainTop + ExplainHeight + 15;
// Worked through: NotesTop = 4035 + 1260 + 15 = 5310 and MessageTop = 5310 + 405 = 5715, so the
// client is 5715 + 330 = 6045 twips high. Changing the explanation band moves every band below it
// and the window's height with it.
constexpr int MessageTop = NotesTop + 405;
// The controls fill this under the menu bar, and the window keeps its size: the board,
// the pens and, on the right, the digit counter.
const QSize ClientTwips{ 6540, MessageTop + 330 };

// Names the widget and places it at a rectangle in twips.
template <class Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& twips)
{
    widget->setObjectName(QString::fromLatin1(name));
    // The rectangle is handed over in twips rather than pixels.
    clsZoom::Place(widget, twips);
    return widget;
}

// An invalid colour leaves that side of the palette as it is. Window and Base are set together so
// that labels and line edits both take the colour; the background is only filled when one is
// given.
void Paint(QWidget* widget, const QColor& back, const QColor& fore = QColor())
{
    QPalette colors = widget->palette();
    if (back.isValid()) {
        colors.setColor(QPalette::Window, back);
        colors.setColor(QPalette::Base, back);
        widget->setAutoFillBackground(true);
    }
    if (fore.isValid()) {
        colors.setColor(QPalette::WindowText, fore);
        colors.setColor(QPalette::Text, fore);
        // ButtonText too, so the same call colours push buttons.
        colors.setColor(QPalette::ButtonText, fore);
    }
    widget->setPalette(colors);
}

QFont Font(const char* family, qreal points, bool bold = false)
{
    QFont font{ QString::fromLatin1(family) };
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QRect& twips, const QString& caption = {})
{
    auto* frame = Placed(new QGroupBox(caption, parent), name, twips);
    // Every frame made here gets a white background.
    Paint(frame, White);
    return frame;
}

// The pen labels: place, width and colours of pens 0 to 6.
struct Pen {
    int left, top, width;
    QColor back, fore;
};
const std::array<Pen, 7> Pens{ { { 100, 420, 1450, { 0, 0, 0 }, { 255, 255, 255 } },
    { 100, 735, 1450, { 0, 0, 128 }, { 255, 255, 255 } }, { 105, 1080, 1455, { 255, 128, 0 }, { 0, 0, 64 } },
    { 100, 1395, 1450, { 255, 0, 0 }, { 0, 0, 128 } }, { 100, 1725, 1450, { 0, 255, 0 }, { 0, 0, 0 } },
    { 100, 2055, 1450, { 255, 0, 255 }, { 0, 0, 0 } }, { 100, 2385, 1450, { 128, 128, 128 }, { 0, 0, 64 } } } };
}

// board starts out null and is set in BuildControls. The solver, aids and explainer are made only
// afterwards, because they take *board. dialogs is the translating wrapper around shownDialogs, so
// every later message goes through the module's translation.
frmResolver::frmResolver(clsSettingsStore& store, DialogService& shownDialogs, const QString& inventoryPath)
    : module(shownDialogs, inventoryPath, store.Folder() + QStringLiteral("/ZentrowSudokuTranslation.xml")), board(nullptr), games(store), shadow(games), opener(std::make_unique<DesktopOpener>()),
      store(store), translatedDialogs(shownDialogs, module), dialogs(translatedDialogs)
{
    setObjectName(QStringLiteral("frmResolver"));
    setWindowTitle(QStringLiteral("Zentrow Sudoku Resolver"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zentrow.svg")));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    const QString storedZoom = store.GetSetting(QStringLiteral("Settings"), QStringLiteral("Zoom"));
    // StepOf gets the stored text, which may be empty, before any control is built, and the shared
    // zoom factor is set from the step it returns.
    intZoom = clsZoom::StepOf(storedZoom);
    ZoomFactor() = intZoom / 100.0;
    BuildControls();
    BuildMenus();
    if (storedZoom.isEmpty()) // the first start: as large as three quarters of the screen's height allow
        intZoom = clsZoom::Fitting(screen()->availableGeometry().height() * 3 / 4, [this](int percent) {
            clsZoom::Apply(percent, this);
            return WindowHeight();
        });
    solver = std::make_unique<clsSolver>(*this, dialogs, board);
    aids = std::make_unique<clsPlayerAids>(*board, state, *solver, dialogs, shadow);
    explainer = std::make_unique<clsStepExplainer>(*board, *history, *lblExplain,
        [this](const Sentence& sentence) { return module.Message(sentence); });
    ConnectCommands();
    BuildKeys();
    BuildClock();
    move(Twips(4965), Twips(4170));
    // ApplyZoom after move, so keeping the window on the screen starts from its final position;
    // Load comes last, when everything is built.
    ApplyZoom();
    Load();
}

frmResolver::~frmResolver() = default;

void frmResolver::BuildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    clsZoom::SetFont(client, Font("MS Sans Serif", 8.25));
    Paint(client, White);
    setCentralWidget(client);

    // Created from the last of the design's list to the first, so that of two controls
    // that overlap, the one listed first lies above.
    // The explanation lies below them all, where the progress display comes and goes.
    // A long chain needs more lines than the band has: the explanation then scrolls.
    scrExplain = Placed(new QScrollArea(client), "scrExplain", QRect(105, ExplainTop, 3480, ExplainHeight));
    // With the horizontal bar always off and a resizable widget, the label takes the viewport's
    // width and wraps, so only vertical scrolling remains.
    scrExplain->setFrameShape(QFrame::NoFrame);
    scrExplain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrExplain->setWidgetResizable(true);
    // A transparent viewport lets the client's white show through the scroll area.
    scrExplain->viewport()->setAutoFillBackground(false);
    lblExplain = new QLabel;
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplain->setProperty("runTimeText", true);
    Paint(lblExplain, QColor(), QColor(0, 0, 128));
    scrExplain->setWidget(lblExplain);
    lblExplain->setAutoFillBackground(false); // the window's white shows through

    // The warning takes the hint line's small font and the height of two lines, so that
    // it shows whole in either language.
    lblMessage = Placed(new QLabel(QStringLiteral("Sudoku wird generiert! Bei langer Zeit bitte abbrechen und neu versuchen! "), client),
        "lblMessage", QRect(75, MessageTop, 5295, 330));
    clsZoom::SetFont(lblMessage, Font("Arial", 6.75));
    lblMessage->setWordWrap(true);
    Paint(lblMessage, QColor(), QColor(0, 0, 255));
    // lblMessage and lblEntry share one rectangle; both start hidden and only one of them is meant
    // to show at a time.
    lblMessage->hide();

    // While a puzzle is entered, where the generating warning shows during a generation.
    lblEntry = Placed(new QLabel(QStringLiteral("Rätsel eingeben: Tippen Sie die Zahlen des Rätsels ein, dann F8 (Eingabe "
                                                "abschließen): sie werden zu festen Vorgaben."),
                          client),
        "lblEntry", QRect(75, MessageTop, 5295, 330));
    clsZoom::SetFont(lblEntry, Font("Arial", 6.75));
    lblEntry->setWordWrap(true);
    Paint(lblEntry, QColor(), QColor(0, 0, 128));
    lblEntry->hide();

    lblIcons = Placed(new QLabel(QStringLiteral("#"), client), "lblIcons", QRect(30, 480, 3165, 225));
    clsZoom::SetFont(lblIcons, Font("Arial", 6.75));
    Paint(lblIcons, White, QColor(0, 0, 255));
    // Starts hidden. It is raised at the end of BuildControls, so it covers the frames created
    // after it.
    lblIcons->hide();

    // The status frame overlaps the explanation band, which starts at 4035. lblProgress lies
    // inside the boxed lblContainer, and both are hidden until needed.
    fmeStatus = Frame(client, "fmeStatus", QRect(105, 4020, 3375, 600));
    lblContainer = Placed(new QLabel(fmeStatus), "lblContainer", QRect(60, 255, 3240, 195));
    lblContainer->setFrameShape(QFrame::Box);
    lblProgress = Placed(new QLabel(fmeStatus), "lblProgress", QRect(90, 285, 165, 150));
    Paint(lblProgress, QColor(192, 192, 255));
    lblProgress->hide();
    fmeStatus->hide();

    Frame1 = Frame(client, "Frame1", QRect(120, 645, 3345, 3375));
    // The board is created before fmeGenerate in the same frame, so the generating panel lies
    // above the board whenever it shows.
    board = new clsBoard(Frame1, state, dialogs);
    fmeGenerate = Frame(Frame1, "fmeGenerate", QRect(120, 135, 3120, 3135));
    fmeGenerate->setFlat(true);
    lblGenerate = Placed(new QLabel(QStringLiteral("Bitte warten, generiert neues Spiel"), fmeGenerate), "lblGenerate",
        QRect(210, 975, 2685, 1335));
    clsZoom::SetFont(lblGenerate, Font("MS Sans Serif", 13.5, true));
    lblGenerate->setAlignment(Qt::AlignCenter);
    lblGenerate->setWordWrap(true);
    Paint(lblGenerate, White, QColor(128, 0, 0));
    fmeGenerate->hide();

    Frame2 = Frame(client, "Frame2", QRect(3660, 630, 1725, 3360), QStringLiteral("Schriftfarbe wählen"));
    // Counting down creates pen 0 last. Each label first gets the name lblBlack and is then
    // renamed lblBlack0 to lblBlack6, and lblBlack[n] holds pen n.
    for (int n = 6; n >= 0; --n) {
        const Pen& pen = Pens[n];
        QLabel* label = Placed(new clsPenLabel(Frame2), "lblBlack", QRect(pen.left, pen.top, pen.width, 300));
        label->setObjectName(QStringLiteral("lblBlack%1").arg(n));
        clsZoom::SetFont(label, Font("MS Sans Serif", 8.25));
        Paint(label, pen.back, pen.fore);
        // Pen 0 starts as the chosen pen; the Box shape is what makes clsPenLabel draw its ring.
        label->setFrameShape(n == 0 ? QFrame::Box : QFrame::NoFrame);
        lblBlack[n] = label;
    }
    txtVerwendung = Placed(new QLineEdit(QStringLiteral("Verwendung"), Frame2), "txtVerwendung", QRect(90, 2940, 1170, 270));
    clsZoom::SetFont(txtVerwendung, Font("Arial", 6.75));
    txtVerwendung->hide();

    // A wrapping button, so a longer translated caption can break into lines within 1620 by 510
    // twips.
    cmdPanik = Placed(new clsWrappingButton(QStringLiteral("Beenden (F9)"), client), "cmdPanik", QRect(3675, 4050, 1620, 510));
    cmdPanik->setProperty("Tag", QString());
    connect(cmdPanik, &QPushButton::clicked, this, &frmResolver::cmdPanik_Click);

    txtVorschlag = Placed(new QLineEdit(QStringLiteral("Feldnotizen schreiben Sie hier"), client), "txtVorschlag",
        QRect(120, NotesTop + 30, 2925, 300));
    txtVorschlag->hide();

    cmdSaveNotes = Placed(new QPushButton(client), "cmdSaveNotes", QRect(3030, NotesTop, 390, 375));
    cmdSaveNotes->setIcon(QIcon(QStringLiteral(":/icons/savenote.svg")));
    clsZoom::SetIconSize(cmdSaveNotes, 240);
    cmdSaveNotes->setProperty("Tag", QString());
    Paint(cmdSaveNotes, White);
    cmdSaveNotes->hide();

    cmdSaveVerwendung = Placed(new QPushButton(client), "cmdSaveVerwendung", QRect(4935, 3540, 270, 285));
    cmdSaveVerwendung->setIcon(QIcon(QStringLiteral(":/icons/savecaption.svg")));
    clsZoom::SetIconSize(cmdSaveVerwendung, 180);
    cmdSaveVerwendung->hide();

    BuildDigitCounter(client);

    barSymbol = new clsSymbolBar(client);
    // The toolbar spans the whole client width, 420 twips high, at the top.
    clsZoom::Place(barSymbol, QRect(0, 0, ClientTwips.width(), 420));
    connect(barSymbol, &clsSymbolBar::ButtonClick, this, &frmResolver::barSymbol_ButtonClick);
    connect(barSymbol, &clsSymbolBar::MouseDown, this, &frmResolver::barSymbol_MouseDown);
    connect(barSymbol, &clsSymbolBar::MouseUp, this, &frmResolver::barSymbol_MouseUp);
    lblIcons->raise(); // the hint line lies over the frames below the toolbar while it shows
}

void frmResolver::BuildMenus()
{
    // Adds a named entry to a menu; the shortcut defaults to none.
    const auto action = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
        QAction* entry = menu->addAction(caption);
        entry->setObjectName(QString::fromLatin1(name));
        entry->setShortcut(shortcut);
        return entry;
    };
    const auto submenu = [](QWidget* parent, const char* name, const QString& caption) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(QString::fromLatin1(name));
        // The menu and its entry in the parent get different names, for example mnuSpiel and
        // mnuSpielEntry.
        menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Entry"));
        return menu;
    };

    mnuSpiel = submenu(this, "mnuSpiel", QStringLiteral("&Spiel"));
    menuBar()->addMenu(mnuSpiel);
    mnuNew = submenu(mnuSpiel, "mnuNew", QStringLiteral("&Neu"));
    mnuSpiel->addMenu(mnuNew);
    mnuRandomize = submenu(mnuNew, "mnuRandomize", QStringLiteral("&Neues Spiel generieren"));
    mnuNew->addMenu(mnuRandomize);
    mnuEasy = action(mnuRandomize, "mnuEasy", QStringLiteral("&Leicht"), Qt::CTRL | Qt::Key_L);
    mnuMedium = action(mnuRandomize, "mnuMedium", QStringLiteral("&Mittel"), Qt::CTRL | Qt::Key_M);
    mnuHeavy = action(mnuRandomize, "mnuHeavy", QStringLiteral("&Schwer"), Qt::CTRL | Qt::Key_S);
    mnuPaper = action(mnuNew, "mnuPaper", QStringLiteral("Spiel aus &Zeitung eingeben"), Qt::CTRL | Qt::Key_N);
    mnuEndEntry = action(mnuNew, "mnuEndEntry", QStringLiteral("Eingabe &abschließen"), Qt::Key_F8);
    mnuLoad = submenu(mnuSpiel, "mnuLoad", QStringLiteral("Spiel l&aden"));
    mnuSpiel->addMenu(mnuLoad);
    mnuLoadGame[0] = action(mnuLoad, "mnuLoadGame", QStringLiteral("Laden"));
    bolSaveGame = action(mnuSpiel, "bolSaveGame", QStringLiteral("Spiel &speichern"));
    mnuDelete = submenu(mnuSpiel, "mnuDelete", QStringLiteral("Spiel &löschen"));
    mnuSpiel->addMenu(mnuDelete);
    mnuDeleteGame[0] = action(mnuDelete, "mnuDeleteGame", QStringLiteral("Löschen"));
    // Up to 99 games: the game menus scroll where the screen is too low for them, and
    // show each game's whole name as a tooltip.
    for (QMenu* games : { mnuLoad, mnuDelete }) {
        games->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
        games->setToolTipsVisible(true);
    }
    mnuPrint = action(mnuSpiel, "mnuPrint", QStringLiteral("&Drucken"));
    BuildPuzzleMenus();
    BuildPictureMenu();
    mnuSavePdf = action(mnuSpiel, "mnuSavePdf", QStringLiteral("Als PDF spei&chern ..."));
    mnuZoom = submenu(mnuSpiel, "mnuZoom", QStringLiteral("&Größe"));
    mnuSpiel->addMenu(mnuZoom);
    mnuZoomIn = action(mnuZoom, "mnuZoomIn", QStringLiteral("&Größer"));
    // Two shortcuts: Ctrl+Equal reaches the same command on keyboards where "+" needs Shift.
    mnuZoomIn->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    mnuZoomOut = action(mnuZoom, "mnuZoomOut", QStringLiteral("&Kleiner"), Qt::CTRL | Qt::Key_Minus);
    mnuZoom->addSeparator();
    // The group makes the zoom steps exclusive. Each step keeps its percentage in data, which
    // ConnectCommands passes to SetZoom and ApplyZoom compares to tick the current one.
    auto* steps = new QActionGroup(mnuZoom);
    for (const int percent : clsZoom::Steps) {
        // All step entries share the name mnuZoomStep; they differ only in caption and data.
        QAction* step = action(mnuZoom, "mnuZoomStep", QStringLiteral("%1 %").arg(percent));
        step->setCheckable(true);
        step->setData(percent);
        steps->addAction(step);
        mnuZoomSteps.append(step);
    }
    mnuClose = action(mnuSpiel, "mnuClose", QStringLiteral("&Beenden"), Qt::Key_F9);

    mnuHelp = submenu(this, "mnuHelp", QStringLiteral("Spiel&hilfen"));
    menuBar()->addMenu(mnuHelp);
    mnuHint = action(mnuHelp, "mnuHint", QStringLiteral("&Vorschlag verlangen"), Qt::Key_F1);
    mnuExplain = action(mnuHelp, "mnuExplain", QStringLiteral("&Nächsten Schritt erklären"), Qt::SHIFT | Qt::Key_F1);
    mnuCalculateFull = action(mnuHelp, "mnuCalculateFull", QStringLiteral("Spiel &fertig rechnen"));
    mnuCheckField = action(mnuHelp, "mnuCheckField", QStringLiteral("&Aktuelles Feld überprüfen"), Qt::Key_F2);
    mnuShowWrong = action(mnuHelp, "mnuShowWrong", QStringLiteral("Falsche &Zahlen anzeigen"), Qt::Key_F3);
    mnuCalculateNew = action(mnuHelp, "mnuCalculateNew", QStringLiteral("Neu &rechnen erzwingen"), Qt::Key_F5);
    // The board's own actions are shown in this menu.
    mnuHelp->addAction(board->mnuPossibilities);
    mnuHelp->addAction(board->mnuMark);
    BuildMarksMenu();

    mnuQM = submenu(this, "mnuQM", QStringLiteral("?"));
    menuBar()->addMenu(mnuQM);
    mnuInfo = action(mnuQM, "mnuInfo", QStringLiteral("&Info"));
    mnuShowHelp = action(mnuQM, "mnuShowHelp", QStringLiteral("&Hilfe"));
    mnuLanguage = action(mnuQM, "mnuLanguage", QStringLiteral("In &English please"));

    // The menus take part in the zoom with the fonts that they have now.
    clsZoom::SetFont(menuBar(), menuBar()->font());
    for (QMenu* menu : findChildren<QMenu*>())
        clsZoom::SetFont(menu, menu->font());
}

void frmResolver::ConnectCommands()
{
    // Connects an entry's triggered signal to a handler running in this window's context.
    const auto on = [this](QAction* entry, auto handler) { connect(entry, &QAction::triggered, this, handler); };
    // The three flags choose easy, medium or hard; exactly one is true in each call.
    on(mnuEasy, [this] { GenerateNewGame(true, false, false); });
    on(mnuMedium, [this] { GenerateNewGame(false, true, false); });
    on(mnuHeavy, [this] { GenerateNewGame(false, false, true); });
    on(mnuPaper, [this] { mnuPaper_Click(); });
    on(mnuEndEntry, [this] { mnuEndEntry_Click(); });
    on(bolSaveGame, [this] { bolSaveGame_Click(); });
    on(mnuClose, [this] { close(); });
    on(mnuPrint, [this] { mnuPrint_Click(); });
    on(mnuSavePdf, [this] { mnuSavePdf_Click(); });
    on(mnuInfo, [this] { mnuInfo_Click(); });
    on(mnuShowHelp, [this] { mnuShowHelp_Click(); });
    on(mnuLanguage, [this] { mnuLanguage_Click(); });
    on(mnuZoomIn, [this] { SetZoom(clsZoom::Neighbour(intZoom, +1)); });
    on(mnuZoomOut, [this] { SetZoom(clsZoom::Neighbour(intZoom, -1)); });
    for (QAction* step : mnuZoomSteps)
        on(step, [this, step] { SetZoom(step->data().toInt()); });
    on(mnuHint, [this] { RunAid(0, [this] { aids->mnuHint_Click(); }); });
    on(mnuExplain, [this] { RunAid(0, [this] { aids->mnuExplain_Click(*explainer); }); });
    on(mnuCalculateFull, [this] { RunAid(0, [this] { history->Group([this] { aids->mnuCalculateFull_Click(); }); }); });
    on(mnuCheckField, [this] { RunAid(state.lngCurrentField, [this] { aids->mnuCheckField_Click(); }); });
    on(mnuShowWrong, [this] { RunAid(0, [this] { aids->mnuShowWrong_Click(); }); });
    on(mnuCalculateNew, [this] { RunAid(state.lngCurrentField, [this] { aids->mnuCalculateNew_Click(); }); });
    on(mnuCountWrong, [this] { RunAid(0, [this] { aids->mnuCountWrong_Click(); }); });
    // Missing candidates run the same action as the menu entry, including its RunAid wrapping.
    connect(board, &clsBoard::candidatesMissing, this, [this] { mnuShowWrong->trigger(); });
    ConnectNotesAndPens();
    ConnectMarks();
    // Polls every 20 ms and closes the window only once no calculation is in progress.
    closeWhenIdle.setInterval(20);
    connect(&closeWhenIdle, &QTimer::timeout, this, [this] {
        if (!state.IsCalculationInProgress)
            close();
    });
    storeSoon.setSingleShot(true);
    storeSoon.setInterval(0); // the next turn of the event loop: the changes of one command land together
    connect(&storeSoon, &QTimer::timeout, this, [this] { storeSoon_Timer(); });
    storeRetry.setInterval(2000);
    // Retries the store every two seconds until Flush succeeds; clearing bolStoreFailureTold then
    // lets a later failure be told again.
    connect(&storeRetry, &QTimer::timeout, this, [this] {
        if (store.Flush()) {
            storeRetry.stop();
            bolStoreFailureTold = false;
        }
    });
    connect(history, &clsBoardHistory::digitChanged, this, [this] { StoreCurrentGameSoon(); });
    connect(board, &clsBoard::givensChanged, this, [this] {
        StoreCurrentGameSoon();
        ShowEntryState();
    });
    // When the session asks to commit data, the game is stored at once instead of through
    // storeSoon.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { StoreCurrentGame(); });
}

void frmResolver::SetZoom(int percent)
{
    // The requested percentage goes through StepOf, the same as the stored setting at start.
    intZoom = clsZoom::StepOf(QString::number(percent));
    TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Zoom"), QString::number(intZoom)),
        "Die gewählte Größe konnte nicht für den nächsten Start gespeichert werden.");
    if (about && about->isHidden()) { // a loaded about box comes back at the new size
        // deleteLater, not delete, since this can run from an event while the box still exists;
        // the next Info builds it anew.
        about->deleteLater();
        about = nullptr;
    }
    ApplyZoom();
    // Ctrl, and Shift where the keyboard needs it for "+", went through the cell's key
    // handling first, which took the candidates off; the new size shows them again.
    board->ShowPossibilities();
}

int frmResolver::WindowHeight() const
{
    // The menu bar's height for the client's width, since a narrow window makes the menu bar take
    // more rows. Example: a 6045-twip client plus a 20-pixel menu bar.
    return Twips(ClientTwips.height()) + menuBar()->heightForWidth(Twips(ClientTwips.width()));
}

void frmResolver::ApplyZoom()
{
    clsZoom::Apply(intZoom, this);
    // Ticks only the step equal to intZoom, so a choice from Larger or Smaller shows in the list
    // too.
    for (QAction* step : mnuZoomSteps)
        step->setChecked(step->data().toInt() == intZoom);
    centralWidget()->setFixedSize(Twips(ClientTwips.width()), Twips(ClientTwips.height()));
    // The window's fixed size is the client plus the menu bar, which keeps the player from
    // resizing it.
    setFixedSize(Twips(ClientTwips.width()), WindowHeight());
    // A larger window stays on the screen, with its title bar (the style's, until the
    // desktop has framed the window).
    const QRect screenArea = screen()->availableGeometry();
    // Once the desktop has framed the window, frameGeometry minus height is the title and frame;
    // before that it is zero, so the style's title bar height is the floor.
    const int title = qMax(frameGeometry().height() - height(), style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // Clamped to the available area. Example: a 1920-pixel-wide screen at 0 and an 800-pixel
    // window at x 1500 give min(1500, 1120) = 1120; the top never goes above the area's top.
    move(qMax(screenArea.left(), qMin(x(), screenArea.right() + 1 - width())),
        qMax(screenArea.top(), qMin(y(), screenArea.bottom() + 1 - height() - title)));
}
