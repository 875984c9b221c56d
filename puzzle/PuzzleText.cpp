#include "PuzzleText.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr size_t PuzzleCells = 81;

bool IsDigit(char32_t c) { return c >= '1' && c <= '9'; }
bool IsEmptyMark(char32_t c) { return c == '.' || c == '0' || c == '_' || c == '*' || c == 'x' || c == 'X' || c == '?'; }
bool IsCell(char32_t c) { return IsDigit(c) || IsEmptyMark(c) || c == '-'; }
uint8_t CellValue(char32_t c) { return IsDigit(c) ? uint8_t(c - '0') : 0; }
// Blanks, also the non-breaking ones of web pages and the byte-order mark.
bool IsBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F
        || c == 0x3000 || c == 0xFEFF;
}
bool IsBoxDrawing(char32_t c) { return c >= 0x2500 && c <= 0x257F; }
bool IsDrawing(char32_t c) { return IsBlank(c) || c == '|' || c == '+' || c == '=' || IsBoxDrawing(c); }
bool IsVerticalBar(char32_t c) { return c == '|' || c == 0x2502 || c == 0x2503 || c == 0x2551; }
bool IsFieldSeparator(char32_t c) { return c == ',' || c == ';' || c == '\t'; }
// The corners of a rule: "*-----*", HoDoKu's ".---.", ":---+---:" and "'---'".
bool IsCorner(char32_t c) { return c == '*' || c == '.' || c == ':' || c == '\''; }
// What may start a remark after the 81 cells of a line.
bool StartsRemark(char32_t c) { return IsBlank(c) || c == ',' || c == ';' || c == ':' || c == '#'; }

using Line = std::u32string_view;

// The text's lines as characters, without their line breaks. UTF-8 is decoded; a byte
// that is no part of UTF-8 stands for itself (Latin-1), so that every byte is one
// character and a text in another encoding still reads.
std::vector<std::u32string> LinesOf(std::string_view text)
{
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < text.size();) {
        const auto byte = uint8_t(text[i]);
        const int length = byte >= 0xF0 && byte < 0xF5 ? 4 : byte >= 0xE0 && byte < 0xF0 ? 3 : byte >= 0xC2 && byte < 0xE0 ? 2 : 1;
        char32_t code = length == 1 ? byte : char32_t(byte & (0x7F >> length));
        bool valid = length == 1 || i + size_t(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = uint8_t(text[i + size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are no UTF-8.
        valid = valid && !(length == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000)))
            && !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
        if (!valid) {
            code = byte;
            i += 1;
        } else {
            i += size_t(length);
        }
        if (code == '\n')
            lines.emplace_back();
        else
            lines.back() += code;
    }
    return lines;
}

std::string Shown(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        static const char hex[] = "0123456789ABCDEF";
        return std::string("U+00") + hex[(c >> 4) & 0xF] + hex[c & 0xF];
    }
    std::string text;
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
    return text;
}

PuzzleError BadCharacter(char32_t found, int line, size_t column)
{
    PuzzleError error;
    error.kind = PuzzleError::Kind::BadCharacter;
    error.strFound = Shown(found);
    error.intLine = line;
    error.intColumn = int(column) + 1;
    return error;
}

PuzzleError CellCount(size_t cells)
{
    PuzzleError error;
    error.kind = cells < PuzzleCells ? PuzzleError::Kind::TooFewCells : PuzzleError::Kind::TooManyCells;
    error.intCells = int(cells);
    return error;
}

Line Trimmed(Line text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsSkipped(Line line)
{
    const Line trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

// True when the text is two or more digits, each larger than the one before: the
// candidates of an empty cell.
bool IsCandidates(Line text)
{
    if (text.size() < 2)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsDigit(text[i]) || (i > 0 && text[i] <= text[i - 1]))
            return false;
    return true;
}

// The cell of one field or pencil-mark group: a cell character, candidates (an empty
// cell) or, for a field, nothing (an empty cell).
std::optional<uint8_t> CellOf(Line text, bool emptyIsCell)
{
    text = Trimmed(text);
    if (text.empty())
        return emptyIsCell ? std::optional<uint8_t>(0) : std::nullopt;
    if (text.size() == 1 && IsCell(text[0]))
        return CellValue(text[0]);
    if (IsCandidates(text))
        return 0;
    return std::nullopt;
}

// A line of dashes, drawing and corners or crossings: a rule of a drawn grid.
bool IsRule(Line line)
{
    bool drawn = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        if (IsCorner(c)) {
            if (!(i > 0 && line[i - 1] == '-') && !(i + 1 < line.size() && line[i + 1] == '-'))
                return false;
            drawn = true;
        } else if (c == '+' || c == '=') {
            drawn = true;
        } else if (c != '-' && !IsDrawing(c)) {
            return false;
        }
    }
    return drawn;
}

