/*
 * Gives the toolbox translated words by installing a function that it calls with each English
 * text. The function puts "Toolbox/" before the English, looks the result up among the localized
 * strings and falls back to the English when nothing is found. The table of texts is not read by
 * that function; it spells out the keys in full.
 */
#include "entry/ToolboxWording.h"

#include <string>
#include <string_view>

#include "client/strings/LocalizedString.h"
#include "platform/text/Wording.h"

namespace {

// Has to match the path that TOOLBOX_TEXT writes after "$$$/", or no lookup would find its text.
constexpr std::u16string_view kToolboxKeyPrefix = u"Toolbox/";

// Joins adjacent literals, so the argument has to be a literal itself. TOOLBOX_TEXT(u"Open")
// becomes u"$$$/Toolbox/Open=Open", with the English as both the end of the key and the default
// text.
#define TOOLBOX_TEXT(english) LocalizedString(u"$$$/Toolbox/" english u"=" english, true)

// Every text that the toolbox hands to Localized, so that the file of texts finds its key.
const LocalizedString kToolboxTexts[] = {
    TOOLBOX_TEXT(u"Open"),
    TOOLBOX_TEXT(u"Choose a Folder"),
    TOOLBOX_TEXT(u"Save"),
    TOOLBOX_TEXT(u"Choose"),
    TOOLBOX_TEXT(u"There is nothing to open here."),
    TOOLBOX_TEXT(u"There are no folders here."),
    TOOLBOX_TEXT(u"This folder is empty."),
    TOOLBOX_TEXT(u"New Folder"),
    TOOLBOX_TEXT(u"Name:"),
    TOOLBOX_TEXT(u"Format:"),
    TOOLBOX_TEXT(u"Show:"),
    TOOLBOX_TEXT(u"Cancel"),
    TOOLBOX_TEXT(u"Name"),
    TOOLBOX_TEXT(u"Size"),
    TOOLBOX_TEXT(u"Modified"),
    TOOLBOX_TEXT(u"This folder cannot be opened."),
    TOOLBOX_TEXT(u"You do not have permission to see what is in it."),
    TOOLBOX_TEXT(u"It has been moved or deleted."),
    TOOLBOX_TEXT(u"The disk could not be read."),
    TOOLBOX_TEXT(u"Home"),
    TOOLBOX_TEXT(u"Computer"),
    TOOLBOX_TEXT(u"Folder"),
    TOOLBOX_TEXT(u"Name of the new folder:"),
    TOOLBOX_TEXT(u"Create"),
    TOOLBOX_TEXT(u"That name is already taken."),
    TOOLBOX_TEXT(u"That name is not allowed. Try another."),
    TOOLBOX_TEXT(u"That name is too long."),
    TOOLBOX_TEXT(u"You do not have permission to write here."),
    TOOLBOX_TEXT(u"The disk is full."),
    TOOLBOX_TEXT(u"The folder cannot be written to."),
    TOOLBOX_TEXT(u" already exists. Do you want to replace it?"),
    TOOLBOX_TEXT(u"Replacing it will overwrite what it holds now."),
    TOOLBOX_TEXT(u"Replace File"),
    TOOLBOX_TEXT(u"Replace"),
    TOOLBOX_TEXT(u"All Readable Documents"),
    TOOLBOX_TEXT(u"All Documents"),
    TOOLBOX_TEXT(u" byte"),
    TOOLBOX_TEXT(u" bytes"),
    TOOLBOX_TEXT(u"Today"),
    TOOLBOX_TEXT(u"Yesterday"),
    TOOLBOX_TEXT(u"Jan"),
    TOOLBOX_TEXT(u"Feb"),
    TOOLBOX_TEXT(u"Mar"),
    TOOLBOX_TEXT(u"Apr"),
    TOOLBOX_TEXT(u"May"),
    TOOLBOX_TEXT(u"Jun"),
    TOOLBOX_TEXT(u"Jul"),
    TOOLBOX_TEXT(u"Aug"),
    TOOLBOX_TEXT(u"Sep"),
    TOOLBOX_TEXT(u"Oct"),
    TOOLBOX_TEXT(u"Nov"),
    TOOLBOX_TEXT(u"Dec"),
    TOOLBOX_TEXT(u" cannot be found."),
    TOOLBOX_TEXT(u"It, or the item that it links to, has been moved or deleted."),
    TOOLBOX_TEXT(u"Check the path."),
    TOOLBOX_TEXT(u" is not of a kind that can be opened here."),
    TOOLBOX_TEXT(u" cannot be saved."),
    TOOLBOX_TEXT(u"OK"),
    TOOLBOX_TEXT(u"Don’t Save"),
    TOOLBOX_TEXT(u"Error"),
    TOOLBOX_TEXT(u"Information"),
    TOOLBOX_TEXT(u"Warning"),
    TOOLBOX_TEXT(u"Message"),
    TOOLBOX_TEXT(u"Nothing selected"),
    TOOLBOX_TEXT(u" items selected"),
    TOOLBOX_TEXT(u"“"),
    TOOLBOX_TEXT(u"”"),
};

#undef TOOLBOX_TEXT

// The English is used unchanged, spaces and punctuation included: " bytes" is looked up as
// "Toolbox/ bytes". Changing a text in the toolbox therefore changes its key, and the table has to
// follow.
std::u16string TranslateToolboxText(std::u16string_view english) {
  const std::u16string& text =
      LookupLocalizedString(std::u16string(kToolboxKeyPrefix) + std::u16string(english));
  // An empty answer counts as not translated, so the user sees English rather than a blank button
  // or label.
  return text.empty() ? std::u16string(english) : text;
}

}  // namespace

void InstallToolboxWording() { platform::SetTextTranslator(TranslateToolboxText); }

void RemoveToolboxWording() { platform::SetTextTranslator(nullptr); }
