#pragma once
// The services every window reaches through: built once in main(), and by
// each test with its own fakes.

#include <QString>

namespace worvel {

class Dialogs;
class RandomSource;
class Clock;
class PanelHost;
class Pronouncer;
class WordLookup;
class Learner;
class UserFolders;

struct AppContext {
    Dialogs* dialogs = nullptr;
    RandomSource* random = nullptr;
    Clock* clock = nullptr;
    // Set by the hub once it exists.
    PanelHost* host = nullptr;
    // Made from the speech plugin on first use (pronouncerFor), or by tests.
    Pronouncer* pronouncer = nullptr;
    // The English–Chinese lookup for other panels; null when none is wired.
    WordLookup* wordLookup = nullptr;
    // The learner's store (history, word book), opened on first use; null
    // where the learner's side is not wired (tests of other things).
    Learner* learner = nullptr;
    // Where the data files lie: the program folder, or a test's folder.
    QString dataFolder;
    // Where the plugins/ folder lies; empty: the program folder.
    QString pluginFolder;
    // Where the files Worvel writes for its user live (userfolders.h);
    // null: in dataFolder, as tests have it.
    UserFolders* userFolders = nullptr;

    // A file shipped in the data folder.
    QString dataFile(const QString& name) const;
    // A file Worvel writes for its user (the dictionary, jilu.bat,
    // worvel.ini): where it is read now, and where it is written. Every
    // reader and writer of those files asks here.
    QString userFileToRead(const QString& name) const;
    QString userFileToWrite(const QString& name, QString* error = nullptr) const;
};

}  // namespace worvel
