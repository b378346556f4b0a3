// The page template library: <editor folder>\Templates\Pages\<category>\<name>, one page file per
// template and its 128 x 96 thumbnail in the category's Icons folder. The "Page Templates" dialog
// chooses a template (select mode) or manages the library (manage mode); thumbnails missing when a
// category is shown are made then, and the initialisation run makes all of them again.
#pragma once

#include <windows.h>

#include <string>

#include "storage/page_file.h"
#include "storage/startup_context.h"

namespace plexara {

// Select mode, opened on the tab for the page kind: "<category folder>\<template name>", or empty
// when cancelled.
std::string ChoosePageTemplate(HWND owner, StartupContext& context, int pageKind);

// Manage mode on the "Normal" tab; "&Add" stores the given page as a new template.
void ShowPageTemplateManager(HWND owner, StartupContext& context, const PageData& currentPage);

// Makes the thumbnail of every template in one category folder, overwriting existing ones.
void GeneratePageThumbnails(StartupContext& context, const std::string& categoryFolder);

// <editor folder>\Templates\Pages, without a trailing backslash.
std::string PageTemplateRoot(const std::string& editorFolder);

}  // namespace plexara
