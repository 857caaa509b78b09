// Scene and build files are read by a quick reader of our own, with the JSON library
// as the reference: every text must read to the value the library reads, and every
// text the library refuses must be refused with the library's message.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/json_text.h"

namespace engine::test {
namespace {

// The library's own reading, or its message.
std::string reference(const std::string& text, Json& value) {
  try {
    value = Json::parse(text);
    return "";
  } catch (const Json::exception& e) {
    return e.what();
  }
}

void expectSameAsLibrary(const std::string& text) {
  Json expected;
  std::string fault = reference(text, expected);
  if (fault.empty()) {
    Json got;
    ASSERT_NO_THROW(got = parseJsonText(text)) << text;
    // Same value and same number kinds (integer, unsigned, float) all the way down.
    EXPECT_EQ(got.dump(), expected.dump()) << text;
    EXPECT_EQ(got, expected) << text;
    EXPECT_EQ(Json::to_cbor(got), Json::to_cbor(expected)) << text;
  } else {
    try {
      parseJsonText(text);
      ADD_FAILURE() << "read, but the library refuses it: " << text;
    } catch (const DataError& e) {
      std::string message = e.what();
      // The library's message after its "[json.exception...] " prefix.
      EXPECT_NE(message.find(fault.substr(fault.find("] ") + 2)), std::string::npos) << text << "\n" << message;
    }
  }
}

TEST(JsonText, ReadsAsTheLibraryReads) {
  const char* cases[] = {
      // values and nesting
      "{}", "[]", " [ ] ", "\t{\n\"a\" :\r\n1 }\n", "null", "true", "false", "\"\"", "[[[[]]]]",
      R"({"a": {"b": [1, {"c": null}]}, "d": []})",
      // a repeated key keeps its last value
      R"({"a": 1, "a": [2]})", R"({"a": {"x": 1}, "a": 3})",
      // numbers and their kinds
      "0", "-0", "7", "-7", "0.5", "-0.0", "1e3", "1E+3", "2.5e-3", "1.0", "123456789012345678",
      "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
      "18446744073709551615", "18446744073709551616", "1e-400", "4.9e-324", "1.7976931348623157e308",
      "0.1", "3.14159265358979323846264338327950288", "[1,2.0,-3,4e0]", "0.347", "-29.0", "2992.582",
      "123456789012345.6", "12345678901234.5", "0.000000000000000000001", "0.0000000000000000000000001",
      "9007199254740993.0", "0.30000000000000004", "-0.000", "100000000000000000000000.5",
      // numbers the grammar refuses
      "01", "-", "1.", ".5", "1e", "1e+", "+1", "0x10", "1e400", "-1e400", "[1e999]", "NaN", "Infinity",
      // strings
      R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u20ac")", R"("\ud83d\ude00")", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
      R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\ud83d\u0041")", R"("\u12")", R"("\u12g4")", R"("\x")",
      "\"tab\there\"", "\"line\nbreak\"", "\"unterminated", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
      "\"\xe0\x80\xaf\"", "\"\x80\"", "\"\xc3\"", "\"\xf0\x9f\x98\"",
      // structure
      "", "   ", "{", "[", "[1,]", "[,1]", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{1:2}", "{\"a\" 1}", "[1 2]",
      "[1],", "{} {}", "tru", "nul", "falsey", "[true false]", "\xef\xbb\xbf{}", "/* c */ {}", "{\"a\":1}x",
  };
  for (const char* text : cases) expectSameAsLibrary(text);
  expectSameAsLibrary(std::string("\"nul\0byte\"", 10));
  expectSameAsLibrary(std::string(1000, '[') + std::string(1000, ']'));
  expectSameAsLibrary(std::string(1000, '[') + std::string(999, ']'));
}

// Short decimals take a quicker road to their double: it must land on the same bits.
TEST(JsonText, ReadsShortDecimalsToTheLibrarysDoubles) {
  std::mt19937_64 random(12);
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) {
    int digits = 1 + static_cast<int>(random() % 17);
    std::string number = random() % 2 ? "-" : "";
    std::string run = std::to_string(1 + random() % 9);
    while (static_cast<int>(run.size()) < digits) run += static_cast<char>('0' + random() % 10);
    std::size_t point = 1 + random() % run.size();
    number += run.substr(0, point) + "." + (point < run.size() ? run.substr(point) : "0");
    if (random() % 4 == 0) number = (number[0] == '-' ? "-0." : "0.") + std::string(random() % 8, '0') + run;
    text += (i ? "," : "") + number;
  }
  text += "]";
  expectSameAsLibrary(text);
}

TEST(JsonText, ReadsEverySceneAndBuildFileAsTheLibraryReads) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const char* folder : {"scenes", "builds"})
    for (auto& entry : fs::recursive_directory_iterator(fs::path(MINIGAMES_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      expectSameAsLibrary(text.str());
      ++files;
    }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine::test
