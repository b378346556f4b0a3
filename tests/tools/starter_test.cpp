// The template library the editor ships with, written into a real folder and
// read back with the page codec: every category of the page template dialog
// offers pages of its own kind, every object template file holds exactly one
// object record, and the pictures decode as drawn.
#include <gtest/gtest.h>

#include <set>

#include "starter/starter_library.h"
#include "storage/byte_stream.h"
#include "support/recording_reporter.h"
#include "support/temp_tree.h"

namespace plexara {
namespace {

using namespace testing_support;

std::vector<std::string> FilesOf(const std::string& folder) {
  const Result<TreeFileSystem::Listing> listing = Fs().ListFolder(folder);
  EXPECT_TRUE(listing.ok()) << folder;
  return listing.ok() ? listing.value().files : std::vector<std::string>{};
}

// The whole file must be one envelope: nothing may follow it.
bool ReadOneObjectRecord(const std::string& path, ObjectData& object) {
  const Bytes bytes = ReadFileAt(path);
  MemoryInStream in(bytes);
  return !bytes.empty() && ReadObjectEnvelope(in, object) && in.Position() == in.Size();
}

class StarterLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(starter::WriteStarterLibrary(temp_.str())); }
  std::string Pages() const { return Join(temp_.str(), {"Templates", "Pages"}); }
  std::string Objects() const { return Join(temp_.str(), {"Templates", "Objects"}); }

  ScopedRecording recording_;
  TempFolder temp_;
};

TEST_F(StarterLibrary, EveryPageCategoryOffersPagesOfItsKind) {
  const struct {
    const char* folder;
    PageKind kind;
  } categories[] = {{"Normal", PageKind::SubPage},
                    {"Splash Screen", PageKind::SplashScreen},
                    {"Screen Background", PageKind::ScreenBackground},
                    {"Agreement Form", PageKind::AgreementForm},
                    {"Security Form", PageKind::SecurityForm},
                    {"Exit Form", PageKind::ExitForm}};
  for (const auto& category : categories) {
    SCOPED_TRACE(category.folder);
    const std::vector<std::string> names = FilesOf(Join(Pages(), {category.folder}));
    EXPECT_GE(names.size(), 2u);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_EQ(name.find('.'), std::string::npos) << "template files have no extension";
      PageData page;
      ASSERT_TRUE(LoadPageFile(Join(Pages(), {category.folder, name}), page));
      EXPECT_EQ(page.pageKind, static_cast<std::uint8_t>(category.kind));
      EXPECT_FALSE(page.objects.empty());
      // Object names are what the author picks objects by: present and
      // distinct.
      std::set<std::string> objectNames;
      for (const ObjectData& object : page.objects) {
        EXPECT_FALSE(object.command.name.empty());
        EXPECT_TRUE(objectNames.insert(object.command.name).second) << object.command.name;
      }
    }
  }
  EXPECT_TRUE(Recorder().boxes.empty());
}

TEST_F(StarterLibrary, ObjectTemplatesAreOneRecordEachWithPicturesThatDecode) {
  for (const char* group : {"Buttons", "Labels", "Shapes", "01Background"}) {
    SCOPED_TRACE(group);
    const std::vector<std::string> names = FilesOf(Join(Objects(), {group}));
    EXPECT_GE(names.size(), 2u);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      ObjectData object;
      ASSERT_TRUE(ReadOneObjectRecord(Join(Objects(), {group, name}), object));
      EXPECT_FALSE(object.command.name.empty());
      if (std::string_view(group) == "01Background") {
        // Dropped from this group, an Image's picture becomes the page
        // background.
        ASSERT_EQ(object.kind(), static_cast<std::uint8_t>(ObjectKind::Image));
        const Picture& picture = std::get<ImageRecord>(object.record).normalImage;
        ASSERT_FALSE(picture.empty());
        ASSERT_FALSE(picture.decoded().frames.empty());
        EXPECT_GT(picture.width(), 0);
        EXPECT_GT(picture.height(), 0);
      }
      if (const auto* button = std::get_if<ImageButtonRecord>(&object.record);
          button && !button->normalImage.empty()) {
        // Faces are drawn at the button's size (no stretching), with the
        // corners left transparent so the rounding shows the page behind.
        for (const Picture* face :
             {&button->normalImage, &button->mouseOverImage, &button->mouseDownImage}) {
          ASSERT_FALSE(face->decoded().frames.empty());
          const Bitmap& pixels = face->decoded().frames[0].bitmap;
          EXPECT_EQ(pixels.width(), button->width);
          EXPECT_EQ(pixels.height(), button->height);
          EXPECT_EQ(pixels.at(0, 0).a, 0);
          EXPECT_EQ(pixels.at(pixels.width() / 2, pixels.height() / 2).a, 255);
        }
      }
    }
  }
  EXPECT_TRUE(Recorder().boxes.empty());
}

// The build writes the library into an editor folder that already holds one,
// with thumbnails the editor made: the templates are written again byte for
// byte, and the thumbnails are left for the editor to redraw.
TEST_F(StarterLibrary, WritingAgainRestoresTemplatesAndKeepsThumbnails) {
  TreeMap expected = Snapshot(Join(temp_.str(), {"Templates"}));
  WriteFileAt(Pages(), {"Normal", "Blue Gradient"}, TextBytes("damaged"));
  WriteFileAt(Pages(), {"Normal", "Icons", "Blue Gradient"}, TextBytes("thumbnail"));
  ASSERT_TRUE(starter::WriteStarterLibrary(temp_.str()));
  expected[Join("Pages", {"Normal", "Icons"})] = std::nullopt;
  expected[Join("Pages", {"Normal", "Icons", "Blue Gradient"})] = TextBytes("thumbnail");
  EXPECT_EQ(Snapshot(Join(temp_.str(), {"Templates"})), expected);
  EXPECT_TRUE(Recorder().boxes.empty());
}

TEST(StarterLibraryFailure, AFolderThatCannotBeMadeIsReportedAndFails) {
  ScopedRecording recording;
  TempFolder temp;
  EXPECT_FALSE(starter::WriteStarterLibrary(Join(temp.str(), {"missing", "editor"})));
  ASSERT_EQ(Recorder().boxes.size(), 1u);
  EXPECT_NE(Recorder().boxes[0].text.find("Templates"), std::string::npos);
}

}  // namespace
}  // namespace plexara
