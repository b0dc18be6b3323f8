/*
 * Turns a help topic's rows into its heading and one running text, trimming blanks and tabs from
 * every row.
 */
#include "shell/Instructions.h"

#include "platform/core/Threads.h"

namespace shell {

std::string TrimBlanks(const std::string& s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string AssembleTopicText(const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t r = 1; r < static_cast<std::size_t>(kTopicRows); ++r) {
    // Rows past the vector's end act as "=", so a short topic adds nothing more.
    std::string s = r < rows.size() ? TrimBlanks(rows[r]) : std::string("=");
    if (s != "=") {
      // For example, "Go." is added as "Go." followed by two blanks.
      if (!s.empty() && s.back() == '.') s += ' ';
      text += s;
      text += ' ';
      if (s.empty()) text += "\r\r";
    }
    platform::Yield();
  }
  return text;
}

std::string TopicHeading(const std::vector<std::string>& rows) {
  return rows.empty() ? std::string() : TrimBlanks(rows[0]);
}

}  // namespace shell
