#include "storage/file_names.h"

#include <algorithm>
#include <array>

#include "storage/ascii_case.h"

namespace plexara {

bool IsReservedDeviceName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  const std::string upper = UpperAscii(base);
  static constexpr std::array<std::string_view, 6> kPlain = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kPlain.begin(), kPlain.end(), upper) != kPlain.end()) return true;
  if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT"))) {
    // Digits 1-9 and, in the Western code page, the superscripts 1, 2 and 3.
    static constexpr std::string_view kDeviceDigits = "123456789\xB9\xB2\xB3";
    return kDeviceDigits.find(upper[3]) != std::string_view::npos;
  }
  return false;
}

std::optional<std::string> FileNameRefusal(std::string_view name, std::string_view what) {
  const std::string quoted = "\"" + std::string(name) + "\" can not be a " + std::string(what) + ": ";
  if (name.empty()) return "A " + std::string(what) + " can not be empty.";
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
      // The name itself is not shown: the control character would garble the message.
      return "A " + std::string(what) + " can not hold control characters (character code " +
             std::to_string(code) + ").";
    }
    if (kFileNameForbiddenCharacters.find(c) != std::string_view::npos) {
      return quoted + "the character " + std::string(1, c) +
             " is not allowed (a name may not hold \\ / : * ? \" < > |).";
    }
  }
  if (name == "." || name == "..") return quoted + ". and .. name folders.";
  if (name.back() == '.' || name.back() == ' ')
    return quoted + "it may not end in a dot or a blank.";
  if (IsReservedDeviceName(name)) {
    std::string_view device = name.substr(0, name.find('.'));
    while (!device.empty() && device.back() == ' ') device.remove_suffix(1);
    return quoted + std::string(device) + " is the name of a device.";
  }
  return std::nullopt;
}

}  // namespace plexara
