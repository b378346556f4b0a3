// The page templates, two or three per category. Each is laid out inside the client area its
// window frame leaves (about 8 pixels narrower and 30 lower than the page for a framed window).
#include "starter/starter_parts.h"
#include "storage/form_input_records.h"
#include "storage/media_records.h"

namespace plexara::starter {
namespace {

constexpr ColorRef kInk = RgbColor(34, 40, 52);
constexpr ColorRef kMutedInk = RgbColor(90, 98, 112);
constexpr char kWebsite[] = "http://www.example.com";

constexpr std::uint8_t kBorderNone = 0;
constexpr std::uint8_t kBorderDialog = 3;

// Page gradient styles.
constexpr std::uint8_t kPageSolid = 0;
constexpr std::uint8_t kPageTopBottom = 1;
constexpr std::uint8_t kPageLeftRight = 3;
constexpr std::uint8_t kPageMiddleTopBottom = 5;
constexpr std::uint8_t kPageTopBottomMiddle = 7;
constexpr std::uint8_t kPageImageTile = 3;

struct MenuEntry {
  const char* name;
  const char* caption;
};
constexpr MenuEntry kMenu[] = {{"InstallButton", "Install"},
                               {"BrowseButton", "Browse Disc"},
                               {"ReadMeButton", "Read Me"},
                               {"ExitButton", "Exit"}};

PageData NewTemplatePage(const std::string& name, PageKind kind, int width, int height) {
  PageData page;  // every default of a new page window
  page.pageName = name;
  page.caption = name;
  page.pageKind = static_cast<std::uint8_t>(kind);
  page.width = width;
  page.height = height;
  return page;
}

void SetBackground(PageData& page, std::uint8_t gradientStyle, ColorRef back, ColorRef gradient) {
  page.gradientStyle = gradientStyle;
  page.backColor = back;
  page.gradientColor = gradient;
}

// Splash screens and screen backgrounds have no frame.
PageData NewFramelessPage(const std::string& name, PageKind kind, int width, int height) {
  PageData page = NewTemplatePage(name, kind, width, height);
  page.borderStyle = kBorderNone;
  page.borderIcons = 0;
  return page;
}

// Forms are small dialogs: a dialog frame with only the close box, and no drop shadow.
PageData NewFormPage(const std::string& name, PageKind kind, int width, int height) {
  PageData page = NewTemplatePage(name, kind, width, height);
  page.borderStyle = kBorderDialog;
  page.borderIcons = 0x01;
  page.shadow = false;
  return page;
}

// A push button of the platform's look with a form role (OK, Cancel, Submit or none).
void AddFormButton(PageData& page, std::string_view name, const std::string& caption,
                   std::uint8_t type, int left, int top, int width = 90) {
  ButtonRecord& button = Place<ButtonRecord>(page, name, left, top, width, 26);
  button.caption = caption;
  button.buttonType = type;
}

void AddGlossyButton(PageData& page, std::string_view name, const std::string& caption, int left,
                     int top, int width, int height, const ButtonScheme& scheme) {
  MakeGlossy(Place<ImageButtonRecord>(page, name, left, top, width, height), caption, scheme);
}

// The four menu buttons, down a column or along a row; the last one ends the menu.
void AddMenuButtons(PageData& page, int left, int top, int dx, int dy, int width, int height,
                    const ButtonScheme& scheme) {
  for (int i = 0; i < 4; ++i) {
    AddGlossyButton(page, kMenu[i].name, kMenu[i].caption, left + dx * i, top + dy * i, width,
                    height, scheme);
  }
  SetLastAction(page, kActionExit);
}

void AddBodyText(PageData& page, std::string_view name, const std::string& text, int left, int top,
                 int width, int height, ColorRef colour) {
  TextRecord& body = Place<TextRecord>(page, name, left, top, width, height);
  body.text = text;
  body.font.size = 10;
  body.font.color = colour;
  body.effect.shadow.enabled = false;
  body.wordWrap = true;
}

ShapeRecord& AddShape(PageData& page, std::string_view name, std::int32_t outline,
                      std::int32_t fillStyle, ColorRef fill, ColorRef second, int left, int top,
                      int width, int height) {
  ShapeRecord& shape = Place<ShapeRecord>(page, name, left, top, width, height);
  MakeShape(shape, outline, fillStyle, fill, second);
  return shape;
}

void AddLine(PageData& page, std::string_view name, ColorRef colour, int left, int top, int width) {
  ShapeRecord& line = Place<ShapeRecord>(page, name, left, top, width, 4);
  line.shape = kHorizontalLine;
  line.borderWidth = 2;
  line.borderColor = colour;
}

// ---- Normal ----

PageTemplate BlueGradient() {
  PageData page = NewTemplatePage("Blue Gradient", PageKind::SubPage, 640, 480);
  SetBackground(page, kPageTopBottom, RgbColor(16, 42, 92), RgbColor(84, 150, 226));
  ShapeRecord& banner = AddShape(page, "Banner", kRoundRect, kFillLeftRight, kColorWhite,
                                 RgbColor(196, 218, 250), 24, 20, 586, 92);
  banner.parameter = 24;
  banner.borderWidth = 2;
  banner.borderColor = kColorWhite;
  MakeTitle(Place<LabelRecord>(page, "Title", 44, 30), "Your Product Name", 26,
            RgbColor(20, 50, 140), RgbColor(110, 40, 150));
  MakePlainLabel(Place<LabelRecord>(page, "Subtitle", 48, 78), "Installation and information disc",
                 11, RgbColor(60, 80, 120));
  AddMenuButtons(page, 44, 144, 0, 56, 200, 42, kBlueScheme);
  ShapeRecord& panel = AddShape(page, "Panel", kRoundRect, kFillTopBottom, kColorWhite,
                                RgbColor(214, 228, 248), 276, 144, 334, 210);
  panel.parameter = 16;
  panel.borderWidth = 1;
  panel.borderColor = kColorWhite;
  AddBodyText(page, "Welcome",
              "Welcome!\r\n\r\nThis disc holds everything you need to get started. Choose "
              "Install to set up the software, or browse the disc for documents and extras.",
              294, 160, 300, 180, kInk);
  MakePlainLabel(Place<LabelRecord>(page, "Copyright", 44, 404), "Copyright (c) Your Company", 9,
                 RgbColor(220, 232, 250));
  return {page.pageName, page};
}

PageTemplate Corporate() {
  PageData page = NewTemplatePage("Corporate", PageKind::SubPage, 640, 480);
  SetBackground(page, kPageSolid, RgbColor(246, 247, 249), RgbColor(246, 247, 249));
  AddShape(page, "Sidebar", kRectangle, kFillTopBottom, RgbColor(40, 54, 78), RgbColor(20, 28, 42),
           0, 0, 176, 460);
  MakePlainLabel(Place<LabelRecord>(page, "Company", 22, 26), "COMPANY", 16, kColorWhite,
                 kFontBold);
  AddLine(page, "SidebarLine", RgbColor(90, 150, 220), 22, 60, 130);
  const MenuEntry sidebar[] = {{"HomeButton", "Home"},
                               {"ProductsButton", "Products"},
                               {"InstallButton", "Install"},
                               {"SupportButton", "Support"},
                               {"ExitButton", "Exit"}};
  for (int i = 0; i < 5; ++i) {
    MakeTextButton(Place<ImageButtonRecord>(page, sidebar[i].name, 12, 90 + 44 * i, 150, 34),
                   sidebar[i].caption, RgbColor(210, 220, 235), RgbColor(110, 180, 255), 11);
  }
  SetLastAction(page, kActionExit);
  LabelRecord& title = Place<LabelRecord>(page, "Title", 200, 24);
  MakeTitle(title, "Welcome to Our Product", 20, kInk, kInk);
  title.effect.shadow.enabled = false;
  AddLine(page, "TitleLine", RgbColor(200, 206, 216), 200, 66, 410);
  AddBodyText(page, "Introduction",
              "Thank you for choosing our product. This disc contains the software, the user "
              "guide and a selection of free extras.\r\n\r\nChoose Install to begin, or visit "
              "our website for the latest updates and support.",
              200, 86, 410, 140, kMutedInk);
  AddFormButton(page, "InstallNowButton", "Install Now", kButtonTypeNormal, 200, 250, 120);
  AddFormButton(page, "WebsiteButton", "Visit Website", kButtonTypeNormal, 332, 250, 120);
  SetLastAction(page, kActionVisitWebsite, kWebsite);
  return {page.pageName, page};
}

PageTemplate Blueprint() {
  PageData page = NewTemplatePage("Blueprint", PageKind::SubPage, 640, 480);
  SetBackground(page, kPageSolid, RgbColor(22, 68, 130), RgbColor(22, 68, 130));
  page.backImage = GridTile(64, 4, Rgb(22, 68, 130), Rgb(96, 146, 206), Rgb(48, 98, 162));
  page.backImageStyle = kPageImageTile;
  LabelRecord& title = Place<LabelRecord>(page, "Title", 40, 28);
  MakeTitle(title, "PROJECT TITLE", 30, kColorWhite, kColorWhite);
  title.effect.shadow.color = RgbColor(10, 30, 70);
  MakePlainLabel(Place<LabelRecord>(page, "Subtitle", 42, 80), "Plans, drawings and documents", 12,
                 RgbColor(190, 215, 245));
  ShapeRecord& circle = AddShape(page, "Circle", kEllipse, kFillStyleClear, kColorWhite,
                                 kColorWhite, 420, 110, 170, 170);
  circle.borderWidth = 3;
  circle.borderColor = kColorWhite;
  ShapeRecord& hexagon = AddShape(page, "Hexagon", kHexagon, kFillStyleClear, kColorWhite,
                                  kColorWhite, 445, 145, 120, 100);
  hexagon.parameter = 60;
  hexagon.borderWidth = 2;
  hexagon.borderColor = RgbColor(190, 215, 245);
  AddBodyText(page, "Notes",
              "Everything on this disc is organised like a set of drawings: start with the "
              "overview, then open the sections you need.",
              42, 130, 340, 120, RgbColor(225, 236, 250));
  AddMenuButtons(page, 40, 370, 142, 0, 130, 40, kOrangeScheme);
  return {page.pageName, page};
}

// ---- Splash Screen ----

PageData NewSplashPage(const std::string& name) {
  PageData page = NewFramelessPage(name, PageKind::SplashScreen, 480, 280);
  page.stayTime = 4;
  page.clickContinue = true;
  return page;
}

PageTemplate ClassicSplash() {
  PageData page = NewSplashPage("Classic Splash");
  SetBackground(page, kPageMiddleTopBottom, kColorWhite, RgbColor(160, 192, 255));
  MakeTitle(Place<LabelRecord>(page, "Title", 40, 74), "Your Product", 32, RgbColor(30, 60, 170),
            RgbColor(120, 40, 160));
  AddLine(page, "Line", RgbColor(120, 150, 220), 40, 136, 400);
  MakePlainLabel(Place<LabelRecord>(page, "Loading", 42, 150), "Loading, please wait...", 11,
                 RgbColor(60, 70, 110));
  MakePlainLabel(Place<LabelRecord>(page, "Version", 42, 238), "Version 1.0", 9, kMutedInk);
  return {page.pageName, page};
}

PageTemplate NightSky() {
  PageData page = NewSplashPage("Night Sky");
  SetBackground(page, kPageTopBottom, RgbColor(6, 8, 28), RgbColor(44, 32, 96));
  AddShape(page, "Moon", kEllipse, kFillMiddleTopBottom, RgbColor(255, 246, 200),
           RgbColor(250, 190, 90), 340, 28, 100, 100);
  const int stars[][2] = {{40, 30},  {120, 64},  {210, 24}, {280, 90},
                          {70, 120}, {250, 150}, {430, 170}};
  int index = 1;
  for (const auto& star : stars) {
    const int size = index % 3 == 0 ? 5 : 3;
    AddShape(page, "Star" + std::to_string(index++), kEllipse, kFillStyleSolid, kColorWhite,
             kColorWhite, star[0], star[1], size, size);
  }
  LabelRecord& title = Place<LabelRecord>(page, "Title", 36, 164);
  MakeTitle(title, "Your Product", 30, kColorWhite, kColorWhite);
  // A glow: the shadow straight under the letters, light and soft.
  title.effect.shadow.color = RgbColor(120, 150, 255);
  title.effect.shadow.offsetX = 0;
  title.effect.shadow.offsetY = 0;
  title.effect.shadow.blur = 100;
  title.effect.shadow.alpha = 100;
  MakePlainLabel(Place<LabelRecord>(page, "Starting", 40, 216), "Starting...", 11,
                 RgbColor(180, 190, 230));
  return {page.pageName, page};
}

// ---- Screen Background ----

PageData NewScreenPage(const std::string& name) {
  PageData page = NewFramelessPage(name, PageKind::ScreenBackground, 800, 600);
  page.shadow = false;
  return page;
}

// A large, faint product name in the top-left corner of the screen.
void AddWatermark(PageData& page, ColorRef colour, std::uint8_t alpha) {
  LabelRecord& mark = Place<LabelRecord>(page, "Watermark", 40, 30);
  MakePlainLabel(mark, "Your Product", 40, colour, kFontBold);
  mark.effect.alpha = alpha;
}

PageTemplate DeepBlue() {
  PageData page = NewScreenPage("Deep Blue");
  SetBackground(page, kPageTopBottom, RgbColor(0, 28, 76), RgbColor(0, 4, 16));
  AddWatermark(page, kColorWhite, 30);
  return {page.pageName, page};
}

PageTemplate Silver() {
  PageData page = NewScreenPage("Silver");
  SetBackground(page, kPageTopBottomMiddle, RgbColor(96, 102, 116), RgbColor(206, 210, 220));
  AddWatermark(page, RgbColor(40, 44, 56), 25);
  return {page.pageName, page};
}

PageTemplate BrushedMetal() {
  PageData page = NewScreenPage("Brushed Metal");
  SetBackground(page, kPageSolid, RgbColor(176, 180, 186), RgbColor(176, 180, 186));
  page.backImage = BrushedMetalTile(256, 64, Rgb(176, 180, 186));
  page.backImageStyle = kPageImageTile;
  // Engraved: dark letters with a light edge below and to the right.
  LabelRecord& mark = Place<LabelRecord>(page, "Watermark", 40, 30);
  MakeTitle(mark, "Your Product", 40, RgbColor(110, 114, 122), RgbColor(110, 114, 122));
  mark.effect.shadow.color = RgbColor(236, 238, 242);
  mark.effect.shadow.offsetX = 1;
  mark.effect.shadow.offsetY = 1;
  mark.effect.shadow.blur = 0;
  mark.effect.shadow.alpha = 90;
  return {page.pageName, page};
}

// ---- Agreement Form ----

constexpr char kLicenseText[] =
    "END USER LICENSE AGREEMENT\r\n\r\n"
    "Please read this agreement carefully before you install or use the software.\r\n\r\n"
    "1. You may install and use the software on the computers you own.\r\n"
    "2. You may not sell, rent or lend the software.\r\n"
    "3. The software is provided \"as is\", without warranty of any kind.\r\n"
    "4. Replace this text with the terms of your own license.\r\n";

// The licence is a Text object: a white, wrapped block the author replaces with the real terms.
void AddLicenseBox(PageData& page, int left, int top, int width, int height) {
  TextRecord& text = Place<TextRecord>(page, "LicenseText", left, top, width, height);
  text.text = kLicenseText;
  text.wordWrap = true;
  text.transparent = false;
  text.backColor = kColorWhite;
  text.margin = 6;
  text.font.size = 9;
}

constexpr char kAcceptMessage[] = "Please accept the license agreement to continue.";

PageTemplate LicenseAgreement() {
  PageData page = NewFormPage("License Agreement", PageKind::AgreementForm, 500, 400);
  SetBackground(page, kPageSolid, RgbColor(240, 240, 240), RgbColor(240, 240, 240));
  AddShape(page, "Header", kRectangle, kFillStyleSolid, kColorWhite, kColorWhite, 0, 0, 500, 58);
  AddLine(page, "HeaderLine", RgbColor(200, 200, 200), 0, 56, 500);
  MakePlainLabel(Place<LabelRecord>(page, "Heading", 16, 8), "License Agreement", 14, kInk,
                 kFontBold);
  MakePlainLabel(Place<LabelRecord>(page, "Instruction", 18, 34),
                 "Please read the following license agreement carefully.", 9, kMutedInk);
  AddLicenseBox(page, 16, 70, 462, 196);
  RadioButtonRecord& accept = Place<RadioButtonRecord>(page, "Accept", 16, 276, 440, 20);
  accept.caption = "I accept the terms of the license agreement";
  accept.color = page.backColor;
  accept.errorMessage = kAcceptMessage;
  accept.errorCaption = "License Agreement";
  accept.tabOrder = 0;
  RadioButtonRecord& decline = Place<RadioButtonRecord>(page, "Decline", 16, 298, 440, 20);
  decline.caption = "I do not accept the terms of the license agreement";
  decline.color = page.backColor;
  decline.checked = true;
  decline.needCheck = false;
  decline.tabOrder = 1;
  AddFormButton(page, "NextButton", "Next >", kButtonTypeSubmit, 290, 332);
  AddFormButton(page, "CancelButton", "Cancel", kButtonTypeCancel, 388, 332);
  return {page.pageName, page};
}

PageTemplate BlueAgreement() {
  PageData page = NewFormPage("Blue Agreement", PageKind::AgreementForm, 500, 400);
  SetBackground(page, kPageTopBottom, RgbColor(226, 236, 250), kColorWhite);
  AddShape(page, "Header", kRectangle, kFillLeftRight, RgbColor(24, 66, 146),
           RgbColor(76, 136, 214), 0, 0, 500, 60);
  MakeTitle(Place<LabelRecord>(page, "Heading", 16, 12), "Before You Continue", 16, kColorWhite,
            kColorWhite);
  AddLicenseBox(page, 16, 74, 462, 200);
  CheckBoxRecord& accept = Place<CheckBoxRecord>(page, "Accept", 16, 284, 440, 20);
  accept.caption = "I have read and accept the license agreement";
  accept.color = RgbColor(250, 252, 255);
  accept.errorMessage = kAcceptMessage;
  accept.errorCaption = "License Agreement";
  accept.tabOrder = 0;
  ImageButtonRecord& agree = Place<ImageButtonRecord>(page, "AcceptButton", 250, 320, 110, 34);
  MakeGlossy(agree, "Accept", kBlueScheme);
  agree.buttonType = kButtonTypeSubmit;
  ImageButtonRecord& refuse = Place<ImageButtonRecord>(page, "DeclineButton", 370, 320, 110, 34);
  MakeGlossy(refuse, "Decline", kSilverScheme);
  refuse.buttonType = kButtonTypeCancel;
  return {page.pageName, page};
}

// ---- Security Form ----

// A padlock drawn with shapes: a ring for the shackle over a golden body.
void AddPadlock(PageData& page, int left, int top) {
  ShapeRecord& shackle = AddShape(page, "Shackle", kEllipse, kFillStyleClear, kColorWhite,
                                  kColorWhite, left + 6, top, 32, 40);
  shackle.borderWidth = 5;
  shackle.borderColor = RgbColor(130, 136, 148);
  ShapeRecord& body = AddShape(page, "Lock", kRoundRect, kFillTopBottom, RgbColor(255, 214, 90),
                               RgbColor(214, 150, 30), left, top + 20, 44, 36);
  body.parameter = 8;
  body.borderWidth = 1;
  body.borderColor = RgbColor(160, 110, 20);
}

EditRecord& AddEntry(PageData& page, std::string_view name, int left, int top, int width) {
  EditRecord& entry = Place<EditRecord>(page, name, left, top);
  entry.width = width;
  entry.font.size = 11;
  return entry;
}

PageTemplate Password() {
  PageData page = NewFormPage("Password", PageKind::SecurityForm, 380, 210);
  SetBackground(page, kPageTopBottom, kColorWhite, RgbColor(226, 234, 246));
  AddPadlock(page, 22, 26);
  MakePlainLabel(Place<LabelRecord>(page, "Heading", 84, 20), "This disc is protected", 13, kInk,
                 kFontBold);
  MakePlainLabel(Place<LabelRecord>(page, "Instruction", 86, 46),
                 "Please enter the password to continue.", 9, kMutedInk);
  EditRecord& password = AddEntry(page, "Password", 86, 76, 250);
  password.passwordChar = '*';
  password.allowRetry = 3;
  password.errorMessage = "The password is not correct, please try again.";
  password.errorCaption = "Password";
  password.failedMessage = "The password is not correct.";
  password.failedCaption = "Password";
  AddFormButton(page, "OkButton", "OK", kButtonTypeSubmit, 150, 130, 90);
  AddFormButton(page, "CancelButton", "Cancel", kButtonTypeCancel, 248, 130, 90);
  return {page.pageName, page};
}

PageTemplate SerialNumber() {
  PageData page = NewFormPage("Serial Number", PageKind::SecurityForm, 440, 220);
  SetBackground(page, kPageSolid, RgbColor(244, 244, 246), RgbColor(244, 244, 246));
  AddShape(page, "Header", kRectangle, kFillLeftRight, RgbColor(36, 46, 64), RgbColor(70, 90, 124),
           0, 0, 440, 50);
  MakePlainLabel(Place<LabelRecord>(page, "Heading", 16, 12), "Enter Your Serial Number", 14,
                 kColorWhite, kFontBold);
  MakePlainLabel(Place<LabelRecord>(page, "Instruction", 18, 62),
                 "The serial number is printed on the disc case.", 9, kMutedInk);
  // Four groups of five characters; a full group moves on to the next box by itself.
  for (int i = 0; i < 4; ++i) {
    EditRecord& group = AddEntry(page, "Serial" + std::to_string(i + 1), 18 + 102 * i, 90, 92);
    group.maxLength = 5;
    group.charCase = 1;  // upper case
    group.tabOrder = i;
    group.errorMessage = "The serial number is not correct, please try again.";
    group.errorCaption = "Serial Number";
  }
  AddFormButton(page, "OkButton", "OK", kButtonTypeSubmit, 230, 140, 90);
  AddFormButton(page, "CancelButton", "Cancel", kButtonTypeCancel, 328, 140, 90);
  return {page.pageName, page};
}

// ---- Exit Form ----

PageData NewExitPage(const std::string& name, int width, int height) {
  PageData page = NewFormPage(name, PageKind::ExitForm, width, height);
  page.stayTime = 10;  // leaves by itself when nobody answers
  page.clickContinue = false;
  return page;
}

PageTemplate Goodbye() {
  PageData page = NewExitPage("Goodbye", 380, 190);
  SetBackground(page, kPageTopBottom, kColorWhite, RgbColor(255, 234, 196));
  MakeTitle(Place<LabelRecord>(page, "Heading", 20, 18), "Thank you for visiting!", 16,
            RgbColor(230, 110, 20), RgbColor(190, 40, 40));
  MakePlainLabel(Place<LabelRecord>(page, "Question", 22, 60), "Do you really want to leave?", 10,
                 kInk);
  AddFormButton(page, "StayButton", "Stay", kButtonTypeCancel, 168, 112);
  AddFormButton(page, "ExitButton", "Exit", kButtonTypeOk, 266, 112);
  return {page.pageName, page};
}

PageTemplate VisitWebsite() {
  PageData page = NewExitPage("Visit Website", 400, 200);
  SetBackground(page, kPageLeftRight, RgbColor(236, 244, 255), kColorWhite);
  MakeTitle(Place<LabelRecord>(page, "Heading", 20, 16), "Before you go...", 16,
            RgbColor(24, 66, 146), RgbColor(24, 66, 146));
  MakePlainLabel(Place<LabelRecord>(page, "Message", 22, 56),
                 "Updates, tips and support are waiting on our website.", 10, kInk);
  MakeWebsiteLink(Place<LinkRecord>(page, "WebsiteLink", 22, 84));
  SetLastAction(page, kActionVisitWebsite, kWebsite);
  AddFormButton(page, "CloseButton", "Close", kButtonTypeOk, 286, 122);
  return {page.pageName, page};
}

}  // namespace

std::vector<PageTemplate> NormalPages() { return {BlueGradient(), Corporate(), Blueprint()}; }
std::vector<PageTemplate> SplashPages() { return {ClassicSplash(), NightSky()}; }
std::vector<PageTemplate> ScreenBackgroundPages() { return {DeepBlue(), Silver(), BrushedMetal()}; }
std::vector<PageTemplate> AgreementPages() { return {LicenseAgreement(), BlueAgreement()}; }
std::vector<PageTemplate> SecurityPages() { return {Password(), SerialNumber()}; }
std::vector<PageTemplate> ExitPages() { return {Goodbye(), VisitWebsite()}; }

}  // namespace plexara::starter