// The cells of a pencil-mark row: nine groups of digits apart from one another, at least
// one of them candidates.
std::optional<std::vector<uint8_t>> PencilCells(Line line)
{
    std::vector<Line> groups;
    bool candidates = false;
    for (size_t i = 0; i < line.size();) {
        if (!IsCell(line[i])) {
            if (!IsDrawing(line[i]))
                return std::nullopt;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && IsCell(line[end]))
            ++end;
        groups.push_back(line.substr(i, end - i));
        candidates = candidates || end - i > 1;
        i = end;
    }
    if (groups.size() != 9 || !candidates)
        return std::nullopt;
    std::vector<uint8_t> cells;
    for (const Line group : groups) {
        const std::optional<uint8_t> cell = CellOf(group, false);
        if (!cell)
            return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

// Where the cells of a line start: after a label that ends in ':' and holds fewer cells
// than a row ("Puzzle:", "1:"), and at a run of 81 or more cells after words
// ("unique 5346...", a bench's verdict).
size_t CellsStart(Line line)
{
    size_t start = 0;
    const size_t colon = line.find(U':');
    if (colon != Line::npos) {
        const Line label = line.substr(0, colon);
        if (!Trimmed(label).empty() && std::count_if(label.begin(), label.end(), IsCell) < 9)
            start = colon + 1;
    }
    for (size_t i = start; i < line.size();) {
        size_t end = i;
        while (end < line.size() && IsCell(line[end]))
            ++end;
        if (end - i >= PuzzleCells)
            return i;
        i = end + 1;
    }
    return start;
}

// One line of a puzzle text, its cells collected as it is read, so that what is counted
// is what is filled in. A line with a digit or an empty mark other than '-' is a line of
// cells, and each '-' in it is an empty cell too; a line of nothing but '-' and drawing
// is a rule, unless the puzzle only adds up with its dashes as cells.
struct ScannedLine {
    int number = 0;
    std::vector<uint8_t> cells; // every digit, empty mark and '-' of the line, in order
    int dashes = 0;
    bool crossed = false; // holds '+' or '=', which only rules do
    std::optional<PuzzleError> error;

    bool HoldsCells() const { return int(cells.size()) > dashes; }
    // A dash-only line that reads as a row of nine or a whole puzzle of empty cells.
    bool CouldBeEmptyCells() const { return !HoldsCells() && !crossed && (dashes == 9 || dashes == 81); }
};

// A line of fields: nine (or 81) fields between separators of one kind, each empty, one
// cell or candidates; vertical bars may also stand at both ends, the other separators
// once more at the end. True when the line has that shape: its cells, or the first
// character of a field that is neither a cell nor a blank, go into `scanned`.
bool ReadFields(Line line, ScannedLine& scanned)
{
    for (const bool bars : { false, true }) {
        std::vector<Line> fields;
        size_t start = 0;
        for (size_t i = 0; i <= line.size(); ++i)
            if (i == line.size() || (bars ? IsVerticalBar(line[i]) : IsFieldSeparator(line[i]))) {
                fields.push_back(line.substr(start, i - start));
                start = i + 1;
            }
        if (fields.size() < 9)
            continue;
        if (bars && Trimmed(fields.front()).empty())
            fields.erase(fields.begin());
        if ((fields.size() == 10 || fields.size() == PuzzleCells + 1) && Trimmed(fields.back()).empty())
            fields.pop_back();
        if (fields.size() != 9 && fields.size() != PuzzleCells)
            continue;
        std::vector<uint8_t> cells;
        for (const Line field : fields) {
            const std::optional<uint8_t> cell = CellOf(field, true);
            if (!cell)
                break;
            cells.push_back(*cell);
        }
        if (cells.size() == fields.size()) {
            scanned.cells = std::move(cells);
            return true;
        }
        const Line field = fields[cells.size()];
        const auto bad = std::find_if(field.begin(), field.end(), [](char32_t c) { return !IsCell(c) && !IsBlank(c); });
        if (bad != field.end()) {
            scanned.error = BadCharacter(*bad, scanned.number, size_t(&*bad - line.data()));
            return true;
        }
    }
    return false;
}

ScannedLine ScanLine(int number, Line line)
{
    ScannedLine scanned;
    scanned.number = number;
    if (ReadFields(line, scanned) || IsSkipped(line) || IsRule(line))
        return scanned;
    const size_t start = CellsStart(line);
    if (std::optional<std::vector<uint8_t>> pencil = PencilCells(line.substr(start))) {
        scanned.cells = std::move(*pencil);
        return scanned;
    }
    for (size_t column = start; column < line.size(); ++column) {
        const char32_t c = line[column];
        if (scanned.cells.size() >= PuzzleCells && StartsRemark(c))
            break;
        if (IsCell(c)) {
            scanned.cells.push_back(CellValue(c));
            scanned.dashes += c == '-' ? 1 : 0;
        } else if (c == '+' || c == '=') {
            scanned.crossed = true;
        } else if (!IsDrawing(c)) {
            scanned.error = BadCharacter(c, number, column);
            break;
        }
    }
    return scanned;
}

// A spreadsheet column of 81 cells, one a line, where an empty line is an empty cell;
// 81 lines of nothing are no column.
std::optional<std::vector<uint8_t>> ColumnCells(const std::vector<std::u32string>& lines)
{
    const size_t count = lines.size() == PuzzleCells + 1 && Trimmed(lines.back()).empty() ? PuzzleCells : lines.size();
    if (count != PuzzleCells)
        return std::nullopt;
    std::vector<uint8_t> cells;
    bool filled = false;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<uint8_t> cell = CellOf(lines[i], true);
        if (!cell || Trimmed(lines[i]).size() > 1)
            return std::nullopt;
        cells.push_back(*cell);
        filled = filled || !Trimmed(lines[i]).empty();
    }
    return filled ? std::optional(cells) : std::nullopt;
}

ListedPuzzle Listed(int line, const std::vector<uint8_t>& cells)
{
    ListedPuzzle listed{ line, {} };
    if (cells.size() == PuzzleCells)
        std::copy(cells.begin(), cells.end(), listed.reading.digits.begin());
    else
        listed.reading.error = CellCount(cells.size());
    return listed;
}

// The puzzles of the scanned lines: a line of more than nine cells stands alone, shorter
// ones are taken together until they hold 81 cells.
std::vector<ListedPuzzle> Group(const std::vector<ScannedLine>& lines, bool dashRowsAreCells)
{
    std::vector<ListedPuzzle> listed;
    int first = 0;
    std::vector<uint8_t> pending;
    const auto close = [&] {
        if (!pending.empty())
            listed.push_back(Listed(first, pending));
        pending.clear();
    };
    for (const ScannedLine& line : lines) {
        if (line.error) {
            close();
            listed.push_back({ line.number, { {}, line.error } });
            continue;
        }
        if (!line.HoldsCells() && !(dashRowsAreCells && line.CouldBeEmptyCells()))
            continue;
        if (line.cells.size() > 9) {
            close();
            listed.push_back(Listed(line.number, line.cells));
            continue;
        }
        if (pending.empty())
            first = line.number;
        pending.insert(pending.end(), line.cells.begin(), line.cells.end());
        if (pending.size() >= PuzzleCells)
            close();
    }
    close();
    return listed;
}

size_t ReadCount(const std::vector<ListedPuzzle>& listed)
{
    return size_t(std::count_if(listed.begin(), listed.end(), [](const ListedPuzzle& l) { return bool(l.reading); }));
}

// The whole text as one puzzle from its listed puzzles: the one puzzle when every listed
// one is the same; else the first unknown character, or the count of all cells.
PuzzleReading Whole(const std::vector<ListedPuzzle>& listed)
{
    if (!listed.empty() && ReadCount(listed) == listed.size()
        && std::all_of(listed.begin(), listed.end(), [&](const ListedPuzzle& l) { return l.reading.digits == listed[0].reading.digits; }))
        return listed[0].reading;
    size_t cells = 0;
    for (const ListedPuzzle& l : listed) {
        if (l.reading.error && l.reading.error->kind == PuzzleError::Kind::BadCharacter)
            return l.reading;
        cells += l.reading ? PuzzleCells : size_t(l.reading.error->intCells);
    }
    if (cells == PuzzleCells)
        return listed[0].reading;
    return { {}, CellCount(cells) };
}
}

