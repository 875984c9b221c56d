// sudoku-bench: runs the program's own solver (and generator) on many puzzles and
// reports the time per puzzle.
//   sudoku-bench solve FILE [--seed N]
//   sudoku-bench generate --grade leicht|mittel|schwer --count N [--seed N]
//   sudoku-bench check FILE
//   sudoku-bench rate FILE [--steps]
//   sudoku-bench read IMAGE...
// With --seed the random choices repeat from run to run, so that two builds can be
// compared on exactly the same work.
#include "CheckCommand.h"
#include "HeadlessHost.h"
#include "MessageService.h"
#include "PictureReaderProgram.h"
#include "PuzzleFile.h"
#include "PuzzleText.h"
#include "RandomDigit.h"
#include "RateCommand.h"
#include "TimingSummary.h"
#include "clsGenerator.h"
#include "clsSolver.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

namespace {
// Answers every message with Ok, so the solver and the generator run to the end without a player.
class NoQuestions : public MessageService {
public:
    int ShowMessage(const std::string&, int, const std::string&) override { return MsgBox::Ok; }
};

// Printed to standard error with exit code 2 for a wrong command line, and to standard output with
// exit code 0 for --help.
const char* const UsageText = "usage: sudoku-bench solve FILE [--seed N]\n"
                              "       sudoku-bench generate --grade leicht|mittel|schwer --count N [--seed N]\n"
                              "       sudoku-bench check FILE\n"
                              "       sudoku-bench rate FILE [--steps]\n"
                              "       sudoku-bench read IMAGE...\n"
                              "       sudoku-bench --help | --version\n";

int Usage()
{
    std::cerr << UsageText;
    return 2;
}

// The whole number, 0 up to the largest of its type, that the option's text is; nothing
// (and a message) when the text is not one.
template <typename Number> std::optional<Number> OptionNumber(const std::string& option, const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects trailing characters ("12x"), a leading plus or space, and numbers too large for the
    // type, which from_chars reports as out of range; the '-' check also refuses "-0", which a
    // signed type would otherwise read as 0.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && text[0] != '-')
        return number;
    std::cerr << "sudoku-bench: " << option << " wants a whole number from 0 to " << std::numeric_limits<Number>::max()
              << ", not '" << text << "'\n";
    return std::nullopt;
}

// Solves each puzzle line of the file and prints the solution, "unsolved", or a wrong-solution
// notice for that line. The exit code is 2 when the file cannot be read, 1 when any finished
// result breaks its puzzle, and 0 otherwise; every attempt is timed, so the summary reads "solved
// S of N".
int Solve(const std::string& path)
{
    HeadlessHost host;
    NoQuestions messages;
    clsSolver solver(host, messages);
    TimingSummary timing;
    int solved = 0;
    bool broken = false;
    const bool read = ForEachPuzzleLine(path, [&](int lineNumber, const CellDigits& digits) {
        // The puzzle stays a separate copy, so the result can be checked against its givens
        // afterwards.
        const clsShadow puzzle = GridOf(digits);
        auto grid = std::make_shared<clsShadow>(puzzle);
        const auto start = std::chrono::steady_clock::now();
        const auto result = solver.CalculateToEnd(false, 0, true, grid);
        timing.Add(std::chrono::steady_clock::now() - start);
        if (result && clsSolver::IsFinished(*result)) {
            // A wrong solution is not counted as solved, but its time stays in the summary.
            if (!IsValidSolutionOf(*result, puzzle)) {
                std::cout << "wrong solution for line " << lineNumber << ": " << PuzzleLine(*result) << "\n";
                broken = true;
                return;
            }
            ++solved;
            std::cout << PuzzleLine(*result) << "\n";
        } else {
            std::cout << "unsolved\n";
        }
    });
    if (!read)
        return 2;
    std::cout << "solved " << solved << " of " << timing.Count() << ", " << timing.Describe() << "\n";
    return broken ? 1 : 0;
}
}

// Generates count puzzles of one grade and prints each puzzle with its solution on one line; only
// NewGame is timed. A count of 0 prints only the summary, and an unknown grade prints the usage.
int Generate(const std::string& grade, int count)
{
    const std::map<std::string, int32_t> grades{ { "leicht", clsGenerator::Easy }, { "mittel", clsGenerator::Medium },
        { "schwer", clsGenerator::Hard } };
    if (!grades.contains(grade) || count < 0)
        return Usage();
    HeadlessHost host;
    NoQuestions messages;
    clsSolver solver(host, messages);
    clsGenerator generator(solver);
    TimingSummary timing;
    for (int n = 0; n < count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        const auto game = generator.NewGame(grades.at(grade));
        timing.Add(std::chrono::steady_clock::now() - start);
        std::cout << PuzzleLine(*game->puzzle) << ' ' << PuzzleLine(*game->solution) << "\n";
    }
    std::cout << "generated " << timing.Count() << ", " << timing.Describe() << "\n";
    return 0;
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // --seed is taken only as the last two arguments and is stripped before the command is
    // matched, so it works after any command: "solve f --seed 7" leaves "solve f", and "rate f
    // --seed 7" reaches RunRate as just "f".
    if (args.size() >= 2 && args[args.size() - 2] == "--seed") {
        const auto seed = OptionNumber<uint64_t>("--seed", args.back());
        if (!seed)
            return 2;
        SeedRandomDigits(*seed);
        args.resize(args.size() - 2);
    }
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << UsageText;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "sudoku-bench " ZENTROW_VERSION "\n";
        return 0;
    }
    if (args.size() == 2 && args[0] == "solve")
        return Solve(args[1]);
    if (args.size() == 2 && args[0] == "check")
        return CheckFile(args[1]);
    // The options of generate must come in exactly this order.
    if (args.size() == 5 && args[0] == "generate" && args[1] == "--grade" && args[3] == "--count") {
        const auto count = OptionNumber<int>("--count", args[4]);
        return count ? Generate(args[2], *count) : 2;
    }
    // rate and read check their remaining arguments themselves.
    if (!args.empty() && args[0] == "rate")
        return RunRate({ args.begin() + 1, args.end() });
    if (!args.empty() && args[0] == "read")
        return RunPictureReader({ args.begin() + 1, args.end() });
    return Usage();
}
