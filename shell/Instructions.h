#pragma once
// Assembly of a help topic's text from its rows.
#include <string>
#include <vector>

namespace shell {

inline constexpr int kTopicCount = 6;
inline constexpr int kTopicRows = 21;  // row 0 the heading, rows 1..20 the text

// Leading and trailing blanks removed.
std::string TrimBlanks(const std::string& s);

// Joins rows 1..20 of a topic into running text: a row "=" is skipped, a row
// ending a sentence gets one more blank, every row is followed by a blank, and
// an empty row ends a paragraph with two carriage returns. Rows beyond the
// vector's end count as "=".
std::string AssembleTopicText(const std::vector<std::string>& rows);

// The heading of a topic (row 0, trimmed); "" when the topic has no rows.
std::string TopicHeading(const std::vector<std::string>& rows);

}  // namespace shell