Sentence PuzzleError::Reason() const
{
    switch (kind) {
    case Kind::TooFewCells:
        return { "Zu wenige Felder: %1 von 81", { std::to_string(intCells) } };
    case Kind::TooManyCells:
        return { "Zu viele Felder: %1 statt 81", { std::to_string(intCells) } };
    case Kind::BadCharacter:
        break;
    }
    return { "Unbekanntes Zeichen '%1' in Zeile %2, Spalte %3", { strFound, std::to_string(intLine), std::to_string(intColumn) } };
}

std::vector<std::string> PuzzleTexts()
{
    std::vector<std::string> texts;
    PuzzleError error;
    for (const PuzzleError::Kind kind : { PuzzleError::Kind::TooFewCells, PuzzleError::Kind::TooManyCells, PuzzleError::Kind::BadCharacter }) {
        error.kind = kind;
        texts.push_back(error.Reason().strTemplate);
    }
    return texts;
}

std::vector<ListedPuzzle> ListPuzzles(const std::string& text)
{
    const std::vector<std::u32string> lines = LinesOf(text);
    if (std::optional<std::vector<uint8_t>> column = ColumnCells(lines))
        return { Listed(1, *column) };
    std::vector<ScannedLine> scanned;
    for (size_t i = 0; i < lines.size(); ++i)
        scanned.push_back(ScanLine(int(i) + 1, lines[i]));
    std::vector<ListedPuzzle> listed = Group(scanned, false);
    if (!listed.empty() && ReadCount(listed) == listed.size())
        return listed;
    std::vector<ListedPuzzle> withDashRows = Group(scanned, true);
    return ReadCount(withDashRows) > ReadCount(listed) ? withDashRows : listed;
}

