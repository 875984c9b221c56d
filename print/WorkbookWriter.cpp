#include "WorkbookWriter.h"

#include "clsPrintSheet.h"

#include <map>
#include <stdexcept>
#include <tuple>
#include <xlsxwriter.h>

namespace {
lxw_color_t Rgb(const QColor& color)
{
    return lxw_color_t(color.rgb() & 0xFFFFFF);
}

// The board cells' formats: fill, font and alignment alike, the lines on each side
// depending on where the cell lies.
class BoardFormats {
public:
    explicit BoardFormats(lxw_workbook* workbook) : workbook(workbook) {}

    lxw_format* For(int row, int col)
    {
        const auto key = std::tuple{ clsPrintSheet::LeftIsSquareLine(col), clsPrintSheet::RightIsSquareLine(col),
            clsPrintSheet::TopIsSquareLine(row), clsPrintSheet::BottomIsSquareLine(row) };
        if (auto found = formats.find(key); found != formats.end())
            return found->second;
        lxw_format* format = workbook_add_format(workbook);
        format_set_bg_color(format, Rgb(clsPrintSheet::PaleBlue));
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_font_name(format, clsPrintSheet::Font.toUtf8().constData());
        format_set_font_size(format, clsPrintSheet::DigitPoints);
        format_set_font_color(format, Rgb(clsPrintSheet::Red));
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        const auto line = [](bool squareLine) { return Rgb(squareLine ? clsPrintSheet::Blue : clsPrintSheet::White); };
        format_set_left(format, LXW_BORDER_THICK);
        format_set_left_color(format, line(std::get<0>(key)));
        format_set_right(format, LXW_BORDER_THICK);
        format_set_right_color(format, line(std::get<1>(key)));
        format_set_top(format, LXW_BORDER_THICK);
        format_set_top_color(format, line(std::get<2>(key)));
        format_set_bottom(format, LXW_BORDER_THICK);
        format_set_bottom_color(format, line(std::get<3>(key)));
        formats[key] = format;
        return format;
    }

private:
    lxw_workbook* workbook;
    std::map<std::tuple<bool, bool, bool, bool>, lxw_format*> formats;
};

constexpr uint8_t PaperA4 = 9;

// Column widths count in digits of the workbook's default font (the "Normal" style, the
// workbook's first format), which libxlsxwriter makes Calibri 11. Where Calibri is
// missing, a program measures with a wider stand-in and the sheet spills onto a second
// page. Arial 10 is found everywhere (as Liberation Sans where Arial is not installed)
// and has the same digit width of 7 pixels, so the stored widths keep their meaning.
void UseDefaultFont(lxw_workbook* workbook)
{
    lxw_format* normal = STAILQ_FIRST(workbook->formats);
    format_set_font_name(normal, clsPrintSheet::Font.toUtf8().constData());
    format_set_font_size(normal, clsPrintSheet::DefaultFontPoints);
    format_set_font_scheme(normal, ""); // no theme font, which would take precedence
}

void Check(lxw_error error, const char* step)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(step) + ": " + lxw_strerror(error));
}
}

void WriteWorkbook(const clsPrintSheet& sheet, const QString& path)
{
    lxw_workbook* workbook = workbook_new(path.toUtf8().constData());
    if (!workbook)
        throw std::runtime_error("cannot create the workbook");
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    UseDefaultFont(workbook);

    worksheet_set_column(worksheet, 0, 0, clsPrintSheet::ColumnAWidth, nullptr);
    worksheet_set_column(worksheet, 1, 9, clsPrintSheet::BoardColumnWidth, nullptr);
    worksheet_set_row(worksheet, 0, clsPrintSheet::TitleRowHeight, nullptr);
    for (lxw_row_t row = 1; row <= 9; ++row)
        worksheet_set_row(worksheet, row, clsPrintSheet::BoardRowHeight, nullptr);

    lxw_format* title = workbook_add_format(workbook);
    format_set_font_name(title, clsPrintSheet::Font.toUtf8().constData());
    format_set_font_size(title, clsPrintSheet::TitlePoints);
    format_set_font_color(title, Rgb(clsPrintSheet::Red));
    format_set_bold(title);
    worksheet_merge_range(worksheet, 0, 1, 0, 9, clsPrintSheet::Title.toUtf8().constData(), title);

    BoardFormats formats(workbook);
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const QByteArray text = sheet.Cell(row, col).toUtf8();
            lxw_format* format = formats.For(row, col);
            if (text.isEmpty())
                worksheet_write_blank(worksheet, lxw_row_t(row), lxw_col_t(col), format);
            else
                worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(col), text.constData(), format);
        }

    worksheet_set_margins(worksheet, clsPrintSheet::LeftMargin, clsPrintSheet::RightMargin, clsPrintSheet::TopMargin,
        clsPrintSheet::BottomMargin);
    worksheet_center_horizontally(worksheet);
    worksheet_set_portrait(worksheet);
    worksheet_set_paper(worksheet, PaperA4);
    worksheet_set_print_scale(worksheet, clsPrintSheet::Zoom);
    QString footer = clsPrintSheet::Footer;
    lxw_header_footer_options footerPlace{};
    footerPlace.margin = clsPrintSheet::FooterMargin;
    worksheet_set_footer_opt(worksheet, ("&R" + footer.replace(QLatin1Char('&'), QLatin1String("&&"))).toUtf8().constData(),
        &footerPlace);

    Check(workbook_close(workbook), "cannot write the workbook");
}
