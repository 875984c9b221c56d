#pragma once
// "Nächsten Schritt erklären": what the player can do next, and why, in three grades. A
// first call names a wrong number, or the technique of the simplest step of the ladder and
// where to look; a second call without a change in between explains the step, framing
// its cells on the board; a third carries it out. The sentences go into the window's
// label and stay until a digit on the board changes.
// Candidates removed by carried-out steps are kept for the puzzle's solution, so that the
// next explanation goes further, and are shown while the candidate display is on.
#include "Step.h"
#include "StepText.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class clsBoard;
class clsBoardHistory;
class clsShadow;

class clsStepExplainer {
public:
    using Translator = std::function<std::string(const Sentence&)>;
    // Writes into `label` the sentences that `translate` puts into the current language;
    // a digit that changes in `history` ends the explanation.
    clsStepExplainer(clsBoard& board, clsBoardHistory& history, QLabel& label, Translator translate);

    // One call of the command, with the complete solution of the board; `hint` is the
    // plain hint that the explainer offers when no technique applies.
    void Next(const std::shared_ptr<const clsShadow>& solution, const std::function<void()>& hint);
    // Takes the kept candidates out of the lists that the candidate display shows.
    void ShowEliminations();
    // Shows a sentence that no step follows (the rating of a new puzzle, the time).
    void ShowNotice(const Sentence& sentence);
    // Writes the sentence on show again in the current language.
    void ShowInLanguage();
    // Removes the sentence and the frames; nothing is pending any more.
    void Clear();

    // The explainer's own sentences, beside those of the steps and the rating.
    static inline const Sentence SomeNumberWrong{ "Eine Ihrer Zahlen stimmt nicht.", {} };
    static Sentence NumberWrongAt(int cell);
    static inline const Sentence AllRight{ "Alle Zahlen stimmen: das Spiel ist gelöst.", {} };
    static inline const Sentence NoTechnique{ "Hier hilft keine der bekannten Techniken weiter. Noch einmal Umschalt+F1 "
                                              "oder F1 setzt eine Zahl als Vorschlag ein.",
        {} };

    // The frame colours: the cells that prove a step, the cells it changes, a wrong number.
    static inline const QColor ProofFrame{ 0, 0, 255 };
    static inline const QColor TargetFrame{ 255, 128, 0 };
    static inline const QColor WrongFrame{ 255, 0, 0 };

private:
    // What a call without a change in between does next.
    enum class Pending { Nothing, NameWrong, Describe, Carry, Hint };

    void Show(const Sentence& sentence, Pending next);
    void Frame(int cell, const QColor& color);
    void Explain(const clsShadow& solution);
    void Describe();
    void CarryOut(const std::function<void()>& hint);

    clsBoard& board;
    QLabel& label;
    Translator translate;

    Sentence shown;
    Pending pending = Pending::Nothing;
    std::optional<Step> step;   // the step explained
    int intWrongCell = 0;       // the first wrong number's cell index
    std::vector<int> colFramed; // the framed cells
    // The candidates removed by carried-out steps, and the solution they hold for.
    std::vector<CellDigit> colEliminated;
    std::shared_ptr<const clsShadow> eliminatedFor;
};
