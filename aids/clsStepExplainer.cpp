/*
 * Walks the player through one solving step over up to three calls, and pending records what the
 * next call does. Show clears the frames and the state before it sets the sentence and the next
 * stage. Frame colours a cell's border and remembers the cell, so Clear can reset it. A digit
 * change reported by the board history clears all of this. colEliminated survives Clear and is
 * dropped only when Next receives a different solution object.
 */
#include "clsStepExplainer.h"

#include "CandidateGrid.h"
#include "CellDigits.h"
#include "Ladder.h"
#include "SolutionCounter.h"
#include "clsBoard.h"
#include "clsBoardHistory.h"
#include "clsShadow.h"

#include <QLabel>

clsStepExplainer::clsStepExplainer(clsBoard& board, clsBoardHistory& history, QLabel& label, Translator translate)
    : board(board), label(label), translate(std::move(translate))
{
    QObject::connect(&history, &clsBoardHistory::digitChanged, &label, [this] {
        // Reacts only while a sentence is on show, so changes made by carrying out a step (after
        // Clear) are ignored.
        if (!shown.strTemplate.empty())
            Clear();
    });
}

void clsStepExplainer::Next(const std::shared_ptr<const clsShadow>& solution, const std::function<void()>& hint)
{
    // Compared by pointer: a new solution object, even one with the same digits, starts an empty
    // elimination list.
    if (eliminatedFor != solution) {
        colEliminated.clear();
        eliminatedFor = solution;
    }
    switch (pending) {
    case Pending::NameWrong: {
        const int cell = intWrongCell;
        // The second call names and frames the cell that Explain found; pending stays NameWrong,
        // so further calls repeat this.
        Show(NumberWrongAt(cell), Pending::NameWrong);
        intWrongCell = cell;
        Frame(cell, WrongFrame);
        return;
    }
    case Pending::Describe:
        Describe();
        return;
    // Both stages go through CarryOut, which tells them apart by the pending value it saves.
    case Pending::Carry:
    case Pending::Hint:
        CarryOut(hint);
        return;
    case Pending::Nothing:
        Explain(*solution);
        return;
    }
}

Sentence clsStepExplainer::NumberWrongAt(int cell)
{
    return { "Die Zahl in Zeile %1, Spalte %2 stimmt nicht.", { std::to_string(cell / 10), std::to_string(cell % 10) } };
}

void clsStepExplainer::Explain(const clsShadow& solution)
{
    // The board's digits, the player's included, are compared with the solution; the first nonzero
    // digit that differs stops the explanation.
    clsShadow current;
    current.LoadFormValues(board);
    for (int position = 0; position < 81; ++position) {
        const int16_t digit = current.At(position).FieldValue;
        if (digit != 0 && digit != solution.At(position).FieldValue) {
            Show(SomeNumberWrong, Pending::NameWrong);
            // Set after Show, because Show's Clear runs first; the value is the field index that
            // NumberWrongAt later splits into row and column.
            intWrongCell = CellIndex(position);
            return;
        }
    }
    CandidateGrid grid(current);
    if (grid.IsSolved()) {
        Show(AllRight, Pending::Nothing);
        return;
    }
    // Eliminations from earlier carried-out steps are applied again, so the ladder does not offer
    // a step that is already done.
    for (const CellDigit& gone : colEliminated)
        grid.Eliminate(PositionOf(gone.cell), gone.digit);
    // The techniques that rest on a single solution only for givens that have one.
    const std::vector<Step> steps = SimplestSteps(
        grid, HardestTechnique, OneSolution([&] { return CountSolutions(board.Givens(), 2) == 1; }));
    if (steps.empty()) {
        Show(NoTechnique, Pending::Hint);
        return;
    }
    Show(HintSentence(steps.front()), Pending::Describe);
    // Stored after Show, since Show's Clear resets step.
    step = steps.front();
}

void clsStepExplainer::Describe()
{
    // Copied before Show clears step, then put back for the framing and the later CarryOut.
    const Step described = *step;
    Show(DescribeStep(described), Pending::Carry);
    step = described;
    for (const int cell : step->cells)
        Frame(cell, ProofFrame);
    for (const CellDigit& placed : step->placements)
        Frame(placed.cell, TargetFrame);
    for (const CellDigit& gone : step->eliminations)
        Frame(gone.cell, TargetFrame);
}

void clsStepExplainer::CarryOut(const std::function<void()>& hint)
{
    // Stage and step are saved because Clear wipes both.
    const Pending was = pending;
    const std::optional<Step> carried = step;
    Clear();
    if (was == Pending::Hint) {
        hint();
        return;
    }
    // The removed candidates join the list kept for this solution, which the next Explain and
    // ShowEliminations use.
    colEliminated.insert(colEliminated.end(), carried->eliminations.begin(), carried->eliminations.end());
    for (const CellDigit& placed : carried->placements)
        board.txtField(placed.cell)->setText(QString::number(placed.digit)); // runs the board's change handling
}

void clsStepExplainer::ShowEliminations()
{
    for (const CellDigit& gone : colEliminated) {
        const clsFieldBox* cell = board.txtField(gone.cell);
        QString candidates = cell->text();
        // remove changes only the copy, so comparing it with the cell's text shows whether the
        // digit was there; "1359" without 3 becomes "159" and is written, and a cell lacking the
        // digit is left alone.
        if (cell->ShowsCandidates() && candidates.remove(QChar('0' + gone.digit)) != cell->text())
            board.WriteQuietly(gone.cell, candidates);
    }
}

void clsStepExplainer::ShowNotice(const Sentence& sentence)
{
    Show(sentence, Pending::Nothing);
}

void clsStepExplainer::Show(const Sentence& sentence, Pending next)
{
    Clear();
    shown = sentence;
    pending = next;
    ShowInLanguage();
}

void clsStepExplainer::ShowInLanguage()
{
    // With nothing on show the label is not touched.
    if (shown.strTemplate.empty())
        return;
    label.setText(QString::fromStdString(translate(shown)));
}

void clsStepExplainer::Frame(int cell, const QColor& color)
{
    board.txtField(cell)->SetFrameColor(color);
    colFramed.push_back(cell);
}

void clsStepExplainer::Clear()
{
    for (const int cell : colFramed)
        board.txtField(cell)->SetFrameColor(QColor());
    colFramed.clear();
    shown = {};
    pending = Pending::Nothing;
    step.reset();
    label.clear();
}
