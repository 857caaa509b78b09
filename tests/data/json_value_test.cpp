// Scene and build files as the JSON library reads them: faults become DataErrors with
// the library's message, deep values are taken apart and shown in short without
// exhausting the stack.
#include "platform/data/json_value.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

TEST(JsonValue, ReadsTheTextAsTheLibraryReadsIt) {
  const char* cases[] = {
      R"({"a": {"b": [1, {"c": null}]}, "d": []})",
      R"({"a": 1, "a": [2]})",
      "[0, -7, 18446744073709551615, 0.347]",
      "\"caf\xc3\xa9 \\u20ac\"",
      " \t\r\n[ ]\n",
  };
  for (const char* text : cases) {
    Json got = parseJsonText(text);
    // Same value and same number kinds (integer, unsigned, float) all the way down.
    EXPECT_EQ(Json::to_cbor(got), Json::to_cbor(Json::parse(text))) << text;
  }
}

TEST(JsonValue, RefusesWhatTheLibraryRefusesWithItsMessageUnprefixed) {
  struct Case {
    std::string text, message;
  };
  const Case cases[] = {
      {"", "malformed JSON: syntax error while parsing value"},
      {"[1,]", "malformed JSON: syntax error while parsing value"},
      {"{\"a\":1}x", "malformed JSON: syntax error while parsing value"},
      {"\"\xc0\xaf\"", "malformed JSON: syntax error while parsing value"},
      {"\xef\xbb\xbf\xef\xbb\xbf{}", "malformed JSON: syntax error while parsing value"},
      {"[1e400]",
       "malformed JSON: a number beyond the range of a double (number overflow parsing '1e400')"},
      {"-1e999",
       "malformed JSON: a number beyond the range of a double (number overflow parsing '-1e999')"},
  };
  for (const Case& c : cases) {
    try {
      parseJsonText(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const DataError& e) {
      std::string message = e.what();
      EXPECT_EQ(message.rfind("malformed JSON: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message.substr(16)), std::string::npos) << c.text << "\n" << message;
      EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
    }
  }
}

TEST(JsonValue, TakesApartAndShowsValuesNestedBeyondAnyScene) {
  const std::size_t depth = 100000;
  Json deep = parseJsonText(std::string(depth, '[') + std::string(depth, ']'));
  EXPECT_EQ(shortJson(deep, 12), "[[[[[[[[[...");
  releaseJson(deep);
  EXPECT_TRUE(deep.is_null());

  Json scene =
      parseJsonText(R"({"name": "Ring0", "children": [{"name": "Arc0"}, {"name": "Arc1"}]})");
  EXPECT_EQ(shortJson(scene, 200),
            R"({"children": [{"name": "Arc0"}, {"name": "Arc1"}], "name": "Ring0"})");
  EXPECT_EQ(shortJson(scene, 20), R"({"children": [{"n...)");
  EXPECT_EQ(shortJson(Json("\xff"), 20),
            "\"\xef\xbf\xbd\"");  // invalid UTF-8 shown replaced, not thrown
  releaseJson(scene);
  EXPECT_TRUE(scene.is_null());
}

}  // namespace
}  // namespace engine::test
