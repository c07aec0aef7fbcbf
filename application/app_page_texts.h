// The words the web app says about itself rather than about a calculation: that its
// rules did not load, whether it works offline, and that a new version is ready.
// Written here, with the page's other texts, so that the page only shows them.
#pragma once

#include <string_view>

namespace calc {

// Stands before the browser's reason when the sizing rules could not be loaded: the
// one message the loaded rules cannot word, so the site's build writes it into the page.
inline constexpr std::string_view kRulesNotLoadedWords = "The sizing rules could not be loaded: ";

// A browser that cannot keep the site's files, and the button that puts the notice away.
inline constexpr std::string_view kOfflineUnavailableText =
    "Offline use is not available in this browser: the calculator works only while the "
    "site can be reached.";
inline constexpr std::string_view kDismissText = "dismiss";

// A new version found on the site, and the button that switches to it.
inline constexpr std::string_view kNewVersionText = "A new version of tubora is ready.";
inline constexpr std::string_view kReloadForNewVersionText = "reload for the new version";

}  // namespace calc
