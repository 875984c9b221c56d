/*
 * Checks that a sudoku board of 81 characters becomes a one-sheet workbook and a printed page with
 * the expected look. Helpers unzip parts of the written xlsx through ReadPart into QDomDocuments.
 * Workbook resolves a cell reference to its shared string, and to its style by following the
 * cell's style index through cellXfs into the fills, fonts and borders lists. The PDF test prints
 * through QPrinter, runs external tools to extract the text and to rasterize the page at 72 dpi,
 * then samples pixel colours at places derived from BoardRect. The failure test feeds two printers
 * that fail at different points and compares the returned Sentence; every file goes into the
 * fixture's QTemporaryDir.
 */
#include "SheetPainter.h"
#include "SheetPrinter.h"
#include "WorkbookWriter.h"
#include "XlsxPackage.h"
#include "clsPrintSheet.h"

#include <QDomDocument>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The puzzle in row order, nine rows of nine, with '.' for an empty cell; the tests index it as 9
// * row + column, both zero-based.
const QString Board = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Slots are addressed as 10 * row + column with both running from 1 to 9, so the 81 cells land in
// 11..99 and every slot with a 0 digit stays an empty string. Example: i = 10 (row 2, column 2)
// goes to 10 * 2 + 2 = 22, and i = 80 goes to 99.
std::array<QString, 100> Cells(const QString& line)
{
    std::array<QString, 100> cells;
    for (int i = 0; i < 81; ++i)
        cells[10 * (i / 9 + 1) + i % 9 + 1] = line[i] == '.' ? QString() : QString(line[i]);
    return cells;
}

// When the file or entry is missing, ReadPart returns an empty array, setContent fails and the
// document stays null, so every later lookup yields null elements and empty attributes rather than
// a crash.
QDomDocument Part(const QString& workbook, const char* name)
{
    QDomDocument document;
    document.setContent(ReadPart(workbook, name));
    return document;
}

