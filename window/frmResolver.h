#pragma once
// The main window: the board, the pen panel, the progress and message areas, the menu
// bar and the toolbar. It owns what its parts share, runs the start-up and closing
// sequences, dispatches menu and toolbar commands, and is the solver's host.
#include "CellDigits.h"
#include "PuzzleCheck.h"
#include "SolverHost.h"
#include "clsBackgroundSolution.h"
#include "clsGameTimer.h"
#include "clsGameStore.h"
#include "clsPlayingTimes.h"
#include "clsSolver.h"
#include "FileOpener.h"
#include "clsTranslatedDialogs.h"
#include "clsWindowState.h"
#include "modMain.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMap>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class QMenu;
class QPushButton;
class DialogService;
class clsBoard;
class clsBoardHistory;
class clsDigitCounter;
class clsPlayerAids;
class clsStepExplainer;
class clsPrintSheet;
class frmAbout;
class clsSettingsStore;
class clsSymbolBar;

class frmResolver : public QMainWindow, public SolverHost {
    Q_OBJECT
public:
    // Builds the window and runs the start-up sequence; the window is then ready to show.
    // Its boxes reach `shownDialogs` in the window's language.
    frmResolver(clsSettingsStore& store, DialogService& shownDialogs, const QString& inventoryPath = modMain::DefaultInventoryPath());
    ~frmResolver() override;

    // --- Shared members and parts ---
    clsWindowState state;
    modMain module;
    clsBoard* board;
    std::unique_ptr<clsSolver> solver;
    clsGameStore games;
    clsBackgroundSolution shadow;
    std::unique_ptr<clsPlayerAids> aids;
    std::unique_ptr<clsStepExplainer> explainer;

    // --- Controls ---
    clsSymbolBar* barSymbol;
    QPushButton* cmdSaveVerwendung;
    QPushButton* cmdSaveNotes;
    QLineEdit* txtVorschlag;
    QPushButton* cmdPanik;
    QGroupBox* Frame2;
    QLineEdit* txtVerwendung;
    QGroupBox* Frame1;
    QGroupBox* fmeGenerate;
    QLabel* lblGenerate;
    QGroupBox* fmeStatus;
    QLabel* lblProgress;
    QLabel* lblContainer;
    QLabel* lblIcons;
    QLabel* lblMessage;
    QLabel* lblExplain; // the explained step or the new puzzle's rating
    QScrollArea* scrExplain; // holds lblExplain, and scrolls it when a long chain needs more lines
    QLabel* lblEntry;   // what to do while a puzzle is entered
    std::array<QLabel*, 7> lblBlack{};

    // --- Menus ---
    QMenu* mnuSpiel;
    QMenu* mnuNew;
    QMenu* mnuRandomize;
    QAction* mnuEasy;
    QAction* mnuMedium;
    QAction* mnuHeavy;
    QAction* mnuPaper;
    QAction* mnuEndEntry;
    QMenu* mnuLoad;
    QMenu* mnuDelete;
    // The load and delete entries by game-list slot; entry 0 of each is the template.
    QMap<int, QAction*> mnuLoadGame;
    QMap<int, QAction*> mnuDeleteGame;
    QAction* bolSaveGame;
    QAction* mnuPrint;
    QAction* mnuSavePdf;
    QMenu* mnuZoom;
    QAction* mnuZoomIn;
    QAction* mnuZoomOut;
    QList<QAction*> mnuZoomSteps; // 100 to 200 percent, the current one checked
    QAction* mnuClose;
    QMenu* mnuHelp;
    QAction* mnuHint;
    QAction* mnuExplain;
    QAction* mnuCalculateFull;
    QAction* mnuCheckField;
    QAction* mnuShowWrong;
    QAction* mnuCalculateNew;
    QMenu* mnuQM;
    QAction* mnuInfo;
    QAction* mnuShowHelp;
    QAction* mnuLanguage;

    // --- Saved games ---
    // False when the board was not stored (the player was told, except when quitting).
    bool SaveGame(bool bolAsk, bool bolWhenQuitting);
    void LoadGame(const QString& strLocation);
    void mnuLoadGame_Click(const QString& name);
    void DeleteGame();
    void DeleteSavedGame(int lngIndex);
    void RewriteRegistry();
    void LoadMenu();
    void bolSaveGame_Click();
    void mnuPaper_Click();
    // Ends the entry of a puzzle: its digits become the givens.
    void mnuEndEntry_Click();
    // Stores the board (cells showing candidates as empty) and its background solution
    // as "CurrentGame", in one transaction; false when the store could not be written.
    bool StoreCurrentGame();
    // The board as the store keeps it.
    clsGameStore::Game StoredGame() const;
    // The end of the desktop session or a request to terminate: store and close
    // without asking.
    void EndSession();

