#include "storage/file_names.h"

#include <gtest/gtest.h>

namespace plexara {
namespace {

TEST(FileNames, NamesThePlatformRefusesOrChangesAreRefusedWithTheReason) {
  const struct {
    std::string_view name;
    const char* message;
  } refused[] = {
      {"", "A page name can not be empty."},
      {"FAQ?", "\"FAQ?\" can not be a page name: the character ? is not allowed "
               "(a name may not hold \\ / : * ? \" < > |)."},
      {"a*b", "\"a*b\" can not be a page name: the character * is not allowed "
              "(a name may not hold \\ / : * ? \" < > |)."},
      {"Say \"hi\"", "\"Say \"hi\"\" can not be a page name: the character \" is not allowed "
                     "(a name may not hold \\ / : * ? \" < > |)."},
      {std::string_view("tab\there"), "A page name can not hold control characters (character code 9)."},
      {".", "\".\" can not be a page name: . and .. name folders."},
      {"..", "\"..\" can not be a page name: . and .. name folders."},
      {"FAQ.", "\"FAQ.\" can not be a page name: it may not end in a dot or a blank."},
      {"FAQ ", "\"FAQ \" can not be a page name: it may not end in a dot or a blank."},
      {"con", "\"con\" can not be a page name: con is the name of a device."},
      {"CON.txt", "\"CON.txt\" can not be a page name: CON is the name of a device."},
      {"Lpt9", "\"Lpt9\" can not be a page name: Lpt9 is the name of a device."},
      {"com1 .pg", "\"com1 .pg\" can not be a page name: com1 is the name of a device."},
  };
  for (const auto& c : refused) {
    const std::optional<std::string> message = FileNameRefusal(c.name, "page name");
    ASSERT_TRUE(message.has_value()) << c.name;
    EXPECT_EQ(*message, c.message);
    EXPECT_FALSE(IsPlainFileName(c.name)) << c.name;
  }
  for (const char* c : {"<", ">", "|", ":", "/", "\\"}) EXPECT_FALSE(IsPlainFileName(std::string("a") + c + "b")) << c;
  for (const char* name : {"FAQ", "Sub Page2", "COM10", "CONSOLE.txt", "LPT", "..a", ".hidden", " lead", "caf\xE9"})
    EXPECT_FALSE(FileNameRefusal(name, "page name").has_value()) << name;
}

}  // namespace
}  // namespace plexara
