#pragma once
// A user's own dictionary beside a shipped one they cannot write (a system
// package): the shipped words, then the words the user added.
//
// The first added word makes it, as a copy of the shipped file. A stamp
// beside it (the dictionary's name + ".shipped") names the shipped file it
// was made from by size and times; a package upgrade puts a new file in
// place, which never matches. Then the user's entries are carried onto the
// new shipped file by the rule setup uses (mergeDictionary: a pair is the
// user's when the shipped file does not hold it), so no word is lost and
// none is doubled, and doing it again changes nothing.
//
// Both steps hold the dictionary's lock (dictionarylock.h) from reading the
// user's file to renaming the new one into place, like adding a word and
// setup, and replace the file atomically.

#include <QString>

namespace worvel {

struct UserDictionaryResult {
    bool ok = true;
    int carried = 0;  // the user's entries carried onto a new shipped file
    QString error;    // when !ok, for the user
};

// Makes user from shipped when user does not exist yet (create), and
// carries user's entries onto shipped when shipped is not the file user
// was made from. Nothing to do is success. A shipped file that is missing
// is nothing to carry onto: user is then left alone, and not made.
UserDictionaryResult prepareUserDictionary(const QString& shipped, const QString& user,
                                           bool create);

// Identity of a file for the stamp: size, modification and status-change
// times. A rename into place (how a package is installed) changes the last.
QByteArray shippedStamp(const QString& path);

}  // namespace worvel
