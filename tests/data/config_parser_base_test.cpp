/*
 * Feeds small tab-separated texts through the table manager and checks which rows a parser gets,
 * under which line numbers, and what error text gathers. The fixture pushes a two-column table
 * that appends to the fixture's own vector, then loads it. The manager's registry outlives a
 * single test, so it is reset before and after each one. The number tests skip the manager and put
 * tokens straight into a parser.
 */
#include "data/config_parser_base.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config_parser_manager.hpp"

using Common::ConfigParserManager;

namespace {

// A table of rows "name<TAB>count", keeping what it read.
class PairTable : public Common::ConfigParserBase {
 public:
  struct Row {
    std::string name;
    int count;
    int line;
  };
  explicit PairTable(std::vector<Row>& rows) : rows_(rows) {}
  void ReadOneLine() override {
    // Both reads come before the push, so a row whose second column throws leaves nothing behind
    // in the vector.
    std::string name = ReadString();
    const int count = ReadNumber();
    rows_.push_back({name, count, iLine});
  }

 private:
  std::vector<Row>& rows_;
};

class TableReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ConfigParserManager::reset(); }
  void TearDown() override { ConfigParserManager::reset(); }

  void load(std::string text) {
    ConfigParserManager::Push(std::make_unique<PairTable>(rows_), std::move(text), "表.txt");
    ConfigParserManager::LoadAllFiles();
  }

  std::vector<PairTable::Row> rows_;
};

TEST_F(TableReaderTest, SkipsCommentsEmptyAndTabOnlyLinesButCountsThem) {
  load(
      "//name\tcount\n"
      "a\t1\n"
      "\n"
      "\t\t\t\n"
      "note // in the middle\t2\n"
      "b\t\t\t2\textra\tcolumns\n");
  ASSERT_EQ(rows_.size(), 2u);
  EXPECT_EQ(rows_[0].name, "a");
  EXPECT_EQ(rows_[0].line, 2);
  EXPECT_EQ(rows_[1].name, "b");
  EXPECT_EQ(rows_[1].count, 2);
  EXPECT_EQ(rows_[1].line, 6);
  EXPECT_EQ(ConfigParserManager::ErrorStr(), "");
}

TEST_F(TableReaderTest, EndsLinesAtLineFeedCarriageReturnOrBoth) {
  load("a\t1\rb\t2\r\nc\t3\n\nd\t4");
  ASSERT_EQ(rows_.size(), 4u);
  std::vector<int> lines;
  for (const auto& row : rows_) lines.push_back(row.line);
  EXPECT_THAT(lines, ::testing::ElementsAre(1, 2, 3, 5));
}

TEST_F(TableReaderTest, GathersRowErrorsInLineOrderAndKeepsTheOtherRows) {
  load(
      "// header\n"
      "// note\n"
      "a\tnot-a-number\n"
      "b\t5\n"
      "   \n"
      "c\n"
      "d\xff\t7\n" +
      std::string("e\0\t8\n", 5));
  ASSERT_EQ(rows_.size(), 1u);
  EXPECT_EQ(rows_[0].name, "b");
  EXPECT_EQ(ConfigParserManager::ErrorStr(),
            "表.txt: 3----Exception:\"not-a-number\" is not a 32-bit integer\n"
            "表.txt: 5----Exception:the row has too few columns\n"
            "表.txt: 6----Exception:the row has too few columns\n"
            "表.txt: 7----Exception:a text column that is not UTF-8 text\n"
            "表.txt: 8----Exception:a text column that is not UTF-8 text\n");
}

TEST_F(TableReaderTest, EmptyTextLoadsNothingWithoutError) {
  load("");
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(ConfigParserManager::ErrorStr(), "");
}

TEST_F(TableReaderTest, AbsentTextLoadsNothing) {
  ConfigParserManager::Push(std::make_unique<PairTable>(rows_), std::nullopt, "表.txt");
  ConfigParserManager::LoadAllFiles();
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(ConfigParserManager::ErrorStr(), "");
}

// Reads one token of each kind from a one-token row.
struct Token {
  const char* text;
  bool int_ok;
  bool long_ok;
  bool float_ok;
};

class OneTokenTable : public Common::ConfigParserBase {
 public:
  // The tests set StringList and call the read methods themselves, so no line is ever parsed.
  void ReadOneLine() override {}
};

TEST(TableReaderNumbers, ParsesLikeThePlatformNumberParser) {
  // 2147483648 and -2147483649 lie one step outside the 32-bit range, so just the integer read
  // fails. 1e40 is beyond the largest float.
  const Token cases[] = {
      {"12", true, true, true},          {" 12 ", true, true, true},
      {"+7", true, true, true},          {"-7", true, true, true},
      {"1.5", false, false, true},       {"-2.5e3", false, false, true},
      {"abc", false, false, false},      {"12abc", false, false, false},
      {"2147483648", false, true, true}, {"-2147483649", false, true, true},
      {"nan", false, false, false},      {"inf", false, false, false},
      {"1e40", false, false, false},     {"+-1", false, false, false},
      {"", false, false, false},         {"- 1", false, false, false},
  };
  for (const Token& c : cases) {
    OneTokenTable table;
    auto succeeds = [&](auto read) {
      // A read consumes its token, so the list is filled again for each of the three reads.
      table.StringList = {c.text};
      try {
        read();
        return true;
      } catch (const Common::RowError&) {
        return false;
      }
    };
    EXPECT_EQ(succeeds([&] { table.ReadNumber(); }), c.int_ok) << c.text;
    EXPECT_EQ(succeeds([&] { table.ReadLong(); }), c.long_ok) << c.text;
    EXPECT_EQ(succeeds([&] { table.ReadFloat(); }), c.float_ok) << c.text;
  }
}

TEST(TableReaderNumbers, ConsumesTokensLeftToRight) {
  OneTokenTable table;
  table.StringList = {"name with spaces", "42", "9000000000", "0.25"};
  EXPECT_EQ(table.ReadString(), "name with spaces");
  EXPECT_EQ(table.ReadNumber(), 42);
  EXPECT_EQ(table.ReadLong(), 9'000'000'000);
  // 0.25 is exact in binary, so plain equality holds.
  EXPECT_EQ(table.ReadFloat(), 0.25f);
  EXPECT_THROW(table.ReadString(), Common::RowError);
}

}  // namespace
