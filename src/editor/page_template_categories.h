// The page template library's categories: one folder under Templates\Pages per tab of the "Page
// Templates" dialog, each offering pages of one kind. The dialog, the initialisation run and the
// starter library all take them from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "storage/page_file.h"

namespace plexara {

struct PageTemplateCategory {
  std::string_view folder;  // also the tab caption
  PageKind kind;
};

// In tab order. Main Pages share the "Normal" templates with Sub Pages.
inline constexpr std::array<PageTemplateCategory, 6> kPageTemplateCategories = {{
    {"Normal", PageKind::SubPage},
    {"Splash Screen", PageKind::SplashScreen},
    {"Screen Background", PageKind::ScreenBackground},
    {"Agreement Form", PageKind::AgreementForm},
    {"Security Form", PageKind::SecurityForm},
    {"Exit Form", PageKind::ExitForm},
}};

// The tab the template chooser opens on for a page kind; "Normal" for the Main Page and for a kind
// code it does not know.
constexpr std::size_t PageTemplateTab(int pageKind) {
  if (pageKind == static_cast<int>(PageKind::MainPage))
    pageKind = static_cast<int>(PageKind::SubPage);
  for (std::size_t tab = 0; tab < kPageTemplateCategories.size(); ++tab) {
    if (static_cast<int>(kPageTemplateCategories[tab].kind) == pageKind) return tab;
  }
  return 0;
}

}  // namespace plexara