PuzzleReading ReadPuzzle(const std::string& text)
{
    return Whole(ListPuzzles(text));
}

PuzzleOffer OfferedPuzzles(const std::string& text)
{
    const std::vector<ListedPuzzle> listed = ListPuzzles(text);
    const PuzzleReading whole = Whole(listed);
    PuzzleOffer offer;
    if (whole) {
        offer.colPuzzles.push_back(whole.digits);
        return offer;
    }
    for (const ListedPuzzle& l : listed)
        if (l.reading && std::find(offer.colPuzzles.begin(), offer.colPuzzles.end(), l.reading.digits) == offer.colPuzzles.end())
            offer.colPuzzles.push_back(l.reading.digits);
    if (offer.colPuzzles.empty())
        offer.error = *whole.error;
    return offer;
}

std::string PuzzleLine(const CellDigits& digits, char empty)
{
    std::string line;
    for (const uint8_t digit : digits)
        line += digit != 0 ? char('0' + digit) : empty;
    return line;
}

std::string PuzzleLine(const clsShadow& grid, char empty)
{
    return PuzzleLine(DigitsOf(grid), empty);
}

std::string WritePuzzle(const CellDigits& digits)
{
    const std::string line = PuzzleLine(digits);
    std::string text = line + "\n";
    for (int row = 0; row < 9; ++row)
        text += line.substr(9 * row, 9) + "\n";
    return text;
}

std::optional<clsShadow> ParsePuzzle(const std::string& text)
{
    const PuzzleReading reading = ReadPuzzle(text);
    if (!reading)
        return std::nullopt;
    return GridOf(reading.digits);
}

bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int value = solution.Cell(row, col).FieldValue;
            const int given = puzzle.Cell(row, col).FieldValue;
            if (value < 1 || value > 9 || (given != 0 && given != value) || !solution.CheckField(row, col))
                return false;
        }
    return true;
}
