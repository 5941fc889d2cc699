/*
 * Checks how the message language is chosen and that messages follow it. The first test covers the
 * choice from the user's settings, which is a plain function of two strings; the others cover the
 * current language, a state of the whole process. Tests that change it do so through a
 * ScopedMessageLanguage in the innermost scope that needs it. Reasons from the system are compared
 * through JapaneseReason, because not every machine has them in Japanese.
 */
#include "base/message_language.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/errors.h"
#include "base/file_io.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

// The one rule of the editor and the command line.
TEST(MessageLanguageTest, TheEnvironmentsLanguageIsTheFirstOfTheUsersThatWeHave) {
  struct Case {
    const char* name;
    const char* languageList;
    const char* locale;
    MessageLanguage expected;
  };
  // The language list is tried from left to right, and the locale only when no name in the list is
  // one we have. So fr:ja:en passes over fr and stops at ja although en follows and the locale is
  // English, while fr:de falls through to en_GB. Japanese is what remains when the locale gives
  // nothing either.
  const Case cases[] = {
      {"an English locale", "", "en_US.UTF-8", MessageLanguage::kEnglish},
      {"a Japanese locale", "", "ja_JP.UTF-8", MessageLanguage::kJapanese},
      {"the C locale", "", "C", MessageLanguage::kJapanese},
      {"nothing set", "", "", MessageLanguage::kJapanese},
      {"a locale we have no texts for", "", "fr_FR.UTF-8", MessageLanguage::kJapanese},
      {"LANGUAGE before the locale", "en:ja", "ja_JP.UTF-8", MessageLanguage::kEnglish},
      {"the first of LANGUAGE we have", "fr:ja:en", "en_US.UTF-8", MessageLanguage::kJapanese},
      {"LANGUAGE of empty names is passed over", "::", "en_US.UTF-8", MessageLanguage::kEnglish},
      {"empty names among others", ":en:", "ja_JP.UTF-8", MessageLanguage::kEnglish},
      {"LANGUAGE of languages we lack gives the locale", "fr:de", "en_GB.UTF-8",
       MessageLanguage::kEnglish},
      {"a language tag", "en-US", "ja_JP.UTF-8", MessageLanguage::kEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LanguageOfUserLanguages(c.languageList, c.locale), c.expected);
  }
}

// Holds only while nothing in the process has chosen a language, so a test that set one without
// putting it back would break this one.
TEST(MessageLanguageTest, JapaneseUntilAProgramChooses) {
  EXPECT_EQ(CurrentMessageLanguage(), MessageLanguage::kJapanese);
  EXPECT_EQ(Localized("開けません", "Cannot open"), "開けません");
}

TEST(MessageLanguageTest, SystemReasonsFollowTheLanguage) {
  struct Case {
    const char* name;
    MessageLanguage language;
    int errorNumber;
    std::string reason;
  };
  const Case cases[] = {
      {"missing, English", MessageLanguage::kEnglish, ENOENT, "No such file or directory"},
      {"folder, English", MessageLanguage::kEnglish, EISDIR, "Is a directory"},
      {"missing, Japanese", MessageLanguage::kJapanese, ENOENT,
       "そのようなファイルやディレクトリはありません"},
      {"denied, Japanese", MessageLanguage::kJapanese, EACCES, "許可がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedMessageLanguage language(c.language);
    // English reasons must match to the letter. The Japanese ones may differ by machine, and
    // JapaneseReason gives the text to expect on this one.
    EXPECT_EQ(SystemReason(c.errorNumber), c.language == MessageLanguage::kJapanese
                                               ? JapaneseReason(c.errorNumber, c.reason)
                                               : c.reason);
  }
}

// Where the machine has Japanese system messages (bootstrap sets them up), they must be used:
// the fallback above would hide their loss.
TEST(MessageLanguageTest, JapaneseSystemReasonsAreJapaneseWhereTheSystemHasThem) {
  // Skipping keeps machines without the translations from failing; elsewhere the literal below is
  // compared directly, without JapaneseReason.
  if (!HasJapaneseSystemMessages()) {
    GTEST_SKIP() << "no ja_JP.UTF-8 locale or no C library translations (libc-l10n)";
  }
  const ScopedMessageLanguage japanese(MessageLanguage::kJapanese);
  EXPECT_EQ(SystemReason(ENOENT), "そのようなファイルやディレクトリはありません");
}

TEST(MessageLanguageTest, FileMessagesInEitherLanguage) {
  const TempFolder folder;
  const std::string missing = (folder / "none.tfp").string();
  // Lies in a folder that does not exist, so creating it fails with ENOENT just as opening the
  // missing file does, and one reason serves both kinds of case.
  const std::string unwritable = (folder / "none" / "x.tfp").string();
  const std::string noSuchFile =
      JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません");
  struct Case {
    const char* name;
    MessageLanguage language;
    bool reading;
    std::string message;
  };
  const Case cases[] = {
      {"open, Japanese", MessageLanguage::kJapanese, true,
       "ファイル " + missing + " は開けません。 " + noSuchFile + " "},
      {"open, English", MessageLanguage::kEnglish, true,
       "Cannot open the file " + missing + ": No such file or directory"},
      {"create, Japanese", MessageLanguage::kJapanese, false,
       "ファイル \"" + unwritable + "\" を作成できません。" + noSuchFile},
      {"create, English", MessageLanguage::kEnglish, false,
       "Cannot create the file \"" + unwritable + "\": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedMessageLanguage language(c.language);
    const std::string message =
        c.reading ? MessageOf<CannotOpenError>([&] { ReadWholeFile(missing); })
                  : MessageOf<CannotCreateError>([&] { ReplaceFile(unwritable, "x"); });
    EXPECT_EQ(message, c.message);
  }
}

// This reason has no errno behind it, so the system cannot supply the translation and our own
// English text must appear.
TEST(MessageLanguageTest, OurOwnReasonsInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  EXPECT_EQ(MessageOf<CannotOpenError>([] { ReadWholeFile("/dev/zero"); }),
            "Cannot open the file /dev/zero: Not a regular file");
}

}  // namespace
}  // namespace tintfolio