    // --- Puzzles in and out, undo, and the check of the puzzle ---
    clsBoardHistory* history;
    QAction* mnuUndo;
    QAction* mnuRedo;
    QAction* mnuCopyPuzzle;
    // The board with the player's digits and pencil marks as a pencil-mark grid.
    QAction* mnuCopyMarks;
    QAction* mnuPastePuzzle;
    QAction* mnuOpenPuzzle;
    QAction* mnuSavePuzzle;
    QAction* mnuCheckPuzzle;
    QAction* mnuCountWrong;
    void mnuCopyPuzzle_Click();
    // A whole puzzle on the clipboard becomes a new puzzle; other text is pasted into the
    // current cell.
    void mnuPastePuzzle_Click();
    void mnuOpenPuzzle_Click();
    void mnuSavePuzzle_Click();
    void mnuCheckPuzzle_Click();
    // Puts the digits on the board as the givens of a new puzzle, as "Spiel aus Zeitung
    // eingeben" and typing would, after asking when the board holds digits of the
    // player's; false when it did not.
    bool NewPuzzle(const CellDigits& digits);

    // --- Puzzles from pictures ---
    QAction* mnuReadPicture;
    void mnuReadPicture_Click();
    // A picture (and no text) on the clipboard is read as a puzzle; false when there is none.
    bool PastePicture();

    // --- Pencil marks and the digit counter ---
    QAction* mnuFillMarks;
    QAction* mnuClearMarks;
    QGroupBox* fmeDigits;
    clsDigitCounter* ctlDigitCounter;

    // --- New games ---
    void GenerateNewGame(bool bolEasy, bool bolMedium, bool bolHard);

    // --- Notes and pens ---
    void txtField_DblClick(int index);
    void cmdSaveNotes_Click();
    void DeleteNotes();
    void lblBlack_Click(int n);
    void cmdSaveVerwendung_Click();
    // Puts the stored pen captions on the pens.
    void LoadPenCaptions();

    // --- Zoom ---
    // Shows the window at one of the zoom steps and keeps it for the next start.
    void SetZoom(int percent);
    int Zoom() const { return intZoom; }

    // --- Printing ---
    void mnuPrint_Click();
    void mnuSavePdf_Click();
    // Opens the workbook prepared for editing; tests put in their own.
    std::unique_ptr<FileOpener> opener;

    // --- About box, help and language ---
    void mnuInfo_Click();
    void mnuShowHelp_Click();
    void mnuLanguage_Click();
    // Shows the window in the current language: Qt's own texts, the captions (translated
    // when `bolTranslate`), the cells' names and any placeholder on show.
    void ShowInLanguage(bool bolTranslate);
    frmAbout* about = nullptr; // loaded while shown, or hidden by its translation entry

    // --- Playing by keyboard alone ---
    QAction* mnuMenuKey; // F10: the menu bar, its first menu open
    QMenu* mnuPen;
    std::array<QAction*, 7> mnuPenColor{}; // Alt+1 to Alt+7, as a click on the pen
    QAction* mnuNote;                      // the current cell's note
    void mnuNote_Click();
    // Escape in an editor below the board or in the pen frame: it closes without
    // keeping what was typed, and the current cell has the focus again.
    void EscapeFrom(QLineEdit* box);

    // --- The playing time ---
    clsGameTimer gameTime{ clsGameTimer::SteadyClock };
    PuzzleGrade gameGrade = PuzzleGrade::Unknown;
    QLabel* lblClock;  // the time played, above the pens
    QLabel* lblPaused; // covers the board while the clock is paused
    QAction* mnuPauseClock;
    QAction* mnuShowClock;
    void SetClockPaused(bool paused);
    void mnuShowClock_Click();
    // Writes the time and the pause state into the window.
    void ShowClock();

    // --- Commands of this window ---
    void barSymbol_ButtonClick(int index);
    void barSymbol_MouseDown(int twipsX);
    void barSymbol_MouseUp();
    void cmdPanik_Click();