// Only direct children with the tag, in document order; elementsByTagName would also pick up
// deeper descendants.
QList<QDomElement> Children(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

// First element with the tag anywhere in the document, or a null element when there is none.
QDomElement First(const QDomDocument& document, const QString& tag)
{
    return document.elementsByTagName(tag).item(0).toElement();
}

// The look of one sheet cell, read from the workbook's styles.
struct CellStyle {
    // fill holds "patternType rgb", and each border side holds "style rgb", so one string
    // comparison checks both parts.
    QString fill, fontName, fontSize, fontColor, left, right, top, bottom, horizontal, vertical;
    bool bold = false;
};

// Loads the first worksheet, the styles and the shared strings once in the constructor; every
// later query only reads these documents.
class Workbook {
public:
    explicit Workbook(const QString& path) : sheet(Part(path, "xl/worksheets/sheet1.xml")), styles(Part(path, "xl/styles.xml"))
    {
        // Shared strings are kept in the order of their si elements, so a cell's v index is a
        // position in this list; text() joins all text beneath an item.
        const QDomDocument shared = Part(path, "xl/sharedStrings.xml");
        for (const QDomElement& item : Children(shared.documentElement(), "si"))
            strings << item.text();
    }

    // Linear scan over every c element for a matching r attribute; returns a null element when the
    // reference is not in the sheet.
    QDomElement CellElement(const QString& ref) const
    {
        const QDomNodeList cells = sheet.elementsByTagName("c");
        for (int n = 0; n < cells.size(); ++n)
            if (cells.item(n).toElement().attribute("r") == ref)
                return cells.item(n).toElement();
        return {};
    }
    // Only cells typed as shared strings (t="s") give text; a missing cell, a numeric cell or an
    // out-of-range index all give an empty string, through QStringList::value.
    QString Value(const QString& ref) const
    {
        const QDomElement cell = CellElement(ref);
        if (cell.attribute("t") != "s")
            return {};
        return strings.value(cell.firstChildElement("v").text().toInt());
    }
    // Follows the index chain: the cell's s picks an xf in cellXfs, and that xf's fillId, fontId
    // and borderId pick entries in fills, fonts and borders. A missing attribute parses as 0 and
    // picks the first entry; an index past the end gives a null element from QList::value and so
    // empty fields.
    CellStyle Style(const QString& ref) const
    {
        const QDomElement xf = Children(First(styles, "cellXfs"), "xf").value(CellElement(ref).attribute("s").toInt());
        const QDomElement fill = Children(First(styles, "fills"), "fill").value(xf.attribute("fillId").toInt());
        const QDomElement font = Children(First(styles, "fonts"), "font").value(xf.attribute("fontId").toInt());
        const QDomElement border = Children(First(styles, "borders"), "border").value(xf.attribute("borderId").toInt());
        // Gives one border side as its style and colour, e.g. "thick FF0000FF"; a missing side
        // gives " ".
        const auto line = [&](const char* side) {
            const QDomElement edge = border.firstChildElement(side);
            return edge.attribute("style") + " " + edge.firstChildElement("color").attribute("rgb");
        };
        CellStyle style;
        const QDomElement pattern = fill.firstChildElement("patternFill");
        style.fill = pattern.attribute("patternType") + " " + pattern.firstChildElement("fgColor").attribute("rgb");
        style.fontName = font.firstChildElement("name").attribute("val");
        style.fontSize = font.firstChildElement("sz").attribute("val");
        style.fontColor = font.firstChildElement("color").attribute("rgb");
        // Bold is taken from the mere presence of a b element; its val attribute is not read.
        style.bold = !font.firstChildElement("b").isNull();
        style.left = line("left");
        style.right = line("right");
        style.top = line("top");
        style.bottom = line("bottom");
        // Alignment lives on the xf itself, not on the font or fill.
        style.horizontal = xf.firstChildElement("alignment").attribute("horizontal");
        style.vertical = xf.firstChildElement("alignment").attribute("vertical");
        return style;
    }

    // Public so tests can read page setup and layout elements directly.
    QDomDocument sheet;
    QDomDocument styles;
    QStringList strings;
};

// Zero-based column to a single letter, zero-based row to a 1-based number: Ref(1, 1) is "B2".
// Only columns 0 to 25 give a valid letter.
QString Ref(int row, int col)
{
    return QString(QChar('A' + col)) + QString::number(row + 1);
}

// A printer that takes the page but cannot finish the printout, as when the spooler
// refuses the job: painting works, ending it fails.
class PrinterFailingAtTheEnd : public QPrinter {
public:
    // The engine members are constructed before this body runs, so their addresses are ready to
    // hand to setEngines (print engine first, paint engine second).
    PrinterFailingAtTheEnd() { setEngines(&printing, &painting); }

private:
    // begin succeeds so a QPainter can open on the printer, every drawing call is dropped, and end
    // returns false, which is what makes the printout fail only at the end.
    struct Painting : QPaintEngine {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return false; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // A user engine type, so no built-in engine's handling is applied to it.
        Type type() const override { return User; }
    } painting;
    // Ignores every property, reports an invalid value for any asked, and accepts new pages.
    struct Printing : QPrintEngine {
        void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
        QVariant property(PrintEnginePropertyKey) const override { return {}; }
        bool newPage() override { return true; }
        bool abort() override { return true; }
        // Every metric reads as 72, page width and height included, except the scaled pixel ratio,
        // which returns the scale itself so the device pixel ratio comes out as 1.
        int metric(QPaintDevice::PaintDeviceMetric metric) const override
        {
            return metric == QPaintDevice::PdmDevicePixelRatioScaled ? int(QPaintDevice::devicePixelRatioFScale()) : 72;
        }
        // Always reports an idle printer, never an error state.
        QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }
    } printing;
};
}

// Both types must be known to the meta-type system to be used as QTest data columns.
Q_DECLARE_METATYPE(std::shared_ptr<QPrinter>)
Q_DECLARE_METATYPE(Sentence)

class PrintSheetTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    // Checks column widths, row heights, the merged title, every board cell's value and style, and
    // the page setup of the written sheet.
    void theWorkbookHasTheSheetsLayout()
    {
        const QString path = folder.filePath("sheet.xlsx");
        // The board is built from the slot layout of Cells, so sheet rows 2..10 and columns B..J
        // hold rows and columns 1..9.
        WriteWorkbook(clsPrintSheet(Cells(Board)), path);
        const Workbook book(path);

        // Exactly two col entries: column A alone, and B to J sharing one width.
        const QList<QDomElement> cols = Children(First(book.sheet, "cols"), "col");
        QCOMPARE(cols.size(), 2);
        // Stored widths carry the cell padding of 5 pixels at 7 pixels per character.
        QCOMPARE(cols[0].attribute("min") + ":" + cols[0].attribute("max"), QString("1:1"));
        // Column A's stored width is 1 + 5/7, about 1.714 characters.
        QVERIFY(qAbs(cols[0].attribute("width").toDouble() - 5.0 / 7 - 1) < 0.01);
        QCOMPARE(cols[1].attribute("min") + ":" + cols[1].attribute("max"), QString("2:10"));
        // The board columns store 6.71 + 5/7, about 7.42 characters.
        QVERIFY(qAbs(cols[1].attribute("width").toDouble() - 5.0 / 7 - 6.71) < 0.01);
        // Row 1 (the title) is 33.75 points, rows 2 to 10 (the board) are 35.25, and any later row
        // carries no height.
        for (const QDomElement& row : Children(First(book.sheet, "sheetData"), "row")) {
            const int r = row.attribute("r").toInt();
            QCOMPARE(row.attribute("ht"), r == 1 ? QString("33.75") : r <= 10 ? QString("35.25") : QString());
        }

        // The title spans exactly the nine board columns.
        QCOMPARE(First(book.sheet, "mergeCell").attribute("ref"), QString("B1:J1"));
        QCOMPARE(book.Value("B1"), QString("Zentrow Sudoku Resolver"));
        const CellStyle title = book.Style("B1");
        QCOMPARE(title.fontName, QString("Arial"));
        QCOMPARE(title.fontSize, QString("26"));
        QCOMPARE(title.fontColor, QString("FFFF0000"));
        QVERIFY(title.bold);

        // Loop rows and columns 1..9 map to sheet cells through Ref: row 1, column 3 is "D2",
        // whose character Board[2] is '.', so that cell must be empty.
        for (int row = 1; row <= 9; ++row)
            for (int col = 1; col <= 9; ++col) {
                const QString ref = Ref(row, col);
                const QChar digit = Board[9 * (row - 1) + col - 1];
                QCOMPARE(book.Value(ref), digit == '.' ? QString() : QString(digit));
                const CellStyle style = book.Style(ref);
                QCOMPARE(style.fill, QString("solid FF99CCFF"));
                QCOMPARE(style.fontName + " " + style.fontSize + " " + style.fontColor, QString("Arial 24 FFFF0000"));
                QVERIFY(!style.bold);
                QCOMPARE(style.horizontal + " " + style.vertical, QString("center center"));
                // Every board cell has thick borders on all sides: blue where the side is on the
                // edge of a 3x3 square, white between cells inside one. Column 4's left side is
                // blue, column 3's right side is blue, column 5's sides are both white.
                const auto line = [](bool blue) { return blue ? QString("thick FF0000FF") : QString("thick FFFFFFFF"); };
                QCOMPARE(style.left, line(col == 1 || col == 4 || col == 7));
                QCOMPARE(style.right, line(col == 3 || col == 6 || col == 9));
                QCOMPARE(style.top, line(row == 1 || row == 4 || row == 7));
                QCOMPARE(style.bottom, line(row == 3 || row == 6 || row == 9));
            }

        // Margins are stored in inches: 0.3937... inches equals 1 cm and 0.9842... inches equals
        // 2.5 cm.
        const QDomElement margins = First(book.sheet, "pageMargins");
        QCOMPARE(margins.attribute("left").toDouble(), 0.393700787401575);
        QCOMPARE(margins.attribute("right").toDouble(), 0.393700787401575);
        QCOMPARE(margins.attribute("top").toDouble(), 0.984251968503937);
        QCOMPARE(margins.attribute("bottom").toDouble(), 0.393700787401575);
        QCOMPARE(First(book.sheet, "printOptions").attribute("horizontalCentered"), QString("1"));
        QCOMPARE(First(book.sheet, "pageSetup").attribute("orientation"), QString("portrait"));
        QCOMPARE(First(book.sheet, "pageSetup").attribute("scale"), QString("120"));
        // "&R" puts the footer text in the right-hand section of the footer.
        QCOMPARE(First(book.sheet, "oddFooter").text(), "&R" + clsPrintSheet::Footer);
    }

    // Column widths count in digits of the workbook's default font: that font must be one
    // that every program finds (Arial, or its metric twin), with the digit width of 7
    // pixels that the stored widths assume, and the page must not rely on a program's
    // own paper, row height or footer room.
    void theWorkbookKeepsItsPageInOtherPrograms()
    {
        // Writes its own file, so the result does not depend on the order the tests run in.
        const QString path = folder.filePath("other.xlsx");
        WriteWorkbook(clsPrintSheet(Cells(Board)), path);
        const Workbook book(path);

        // The first font in styles is the workbook's default font, the one column widths are
        // measured in.
        const QDomElement normal = First(book.styles, "font");
        QCOMPARE(normal.firstChildElement("name").attribute("val"), clsPrintSheet::Font);
        QVERIFY(normal.firstChildElement("scheme").isNull()); // a theme's font would win
        const double size = normal.firstChildElement("sz").attribute("val").toDouble();
        QFont font(normal.firstChildElement("name").attribute("val"));
        // Points to pixels at 96 dpi: a 10-point size would give 13.33, rounded to 13 pixels.
        font.setPixelSize(qRound(size * 96 / 72));
        // Measured with the fonts installed where the test runs, so it fails when no font of that
        // name with a 7-pixel digit is found.
        QCOMPARE(qRound(QFontMetricsF(font).horizontalAdvance('0')), 7);

        QCOMPARE(First(book.sheet, "pageSetup").attribute("paperSize"), QString("9")); // A4
        // The first row must be row 1 and carry customHeight, or other programs may replace its
        // height with their own default.
        const QDomElement title = Children(First(book.sheet, "sheetData"), "row").value(0);
        QCOMPARE(title.attribute("r"), QString("1"));
        QCOMPARE(title.attribute("customHeight"), QString("1"));
        // The title row must be at least 1.25 times the title's point size, enough for the font's
        // line height.
        QVERIFY(title.attribute("ht").toDouble() >= clsPrintSheet::TitlePoints * 1.25);
        const QDomElement margins = First(book.sheet, "pageMargins");
        // The room between the footer's position and the bottom margin, in points (inches times
        // 72): with a 0.3937-inch bottom and a 0.2-inch footer it would be about 13.9 points.
        const double footerRoom = (margins.attribute("bottom").toDouble() - margins.attribute("footer").toDouble()) * 72;
        QVERIFY2(footerRoom >= 1.2 * clsPrintSheet::DefaultFontPoints, qPrintable(QString::number(footerRoom)));
    }

    void anUnwritableWorkbookIsAnError()
    {
        // A path inside folders that do not exist must make WriteWorkbook throw std::runtime_error
        // rather than return quietly.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
            WriteWorkbook(clsPrintSheet(Cells(Board)), folder.filePath("no/such/folder/sheet.xlsx")));
    }

    // The reason is a German sentence with the printer's name as a part of it, so that a
    // box translates the sentence and fills the name in as it is.
    void aPrintoutThatFailsGivesTheReason_data()
    {
        // Each row gives a printer that fails and the sentence PrintSheet must report for it.
        QTest::addColumn<std::shared_ptr<QPrinter>>("printer");
        QTest::addColumn<Sentence>("reason");
        // PDF output into a folder that does not exist, so the printer cannot be opened at all.
        const auto unreachable = std::make_shared<QPrinter>(QPrinter::HighResolution);
        unreachable->setOutputFormat(QPrinter::PdfFormat);
        unreachable->setOutputFileName(folder.filePath("no/such/folder/sheet.pdf"));
        // The printer name is set on the print engine so that the expected sentence can carry it
        // as its argument.
        unreachable->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, QStringLiteral("Büro 2"));
        QTest::newRow("printer not reached")
            << std::shared_ptr<QPrinter>(unreachable)
            << Sentence{ "Der Drucker \"%1\" konnte nicht angesprochen werden.", { "Büro 2" } };
        // The second printer opens and paints but fails at the end, so it gets the general
        // sentence with no argument.
        QTest::newRow("printout not finished")
            << std::shared_ptr<QPrinter>(std::make_shared<PrinterFailingAtTheEnd>()) << Sentence{ "Der Ausdruck ist fehlgeschlagen." };
    }
    void aPrintoutThatFailsGivesTheReason()
    {
        QFETCH(std::shared_ptr<QPrinter>, printer);
        QFETCH(Sentence, reason);
        Sentence error;
        // PrintSheet must report failure by its return value and fill the sentence passed by
        // reference.
        QVERIFY(!PrintSheet(*printer, clsPrintSheet(Cells(Board)), error));
        // Comparing the rendered texts first gives a readable message on mismatch; the next line
        // then checks the whole Sentence through its own equality.
        QCOMPARE(QString::fromStdString(error.Text()), QString::fromStdString(reason.Text()));
        QVERIFY(error == reason);
    }

    // Prints the sheet to a real PDF, then checks its text and samples the colours of a rendered
    // image of the page.
    void aPdfPageHasTheTitleAndTheFramedBoard()
    {
        const QString pdf = folder.filePath("sheet.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        Sentence error;
        // On failure the reason's text becomes the test message.
        QVERIFY2(PrintSheet(printer, clsPrintSheet(Cells(Board)), error), error.Text().c_str());

        QProcess text;
        // Extracts the PDF's text keeping its layout and writes it to standard output ("-").
        text.start("pdftotext", { "-layout", pdf, "-" });
        // waitForFinished also returns false when the program cannot be started, so a missing tool
        // fails the test here.
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains("Zentrow Sudoku Resolver"), qPrintable(words));
        QVERIFY(words.contains(clsPrintSheet::Footer));
        // Only a loose check that digits of the board reach the page as text.
        QVERIFY(words.contains("5") && words.contains("9"));

        // The page at 72 dots per inch: one pixel per point.
        QProcess render;
        // Renders the single page as page.png at 72 dpi, so one pixel is one point.
        render.start("pdftoppm", { "-r", "72", "-png", "-singlefile", pdf, folder.filePath("page") });
        QVERIFY(render.waitForFinished(20000));
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());
        // The board's rectangle is computed by BoardRect from the page's size in pixels, which at
        // this resolution equals its size in points.
        const QRectF board = BoardRect(QRectF(0, 0, page.width(), page.height()));
        // A tolerance below 40 on each channel allows for anti-aliasing and colour conversion in
        // the rendered image.
        const auto near = [&](QPointF at, const QColor& color) {
            const QColor seen = page.pixelColor(at.toPoint());
            return qAbs(seen.red() - color.red()) < 40 && qAbs(seen.green() - color.green()) < 40 && qAbs(seen.blue() - color.blue()) < 40;
        };
        const double cell = board.width() / 9;
        // Halfway across column 3, near the top of row 1; Board[2] is '.', so the spot is the pale
        // fill with no digit over it.
        QVERIFY(near(board.topLeft() + QPointF(cell * 2.5, cell * 0.2), clsPrintSheet::PaleBlue)); // inside an empty cell
        QVERIFY(near(QPointF(board.left(), board.center().y()), clsPrintSheet::Blue));              // the frame
        // Three cells in from the left is the line between columns 3 and 4, a square edge, sampled
        // halfway down row 2.
        QVERIFY(near(QPointF(board.left() + 3 * cell, board.top() + cell * 1.5), clsPrintSheet::Blue)); // a square line
        // One cell in from the left is the line between columns 1 and 2, inside a square, sampled
        // in row 3.
        QVERIFY(near(QPointF(board.left() + 1 * cell, board.top() + cell * 2.5), clsPrintSheet::White)); // a cell line
        QVERIFY(near(board.topLeft() - QPointF(10, 10), Qt::white));                                   // the margin
        // Scans the 40-pixel band above the board across its full width and stops at the first red
        // pixel found.
        bool redTitle = false;
        for (int x = int(board.left()); x < int(board.right()) && !redTitle; ++x)
            for (int y = int(board.top()) - 40; y < int(board.top()) && !redTitle; ++y)
                redTitle = near(QPointF(x, y), clsPrintSheet::Red);
        QVERIFY(redTitle);
    }
};

// Creates the application object that painting and font metrics need, then runs every slot of the
// fixture.
QTEST_MAIN(PrintSheetTest)
#include "PrintSheetTest.moc"
