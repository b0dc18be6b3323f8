/*
 * Checks how shell::AssembleTopicText and shell::TopicHeading turn a table of instruction rows
 * into display text and a heading. The tables are built by Topic, with one heading row and "="
 * filler rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/Instructions.h"

namespace {

// textRows must hold fewer than shell::kTopicRows rows, since rows[i + 1] is indexed unchecked.
std::vector<std::string> Topic(std::vector<std::string> textRows) {
  std::vector<std::string> rows(shell::kTopicRows, "=");
  rows[0] = "  Heading ";
  for (std::size_t i = 0; i < textRows.size(); ++i) rows[i + 1] = textRows[i];
  return rows;
}

TEST(InstructionsText, AssemblesRows) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    const char* text;
  };
  // Each case traces one rule. For example, "First." gets two blanks, "second" gets one, and the
  // empty row adds " \r\r".
  const std::vector<Case> cases = {
      {"sentence, plain, empty", {"First.", "second", ""}, "First.  second  \r\r"},
      {"a lone full stop", {"."}, ".  "},
      {"plain row", {"plain"}, "plain "},
      {"empty row", {""}, " \r\r"},
      {"a row of blanks is empty", {"   "}, " \r\r"},
      {"= is skipped", {"a", "=", "b"}, "a b "},
      {"blanks around = are dropped first", {"a", " = ", "b"}, "a b "},
      {"blanks around text are dropped", {"  x. "}, "x.  "},
      {"all =", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shell::AssembleTopicText(Topic(c.rows)), c.text);
  }
}

TEST(InstructionsText, HeadingAndShortTopics) {
  // The blanks around the heading are trimmed, and an empty table gives an empty heading.
  EXPECT_EQ(shell::TopicHeading(Topic({})), "Heading");
  EXPECT_EQ(shell::TopicHeading({}), "");
  // Rows past the end of a short table count as skipped rows.
  EXPECT_EQ(shell::AssembleTopicText({"h", "only"}), "only ");
  EXPECT_EQ(shell::AssembleTopicText({}), "");
}

}  // namespace
