// JSON string literals: escaping, UTF-8 kept as it is, and bytes that are not UTF-8.
#include "application/json_text.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

namespace {

std::string Literal(std::string_view text) {
  std::string out;
  calc::AppendJsonString(out, text);
  return out;
}

// What Qt's JSON parser reads back from the literal, as UTF-8.
std::string ReadBack(const std::string& literal) {
  QJsonParseError problem{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString("{\"x\":" + literal + "}"), &problem);
  EXPECT_EQ(problem.error, QJsonParseError::NoError) << literal;
  return document.object()["x"].toString().toStdString();
}

TEST(JsonString, EscapesWhatWouldEndOrBreakTheLiteral) {
  EXPECT_EQ(Literal("plain"), "\"plain\"");
  EXPECT_EQ(Literal("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(Literal("\n\r\t"), "\"\\n\\r\\t\"");
  EXPECT_EQ(Literal(std::string("\x00\x1F\x7F", 3)), "\"\\u0000\\u001f\\u007f\"");
}

TEST(JsonString, KeepsValidUtf8AndReplacesEveryOtherByte) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mm\xC2\xB2", "mm\xC2\xB2"},                          // ²
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},                  // €
      {"\xF0\x9F\x94\x8C", "\xF0\x9F\x94\x8C"},              // a four-byte character
      {"\xFF", "\\ufffd"},                                   // never in UTF-8
      {"2\xB0", "2\\ufffd"},                                 // Latin-1 degree sign
      {"\xC2", "\\ufffd"},                                   // cut short at the end
      {"\xE2\x82x", "\\ufffd\\ufffdx"},                      // cut short before another byte
      {"\xC0\xAF", "\\ufffd\\ufffd"},                        // overlong
      {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},             // a surrogate
      {"\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // beyond U+10FFFF
  };
  for (const auto& [text, body] : cases) {
    const std::string literal = Literal(text);
    EXPECT_EQ(literal, "\"" + body + "\"");
    ReadBack(literal);
  }
}

TEST(JsonString, ReadsBackUnchanged) {
  const std::string text = "'\"},{\"status\":1}\\' \n\t\x01 mm\xC2\xB2";
  EXPECT_EQ(ReadBack(Literal(text)), text);
}

}  // namespace
