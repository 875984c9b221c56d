// The picture reader on the checked-in screenshots, scans and photos, every one read
// exactly; the same pictures transparent and large; and bytes that are no picture, or
// pictures without a grid, refused with the reason.
#include "PictureReader.h"
#include "PuzzleText.h"
#include "TestPictures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

namespace {
// Test names use the file name up to its first dot, with dashes replaced by underscores, since
// googletest names accept only letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<TestPicture>& info)
{
    std::string name = info.param.strFile.substr(0, info.param.strFile.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

PictureReading Read(const std::vector<uint8_t>& bytes) { return ReadPicture(bytes); }

// PNG keeps an alpha channel, so the transparent case reaches the reader intact.
std::vector<uint8_t> Encoded(const cv::Mat& picture)
{
    std::vector<uint8_t> bytes;
    cv::imencode(".png", picture, bytes);
    return bytes;
}

// Every cell as drawn; a read digit with a confidence from 0 to 1, an empty cell sure.
void ExpectCells(const PictureReading& reading, const std::string& cells)
{
    // The streamed error code is evaluated only when the assertion fails, so error is dereferenced
    // only when there is no reading.
    ASSERT_TRUE(reading) << reading.error->Code();
    EXPECT_EQ(PuzzleLine(reading.digits), cells);
    for (int position = 0; position < 81; ++position) {
        EXPECT_GE(reading.colConfidence[position], 0.0f) << position;
        EXPECT_LE(reading.colConfidence[position], 1.0f) << position;
        // A cell read as empty must report full confidence of exactly 1.
        if (!reading.digits[position]) {
            EXPECT_EQ(reading.colConfidence[position], 1.0f) << position;
        }
    }
}

// Loaded once, before the tests run; the parameter lists and the single tests that use its first
// picture all share it.
const std::vector<TestPicture> Pictures = ReadTestPictures();

TEST(TestPictures, HoldEachKind)
{
    std::map<std::string, int> kinds;
    for (const TestPicture& picture : Pictures)
        ++kinds[picture.strKind];
    // The checked-in set must hold 12 clean pictures, 20 scans and 20 photos.
    EXPECT_EQ(kinds, (std::map<std::string, int>{ { "clean", 12 }, { "scan", 20 }, { "photo", 20 } }));
}

class ReadsPicture : public testing::TestWithParam<TestPicture> { };

TEST_P(ReadsPicture, EveryCellAsDrawn)
{
    ExpectCells(Read(FileBytes(TestPicturePath(GetParam().strFile))), GetParam().strCells);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReadsPicture, testing::ValuesIn(Pictures), NameOf);

// A screenshot as a window's clipboard may hold it: paper transparent (black under the
// transparency), the ink opaque.
TEST(ReadsPicture, TransparentPaper)
{
    const TestPicture& picture = Pictures.front();
    const cv::Mat grey = cv::imread(TestPicturePath(picture.strFile), cv::IMREAD_GRAYSCALE);
    // Inverting the grey picture gives alpha near 0 on white paper and near 255 on dark ink. With
    // every colour channel black, the grid and the digits can be seen only through alpha.
    cv::Mat alpha = 255 - grey;
    cv::Mat black = cv::Mat::zeros(grey.size(), CV_8U);
    cv::Mat transparent;
    cv::merge(std::vector<cv::Mat>{ black, black, black, alpha }, transparent);
    ExpectCells(Read(Encoded(transparent)), picture.strCells);
}

// A picture several times larger than the reader works on: shrunk first, read the same.
TEST(ReadsPicture, LargePicture)
{
    const TestPicture& picture = Pictures.front();
    cv::Mat large;
    cv::resize(cv::imread(TestPicturePath(picture.strFile)), large, {}, 5, 5, cv::INTER_CUBIC);
    // Makes sure the enlarged picture really is over 2000 pixels on its longer side before it is
    // read.
    ASSERT_GT(std::max(large.cols, large.rows), 2000);
    ExpectCells(Read(Encoded(large)), picture.strCells);
}

struct RefusedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    PictureError::Kind kind;
};

// googletest prints parameters through PrintTo, so a failure shows the case name rather than its
// bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

std::vector<uint8_t> BytesOf(const std::string& text) { return { text.begin(), text.end() }; }

// White paper 600 x 600 with the given drawing on it.
template <typename Draw> std::vector<uint8_t> Drawn(Draw draw)
{
    // A single-channel picture, all white.
    cv::Mat paper(600, 600, CV_8U, cv::Scalar(255));
    draw(paper);
    return Encoded(paper);
}

// A square of `cells` x `cells` cells, 50 pixels each, from (50, 50).
void Squares(cv::Mat& paper, int cells)
{
    // Draws cells + 1 lines each way, 2 pixels thick; 10 cells reach 550, which still fits within
    // the 600-pixel paper.
    for (int k = 0; k <= cells; ++k) {
        cv::line(paper, { 50 + 50 * k, 50 }, { 50 + 50 * k, 50 + 50 * cells }, cv::Scalar(0), 2);
        cv::line(paper, { 50, 50 + 50 * k }, { 50 + 50 * cells, 50 + 50 * k }, cv::Scalar(0), 2);
    }
}

std::vector<uint8_t> Truncated(size_t length)
{
    // The first test picture, cut to at most length bytes.
    std::vector<uint8_t> bytes = FileBytes(TestPicturePath(Pictures.front().strFile));
    bytes.resize(std::min(bytes.size(), length));
    return bytes;
}

class RefusesPicture : public testing::TestWithParam<RefusedCase> { };

TEST_P(RefusesPicture, WithItsReason)
{
    const PictureReading reading = Read(GetParam().bytes);
    // Asserting first that the reading failed ensures error is present before its kind is
    // compared.
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.error->kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusesPicture,
    testing::Values(RefusedCase{ "no_bytes", {}, PictureError::Kind::NotAnImage },
        RefusedCase{ "puzzle_text",
            BytesOf("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"),
            PictureError::Kind::NotAnImage },
        RefusedCase{ "png_signature_only", Truncated(8), PictureError::Kind::NotAnImage },
        RefusedCase{ "png_cut_after_its_header", Truncated(40), PictureError::Kind::NotAnImage },
        RefusedCase{ "white_paper", Drawn([](cv::Mat&) {}), PictureError::Kind::NoGrid },
        RefusedCase{ "text_only", Drawn([](cv::Mat& paper) {
                        // Twelve lines of text, 45 pixels apart, with no grid lines at all.
                        for (int line = 0; line < 12; ++line)
                            cv::putText(paper, "Sudoku 5 3 7 6 1 9", { 20, 40 + 45 * line }, cv::FONT_HERSHEY_SIMPLEX,
                                1.1, cv::Scalar(0), 2);
                    }),
            PictureError::Kind::NoGrid },
        RefusedCase{
            "frame_without_lines", Drawn([](cv::Mat& paper) { Squares(paper, 1); }), PictureError::Kind::NoGrid },
        RefusedCase{ "eight_by_eight", Drawn([](cv::Mat& paper) { Squares(paper, 8); }), PictureError::Kind::NoGrid },
        RefusedCase{ "ten_by_ten", Drawn([](cv::Mat& paper) { Squares(paper, 10); }), PictureError::Kind::NoGrid }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureError, SaysWhy)
{
    // Code gives a fixed identifier, and Reason gives the German text shown to the user.
    EXPECT_EQ(PictureError{ PictureError::Kind::NotAnImage }.Code(), "not-an-image");
    EXPECT_EQ(PictureError{ PictureError::Kind::NotAnImage }.Reason(), "Die Datei ist kein Bild");
    EXPECT_EQ(PictureError{ PictureError::Kind::NoGrid }.Code(), "no-grid");
    EXPECT_EQ(PictureError{ PictureError::Kind::NoGrid }.Reason(), "Kein Sudoku-Gitter im Bild gefunden");
}
}

TEST(PictureError, EveryReasonHasItsEnglishInTheInventory)
{
    // Reads the inventory file named by ZENTROW_INVENTORY into one string.
    std::ifstream in(ZENTROW_INVENTORY);
    std::stringstream inventory;
    inventory << in.rdbuf();
    const std::string xml = inventory.str();
    const size_t context = xml.find("<name>modMain</name>"); // the runtime texts
    ASSERT_NE(context, std::string::npos);
    for (const auto kind : { PictureError::Kind::NotAnImage, PictureError::Kind::NoGrid }) {
        // Each reason must appear as a source entry followed on the next line by its translation
        // element at exactly this indentation, so changing a reason text means changing the
        // inventory too.
        const std::string source = "<source>" + PictureError{ kind }.Reason() + "</source>\n            <translation>";
        // The search starts at the modMain context, so a matching entry found only before it does
        // not count.
        EXPECT_NE(xml.find(source, context), std::string::npos) << PictureError{ kind }.Code();
    }
}
