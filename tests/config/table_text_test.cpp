/*
 * Pins down the text format that parseTableText reads: the first line names the columns, CR LF
 * ends a row and a tab ends a cell. The result keeps one position per line after the header, and a
 * position can be empty. Cells are then read by column name as text, integer, real or flag.
 */
#include "framework/config/table_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TableText, SplitsRowsAtCrLfAndCellsAtTab) {
    TableRecords rows = parseTableText("id\tname\r\n1\ta\r\n2\tb\r\n");
    ASSERT_EQ(rows.size(), 2u) << "a final CR LF adds no row";
    ASSERT_TRUE(rows[0] && rows[1]);
    EXPECT_EQ(rows[0]->text("id"), "1");
    EXPECT_EQ(rows[0]->text("name"), "a");
    EXPECT_EQ(rows[1]->text("name"), "b");
}

TEST(TableText, OnlyCrLfEndsARow) {
    // Without a CR LF there is just one line, and the first line is the header, so no data row
    // remains.
    EXPECT_TRUE(parseTableText("id\tname\n1\ta\n2\tb\n").empty()) << "LF alone leaves everything in the header";
    TableRecords rows = parseTableText("id\tname\r\n1\ta\rb\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->text("name"), "a\rb") << "a lone CR stays in the cell";
}

TEST(TableText, EmptyLinesLeaveTheirPositionEmpty) {
    // The second position is null, so code that walks the rows has to test each entry before it
    // reads it. Row 3 keeps index 2.
    TableRecords rows = parseTableText("id\r\n1\r\n\r\n3\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]);
    EXPECT_FALSE(rows[1]);
    EXPECT_EQ(rows[2]->text("id"), "3");
}

TEST(TableText, ShortLinesAndEmptyCellsReadAsEmpty) {
    // A cell that the line never reached is absent for has(), while one between two tabs is
    // present but empty. Both read as "" or 0. The cell "extra" has no column name and is ignored.
    TableRecords rows = parseTableText("id\tname\tlevel\r\n1\r\n2\t\t7\textra\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->has("id"));
    EXPECT_FALSE(rows[0]->has("name"));
    EXPECT_EQ(rows[0]->text("name"), "");
    EXPECT_EQ(rows[0]->integer("level"), 0);
    EXPECT_TRUE(rows[1]->has("name"));
    EXPECT_EQ(rows[1]->text("name"), "");
    EXPECT_EQ(rows[1]->integer("level"), 7);
    EXPECT_EQ(rows[1]->text("missing"), "");
}

TEST(TableText, ByteOrderMarkIsNotPartOfTheFirstColumn) {
    // The hex escape ends at the "i", which is no hex digit, so the three mark bytes stand
    // directly before "id". If they stayed in the name, the lookup of "id" would miss and read 0.
    TableRecords rows = parseTableText("\xEF\xBB\xBFid\tname\r\n5\t五\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->integer("id"), 5);
    EXPECT_EQ(rows[0]->text("name"), "五");
}

TEST(TableText, HeaderAloneOrNothingGivesNoRows) {
    EXPECT_TRUE(parseTableText("").empty());
    EXPECT_TRUE(parseTableText("id\tname").empty());
    EXPECT_TRUE(parseTableText("id\tname\r\n").empty());
}

TEST(TableText, CellsAreNeitherTrimmedNorConverted) {
    TableRecords rows = parseTableText("name\tdesc\r\n a \t第一行$第二行\r\n");
    EXPECT_EQ(rows[0]->text("name"), " a ");
    EXPECT_EQ(rows[0]->text("desc"), "第一行$第二行");
}

// The flag follows the integer, not the real: 0.5 truncates to 0 and reads as false. A cell must
// be a number as a whole, so "12ab" gives 0 and not 12. 2147483648 is one above the int32_t
// maximum and wraps to the minimum, which is spelled as a subtraction because its positive literal
// does not fit an int.
TEST(TableText, CellNumbers) {
    struct Case {
        const char* cell;
        int32_t integer;
        double real;
        bool flag;
    } cases[] = {
        {"42", 42, 42, true},
        {"007", 7, 7, true},
        {"-3", -3, -3, true},
        {"12.7", 12, 12.7, true},
        {"-12.7", -12, -12.7, true},
        {"0.5", 0, 0.5, false},
        {"", 0, 0, false},
        {"abc", 0, 0, false},
        {"12ab", 0, 0, false},
        {"0", 0, 0, false},
        {"2147483648", -2147483647 - 1, 2147483648.0, true},
    };
    for (const Case& c : cases) {
        // The leading "x" cell keeps the line from being empty in the "" case; an empty line would
        // give a null row instead of an empty cell.
        TableRecords rows = parseTableText(std::string("k\tv\r\nx\t") + c.cell + "\r\n");
        ASSERT_EQ(rows.size(), 1u) << c.cell;
        EXPECT_EQ(rows[0]->integer("v"), c.integer) << c.cell;
        EXPECT_DOUBLE_EQ(rows[0]->real("v"), c.real) << c.cell;
        EXPECT_EQ(rows[0]->flag("v"), c.flag) << c.cell;
    }
}

}  // namespace