    // --- The solver's host ---
    void SetPanik(const std::string& tag, const std::string& caption) override;
    std::string PanikTag() const override;
    void SetStatusLine(const std::string& text) override;
    void SetProgressVisible(bool visible) override;
    int32_t ProgressLeft() const override { return lngProgressLeft; }
    void SetProgressLeft(int32_t twips) override;
    void DoEvents() override;
    bool Cancelled() const override { return state.bolCancelled; }
    void SetCancelled(bool cancelled) override { state.bolCancelled = cancelled; }
    std::string TranslateText(const std::string& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildPuzzleMenus();
    void BuildPictureMenu();
    void BuildDigitCounter(QWidget* client);
    void BuildMarksMenu();
    void ConnectMarks();
    // The puzzle read from a picture's bytes as a new puzzle, its unsure cells framed and
    // checked at once; or the player told why not, after `refusal`.
    void PuzzleFromPicture(const QByteArray& bytes, const std::string& refusal);
    // Every new puzzle: a fresh undo history, no framed cells.
    void StartPuzzle();
    void FrameCells(const std::vector<int>& indices);
    // The check's proposals, framed and offered: the one the player takes, or none.
    const GivenChange* ChooseProposal(const PuzzleVerdict& verdict);
    // Puts a proposal on the board: a given stays a given.
    void AcceptProposal(const GivenChange& change);
    // Runs a player aid; when it computed the background solution and the puzzle it
    // solved has more than one solution, tells the player once a puzzle.
    void RunAid(int32_t lngUnpresetField, const std::function<void()>& aid);
    // A puzzle from a text file: the whole file, or one of its lines.
    std::optional<CellDigits> PuzzleOfFile(const QString& path);
    void ConnectCommands();
    void ConnectNotesAndPens();
    void Load();
    // Shows the progress block and status line as the solver last set them.
    void ShowProgressState();
    void AddGameEntries(int slot, const QString& name);
    // The sheet from the board's digits (candidates are switched off first), and the
    // board as before once the sheet is made.
    clsPrintSheet BoardSheet();
    void BoardAfterSheet();
    // Asks for the printer (and copies) in the print dialog, then prints the sheet there.
    void PrintOnChosenPrinter(const clsPrintSheet& sheet);
    void OpenInSpreadsheet(const QString& workbook);
    void ShowGameMenus(bool anyGame);
    // The entry's help text and menu entry while a puzzle is entered.
    void ShowEntryState();
    // Every command that replaces the board asks first when the board holds digits of
    // the player's; true when it may go on.
    bool MayReplaceBoard();
    // An empty board without notes, givens or solution, for a new puzzle.
    void EmptyBoard();
    // Tells the player, with SQLite's reason, when a write did not reach the store.
    // After a write that did not reach the file: tells the player once (until a write
    // succeeds again) what, why, the file and what to do, and retries until it succeeds.
    bool TellIfNotStored(bool stored, const std::string& what);
    // The board is stored within a second of every change.
    void StoreCurrentGameSoon();
    void storeSoon_Timer();
    void ApplyZoom();
    // The window's height in pixels at the current zoom: the controls and the menu bar.
    int WindowHeight() const;
    void BuildKeys();
    void BuildClock();
    // Every new puzzle on the board: timed from zero once it is played (not while typed in).
    void StartClock();
    // The time and grade of the game stored at the last closing.
    void RestoreClock();
    // A changed digit ends a pause; one that turns the board green stops the clock and
    // says so, with the best time of the puzzle's grade. A board that the program filled
    // in (not green) stops the clock without a word.
    void ClockAfterChange();
    bool bolTurnedGreen = false; // the board turned green in the change that is being handled

    clsSettingsStore& store;
    clsTranslatedDialogs translatedDialogs; // every box in the window's language
    DialogService& dialogs;
    int intZoom = 100; // percent
    int32_t lngProgressLeft = 90;
    QString strStatusLine;
    QElapsedTimer eventsTimer;
    bool bolShown = false;
    bool bolClosed = false;
    QTimer closeWhenIdle; // a close request during a calculation waits for its end
    QTimer storeSoon;     // stores the board in the event-loop turn after a change
    QTimer storeRetry;    // writes what is pending, every two seconds until it reaches the file
    bool bolStoreFailureTold = false;
    bool bolEndingSession = false;
    bool bolSeveralTold = false; // the notice of several solutions, once a puzzle
    clsPlayingTimes playingTimes{ store };
    QTimer clockTick; // shows the running time
};
