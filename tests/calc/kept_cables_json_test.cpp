// The web page's kept list of cables as the core reads it: the texts as JavaScript's
// JSON.stringify writes them read back exactly, the page's own writing read back, and
// every text that is not such a list refused.
#include "web/bridge/kept_cables_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(KeptCablesJson, ReadsWhatTheBrowserWrites) {
  // The text mixes whitespace around tokens and uses every simple escape, including \/. It also
  // has a surrogate pair that joins into one four-byte character, lone surrogates that each become
  // U+FFFD, and raw UTF-8 that passes through unchanged.
  const std::optional<std::vector<web::KeptCable>> kept = web::KeptCablesFromJson(
      " [ [\"SWA \\\"4\\\" 3c\\\\x\", \"17.02\", \"line\\nbreak\\ttab\\/\"] ,"
      "[\"\\u00e9\\ud83d\\ude00\\u202E\",\"8.6\",\"\\ud800 lone \\udc00\"], [\"\xe2\x80\xae "
      "raw\",\"1\",\"\"]] ");
  ASSERT_TRUE(kept.has_value());
  ASSERT_EQ(kept->size(), 3U);
  EXPECT_EQ((*kept)[0].name, "SWA \"4\" 3c\\x");
  EXPECT_EQ((*kept)[0].diameter, "17.02");
  EXPECT_EQ((*kept)[0].note, "line\nbreak\ttab/");
  EXPECT_EQ((*kept)[1].name, "\xc3\xa9\xf0\x9f\x98\x80\xe2\x80\xae");
  EXPECT_EQ((*kept)[1].note, "\xef\xbf\xbd lone \xef\xbf\xbd");
  EXPECT_EQ((*kept)[2].name, "\xe2\x80\xae raw");
  // An empty list is a valid result with no entries, distinct from a refusal, which has no value.
  EXPECT_TRUE(web::KeptCablesFromJson("[]").has_value());
  EXPECT_TRUE(web::KeptCablesFromJson("[]")->empty());
}

TEST(KeptCablesJson, ReadsBackWhatTheCoreWrites) {
  // The texts include an empty one, an embedded NUL, control bytes and multi-byte UTF-8, each
  // written as both name and note so that the writer's escaping is read back through the reader.
  const std::vector<std::string> texts = {"",
                                          "a,b",
                                          "\"q\" \\ /",
                                          std::string("nul\0x", 5),
                                          "\x01\x1f\x7f",
                                          "\xc3\xa9 \xf0\x9f\x98\x80"};
  std::string json = "[";
  for (const std::string& text : texts) {
    // A comma goes before every entry but the first; a size above 1 means the bracket and at least
    // one entry are already written.
    if (json.size() > 1) json += ',';
    web::AppendKeptCableJson(json, text, "1.5", text);
  }
  json += ']';
  const std::optional<std::vector<web::KeptCable>> kept = web::KeptCablesFromJson(json);
  ASSERT_TRUE(kept.has_value()) << json;
  ASSERT_EQ(kept->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ((*kept)[i].name, texts[i]);
    EXPECT_EQ((*kept)[i].note, texts[i]);
    EXPECT_EQ((*kept)[i].diameter, "1.5");
  }
}

TEST(KeptCablesJson, RefusesWhatIsNotAListOfEntries) {
  for (const char* text :
       {"", "[", "{\"name\":\"a\"}", "[[]]", "[[\"a\",\"1\"]]", "[[\"a\",\"1\",\"n\",\"x\"]]",
        "[[\"a\",\"1\",2]]", "[[\"a\",\"1\",\"\"]] x", "[[\"a\",\"1\",\"\"],]",
        "[[\"a\x01\",\"1\",\"\"]]", "[[\"\\x\",\"1\",\"\"]]", "[[\"\\u12\",\"1\",\"\"]]",
        "[[\"a\",\"1\",\"\"]", "[{\"name\":\"a\"}]", "[[\"a\",\"1\",\"unterminated]]"}) {
    EXPECT_FALSE(web::KeptCablesFromJson(text).has_value()) << text;
  }
}

}  // namespace
